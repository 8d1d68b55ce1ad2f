/*
 * Adds the two rows that shading panels share, so a caller's next free row is first + 2.
 */
#include "KALDORIX5_ShadingPGViewController.h"

namespace pgpanel {

void addOffsetAndAngleRows(NibRows& rows, int first) {
  rows.label(rows.row(first), "Offset:");
  rows.field(rows.row(first), "offset", "offsetAction:");
  rows.label(rows.row(first + 1), "Light Angle:");
  rows.field(rows.row(first + 1), "angle", "angleAction:");
  // Starting 8 below the row's position puts the centre of the 36-point dial 10 above it.
  rows.slider(appkit::makeRect(200, rows.row(first + 1) - 8, 36, 36), "angleSlider", "angleSliderAction:",
              appkit::Slider::Type::circular);
}

}  // namespace pgpanel
