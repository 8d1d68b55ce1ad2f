// A tool controller's panel: its view controller linked to the controller,
// its nib loaded, and the view shown in the shared tool panel.
#pragma once
#include <memory>

class ToolCtrlr;
class KALDORIX5_ToolViewController;

// The controller owns the view controller from here on.
void startToolPanel(ToolCtrlr& controller, std::unique_ptr<KALDORIX5_ToolViewController> view);
