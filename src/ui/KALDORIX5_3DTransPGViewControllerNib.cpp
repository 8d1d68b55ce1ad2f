/*
 * Lays out the Live 3D Path panel row by row, with one helper that derives a value row's outlet
 * and action names from a single name. Those names are the ones the panel's constructor registers,
 * so a rename has to be made in both places.
 */
#include "KALDORIX5_3DTransPGViewController.h"
#include "PGPanelParts.h"
#include "appkit/Bundle.h"

namespace {

enum class Label { plain, outlet };

// A label (with the outlet OUTLETLabel when asked), a field and stepper, and
// optionally a slider to the right, all sending OUTLETAction:.
void valueRow(appkit::NibBuilder& nib, pgpanel::NibRows& rows, double y, const std::string& outlet, const char* label,
              Label labelKind, bool slider) {
  // For example, common1 gives common1Action:, common1Label and common1Slider.
  const std::string action = outlet + "Action:";
  rows.label(y, label, labelKind == Label::outlet ? (outlet + "Label").c_str() : "");
  rows.field(y, outlet.c_str(), action.c_str());
  if (slider)
    nib.add<appkit::Slider>(rows.root(), appkit::makeRect(196, y, 120, 20), outlet + "Slider", action)
        .setSliderType(appkit::Slider::Type::linear);
}

}  // namespace

void add3DTransPGViewControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("_3DTransPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 330, 560);
    int row = 0;
    // The label and the popup share a row, so only the second call advances the counter.
    rows.label(rows.row(row), "Kind:");
    // No titles here: awakeFromNib replaces the menu and fills it.
    rows.popup(rows.row(row++), "whatEffect", {});
    // The labels start empty because setupCommonItems writes them for the current kind.
    for (int k = 1; k <= 4; ++k) valueRow(nib, rows, rows.row(row++), "common" + std::to_string(k), "", Label::outlet, true);
    valueRow(nib, rows, rows.row(row++), "perspective", "Perspective(%):", Label::plain, true);
    rows.label(rows.row(row), "Apply:");
    // The order is the stored value: column 0 is Rotation, column 1 is Shape.
    rows.choices(rows.row(row++), "whichRot", {"Rotation", "Shape"});
    const char* names[6] = {"x0Rot", "y0Rot", "z0Rot", "xRot", "yRot", "zRot"};
    const char* labels[6] = {"Rotate X(\u00B0):", "Rotate Y(\u00B0):", "Rotate Z(\u00B0):",
                             "Shape X(\u00B0):",  "Shape Y(\u00B0):",  "Shape Z(\u00B0):"};
    for (int k = 0; k < 6; ++k) valueRow(nib, rows, rows.row(row++), names[k], labels[k], Label::outlet, false);
    valueRow(nib, rows, rows.row(row++), "coreOfstRatioH", "Core H(%):", Label::plain, false);
    valueRow(nib, rows, rows.row(row++), "coreOfstRatioV", "Core V(%):", Label::plain, false);
    auto& button = nib.add<appkit::Button>(rows.root(), appkit::makeRect(110, rows.row(row), 140, 22),
                                           "rotateToolButton", "rotateToolButtonAction:");
    button.setButtonType(appkit::Button::Type::pushOnPushOff);
    button.setTitle("3D Rotate Tool");
    rows.addCommands();
  });
}
