// The Craft tool's panel: the move, incremental move, scale and twirl
// buttons, the falloff, the brush radius and the trace block.
#pragma once
#include "BrushToolViewController.h"
#include "tools/craft/CraftToolCtrlr.h"

class KALDORIX5_CraftToolViewController : public BrushToolViewController<CraftToolCtrlr> {
 public:
  explicit KALDORIX5_CraftToolViewController(const appkit::Bundle* bundle)
      : BrushToolViewController("CraftToolViewController_US", bundle) {}
};

// The nib "CraftToolViewController_US".
void addCraftToolViewControllerNib(appkit::Bundle& bundle);
