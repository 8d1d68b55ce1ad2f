/*
 * Registers the recipe for the Cutout panel; the shared helper fills the offset and angle rows
 * from row 1, so Steps continues at row 3.
 */
#include "KALDORIX5_CutoutPGViewController.h"
#include "appkit/Bundle.h"

void addCutoutPGViewControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("CutoutPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 204);
    rows.label(rows.row(0), "Shade (%):");
    rows.field(rows.row(0), "contrast", "contrastAction:");
    pgpanel::addOffsetAndAngleRows(rows, 1);
    rows.label(rows.row(3), "Steps:");
    rows.field(rows.row(3), "step", "stepAction:");
    rows.addCommands();
  });
}
