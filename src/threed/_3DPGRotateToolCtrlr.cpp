/*
 * Builds the value label from the shared 3D record and decides which of its two rotations is
 * meant. The drag code and the label both ask turnsSecondRotation, so the angles shown are those
 * being turned.
 */
#include "_3DPGRotateToolCtrlr.h"

#include <cstdio>
#include <string>

#include "_3DTFilterParams.h"
#include "core/KALDORIX4Globals.h"

namespace {

std::string threeDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string angles(const char* names[3], double a, double b, double c) {
  return std::string(names[0]) + threeDecimals(a) + "\u00B0, " + names[1] + threeDecimals(b) + "\u00B0, " + names[2] +
         threeDecimals(c) + "\u00B0";
}

}  // namespace

bool turnsSecondRotation() { return g3DTGpp->whichRot != 0 && g->whichRot != 0; }

AIErr _3DPGRotateToolCtrlr::getCurrentValuesInfo(ai::UnicodeString& text) {
  const _3DTFilterParams& r = *g3DTGpp;
  std::string label;
  // The flag outlasts the Option key: after a core move the ratios stay shown until mouse-up
  // clears it. A ratio of 0.125 reads "12.500%".
  if (g->optionDrag_f) {
    label = "H:" + threeDecimals(r.coreOfstRatioH * 100.0) + "%, V:" + threeDecimals(r.coreOfstRatioV * 100.0) + "%";
  } else if (turnsSecondRotation()) {
    const char* names[3] = {"X:", "Y:", "Z:"};
    label = angles(names, r.xRot, r.yRot, r.zRot);
  } else {
    const char* names[3] = {"x:", "y:", "z:"};
    label = angles(names, r.x0Rot, r.y0Rot, r.z0Rot);
  }
  // Appends to the text passed in rather than replacing it.
  text = ai::UnicodeString((text.as_UTF8() + label).c_str());
  return kNoErr;
}

ToolCtrlr* make3DPGRotateToolCtrlr(void**) { return new _3DPGRotateToolCtrlr; }
