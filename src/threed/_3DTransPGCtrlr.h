// The live 3D path's controller.
#pragma once
#include "core/PGCtrlr.h"

class _3DTransPGCtrlr : public PGCtrlr {
 public:
  // Turns the panel's rotate-tool button off (the host deselected the tool).
  void resetRotateToolButtonOnThePanel();
};
