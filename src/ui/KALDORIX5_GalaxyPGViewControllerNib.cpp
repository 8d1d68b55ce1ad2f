/*
 * Registers a builder for the Live Galaxy panel that is driven by tables of labelled fields, with
 * checkboxes and the stacking choice placed between them. One running row counter is shared by the
 * tables and the single controls, so the order of the calls is the order on screen, and inserting
 * a row moves everything below it.
 */
#include <span>

#include "KALDORIX5_GalaxyPGViewController.h"
#include "PGPanelParts.h"
#include "appkit/Bundle.h"
#include "appkit/Matrix.h"
#include "livegroups/galaxy/GalaxyAction.h"

namespace {

// One labelled number field. The outlet and action strings must match the names the view
// controller registers in its constructor.
struct FieldRow {
  const char* label;
  const char* outlet;
  const char* action;
};

// From the top, with the checkboxes between them.
constexpr FieldRow kBranchRows[] = {
    {"Total Branches:", "countPerRound", "countPerRoundAction:"},
    {"Radial Deviation:", "rndAngle", "rndAngleAction:"},
    {"Total per Branch:", "segmentNum", "segmentNumAction:"},
    {"Kink:", "segRotRange", "segRotRangeAction:"},
    {"Branch Twist:", "twistAngle", "twistAngleAction:"},
    {"Twist Deviation:", "twistAngleRange", "twistAngleRangeAction:"},
};
constexpr FieldRow kCoreRows[] = {
    {"Core Radius:", "minRadius", "minRadiusAction:"},
    {"Core Deviation:", "minRadiusRange", "minRadiusRangeAction:"},
};
constexpr FieldRow kSpreadRows[] = {
    {"Spread:", "maxRadius", "maxRadiusAction:"},
    {"Spread Deviation:", "maxRadiusRange", "maxRadiusRangeAction:"},
    {"Shrink/Grow (%):", "perspective", "perspectiveAction:"},
    {"Size Deviation (%):", "rndSize", "rndSizeAction:"},
};

}  // namespace

void addGalaxyPGViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("GalaxyPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 560);
    int row = 0;
    // Captures the row counter by reference, so each table continues where the previous control
    // stopped. The label uses the current row and the field then advances it, which keeps both on
    // one line. The tables fill rows 0 to 5, 7 to 8 and 10 to 13.
    auto fields = [&](std::span<const FieldRow> table) {
      for (const FieldRow& field : table) {
        rows.label(rows.row(row), field.label);
        rows.field(rows.row(row++), field.outlet, field.action);
      }
    };
    fields(kBranchRows);
    rows.checkbox(110, rows.row(row++), "keepAngle_f", "Keep Angle");
    fields(kCoreRows);
    rows.checkbox(10, rows.row(row++), "crossHairs_f", "Show Center Mark");
    fields(kSpreadRows);
    rows.label(rows.row(row), "Stacking:");
    auto& order = nib.add<appkit::Matrix>(rows.root(), makeRect(110, rows.row(row++), 140, 20), "paintOrder",
                                          "paintOrderAction:");
    // The single row with two columns must exist before its cells are given titles.
    order.renewRows(1, 2);
    // The titles are two neighbouring entries of galaxyActStr, and their order must agree with the
    // column numbers that are stored as the stacking order.
    for (int k = 0; k < 2; ++k) order.cellAtRow(0, k).title = galaxyActStr[kGalaxyStackingNames + k];
    rows.checkbox(10, rows.row(row), "reProRandom_f", "Same Sequence");
    rows.addCommands();
  });
}
