/*
 * Builds the nib for the shadow panel on five rows, with the shared offset and angle rows placed
 * between its own.
 */
#include "KALDORIX5_ShadowPGViewController.h"
#include "appkit/Bundle.h"

void addShadowPGViewControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("ShadowPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 230);
    rows.label(rows.row(0), "Shade (%):");
    rows.field(rows.row(0), "shadowDensity", "shadowDensityAction:");
    // Takes rows 1 and 2, which is why transparency starts at row 3.
    pgpanel::addOffsetAndAngleRows(rows, 1);
    rows.label(rows.row(3), "Transparency (%):");
    rows.field(rows.row(3), "transparency", "transparencyAction:");
    // Has an outlet of its own but sends the same action as the field above.
    rows.slider(appkit::makeRect(10, rows.row(4), 180, 20), "transparencySlider", "transparencyAction:",
                appkit::Slider::Type::linear);
    rows.addCommands();
  });
}
