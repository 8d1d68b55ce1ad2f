// The tables of the panel and flyout menu suites.
#pragma once
#include "AIPanel.h"
#include "AIPanelFlyoutMenu.h"

namespace kxhost {

extern const AIPanelSuite kPanelSuite;
extern const AIPanelFlyoutMenuSuite kPanelFlyoutMenuSuite;

}  // namespace kxhost
