/*
 * Registers the builder for the Explosion panel, a stack of rows numbered from 0 at 260 units
 * wide. The strings given to each row are the names under which the view controller registered its
 * members and methods, so both sides have to change together. Radio rows take their titles from
 * the action's text table.
 */
#include "KALDORIX5_ExplosionPGViewController.h"
#include "PGPanelParts.h"
#include "appkit/Bundle.h"
#include "appkit/Matrix.h"
#include "livegroups/explosion/ExplosionAction.h"

void addExplosionPGViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("ExplosionPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 420);
    // A one-row radio matrix of three cells named from the action's texts.
    auto choices = [&](int row, const char* outlet, const char* action, int firstName) {
      auto& made = nib.add<appkit::Matrix>(rows.root(), makeRect(10, rows.row(row), 240, 20), outlet, action);
      // One row of three columns, because the panel reads the choice back as a column and stores
      // that number.
      made.renewRows(1, 3);
      // The three titles must be consecutive in the table, starting at firstName; their order
      // decides which stored value each button means.
      for (int k = 0; k < 3; ++k) made.cellAtRow(0, k).title = explosionActStr[firstName + k];
    };
    rows.label(rows.row(0), "Total:");
    rows.field(rows.row(0), "copyNum", "copyNumAction:");
    rows.label(rows.row(1), "Radial Deviation:");
    rows.field(rows.row(1), "rndAngle", "rndAngleAction:");
    rows.checkbox(110, rows.row(2), "keepAngle_f", "Keep Angle");
    rows.label(rows.row(3), "Core Radius:");
    rows.field(rows.row(3), "minRadius", "minRadiusAction:");
    rows.label(rows.row(4), "Spread:");
    rows.field(rows.row(4), "radiusRange", "radiusRangeAction:");
    rows.checkbox(10, rows.row(5), "crossHairs_f", "Show Center Mark");
    rows.label(rows.row(6), "Space:");
    // The buttons take 240 of the 260 units, so they get row 7 to themselves, below their label in
    // row 6. Transparentize does the same with rows 9 and 10.
    choices(7, "stepKind", "stepKindAction:", kExplosionStepKindNames);
    rows.label(rows.row(8), "Shrink/Grow (%):");
    rows.field(rows.row(8), "perspective", "perspectiveAction:");
    rows.label(rows.row(9), "Transparentize:");
    choices(10, "transparencyStyle", "transparencyStyleAction:", kExplosionTransparencyNames);
    rows.label(rows.row(11), "Opacity (%):");
    rows.field(rows.row(11), "opacity", "opacityAction:");
    rows.checkbox(10, rows.row(12), "reProRandom_f", "Same Sequence");
    rows.addCommands();
  });
}
