// The 3D rotate tool's controller: no record and no panel of its own; it
// gives the label the annotator draws beside the drag point.
#pragma once
#include "core/ToolCtrlr.h"

class _3DPGRotateToolCtrlr : public ToolCtrlr {
 public:
  // "H:…%, V:…%" once the core was moved since mouse-down, else the angles of
  // the rotation the drag turns ("X:", "Y:", "Z:" for the second, "x:", "y:",
  // "z:" for the first), three decimals each.
  [[nodiscard]] AIErr getCurrentValuesInfo(ai::UnicodeString& text) override;
};

// The tool's maker row: the tool has no record to publish.
ToolCtrlr* make3DPGRotateToolCtrlr(void** published);

// Whether a drag turns the second rotation: the dragged object's choice and
// the panel's are both on.
bool turnsSecondRotation();
