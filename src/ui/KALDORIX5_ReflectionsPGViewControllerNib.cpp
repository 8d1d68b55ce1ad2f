/*
 * Builds the nib for the reflections panel, one row per parameter, using the outlet and action
 * names that the view controller registers.
 */
#include "KALDORIX5_ReflectionsPGViewController.h"
#include "PGPanelParts.h"
#include "appkit/Bundle.h"
#include "appkit/PopUpButton.h"
#include "livegroups/reflections/ReflectionsAction.h"
#include "livegroups/reflections/ReflectionsPGLimits.h"

void addReflectionsPGViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("ReflectionsPGViewController_US", [](appkit::NibBuilder& nib) {
    pgpanel::NibRows rows(nib, 260, 200);
    rows.label(rows.row(0), "Reflector:");
    auto& style =
        nib.add<appkit::PopUpButton>(rows.root(), makeRect(110, rows.row(0), 140, 22), "axisStyle", "axisStyleAction:");
    // Titles are added in style order starting at kReflectorNames, because the popup index is
    // stored as the style number.
    for (int k = 0; k < kReflectionsAxisStyleCount; ++k) style.addItemWithTitle(reflectionsActStr[kReflectorNames + k]);
    // The offset and total labels are named so the controller can dim them with their fields; the
    // "Reflector:" label stays as it is.
    rows.label(rows.row(1), "Offset H:", "hrzOffsetLabel");
    rows.field(rows.row(1), "hrzOffset", "hrzOffsetAction:");
    rows.label(rows.row(2), "Offset V:", "vrtOffsetLabel");
    rows.field(rows.row(2), "vrtOffset", "vrtOffsetAction:");
    rows.label(rows.row(3), "Total:", "axisNumLabel");
    rows.field(rows.row(3), "axisNum", "axisNumAction:");
    rows.addCommands();
  });
}
