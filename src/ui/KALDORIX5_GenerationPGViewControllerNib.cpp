/*
 * Registers the layout of the generation panel: seven rows of labels, fields, a popup and choices,
 * with the command controls added after them. The quoted outlet and action names are the link to
 * the view controller, so both sides must spell them alike.
 */
#include "KALDORIX5_GenerationPGViewController.h"
#include "PGPanelParts.h"
#include "SpacingStyleItems.h"
#include "appkit/Bundle.h"
#include "appkit/Slider.h"

void addGenerationPGViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("GenerationPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 260);
    rows.label(rows.row(0), "Total:");
    rows.field(rows.row(0), "copyNum", "copyNumAction:");
    addSpacingStylePopup(rows, rows.row(1));
    addSpacingFields(rows, rows.row(2), "move");
    rows.label(rows.row(3), "Recurrent Rate (%):");
    rows.field(rows.row(3), "sizeRatio", "sizeRatioAction:");
    rows.label(rows.row(4), "Angle:");
    rows.field(rows.row(4), "angle", "angleAction:");
    // The dial is 36 high and starts 8 below the y of row 4, so it spans from 8 below to 28 above
    // that y.
    rows.slider(makeRect(200, rows.row(4) - 8, 36, 36), "angleSlider", "angleSliderAction:",
                appkit::Slider::Type::circular);
    rows.label(rows.row(5), "Angle Increase:");
    rows.field(rows.row(5), "rotRatio", "rotRatioAction:");
    rows.label(rows.row(6), "Stacking:");
    rows.choices(rows.row(6), "paintOrder", {"Above", "Below"});
    rows.addCommands();
  });
}
