// Floating panels the host shows for a plug-in. A panel is a window of the
// host that holds one container view; the plug-in puts its own view into the
// container. Positions are screen points measured from the top-left corner of
// the main screen, v growing downward; sizes are the container's.
#pragma once
#include "AITypes.h"

#define kAIPanelSuite "AI Panel Suite"

namespace appkit {
class View;
}

// The container view of a panel.
typedef appkit::View* AIPanelPlatformWindow;

struct AISize {
  AIReal width;
  AIReal height;
};

// Called when the person chooses an item of the panel's flyout menu.
typedef void (*AIPanelFlyoutMenuProc)(AIPanelRef panel, uint32_t itemID);

// The host preference that holds the display scale (the CC 2019 host keeps it
// there): a real.
#define kAIDisplayScalingPreferencePrefix "Display"
#define kAIDisplayScalingPreferenceKey "Scaling"

struct AIPanelSuite {
  // A new hidden panel. id names it for the host (unique among the plug-in's
  // panels); stateCount >= 1; the flyout may be null.
  AIErr (*Create)(SPPluginRef plugin, const char* id, const char* title, int32_t stateCount, AISize minimumSize,
                  AIBoolean resizable, AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel);
  // Destroys the panel with whatever view it still holds.
  AIErr (*Destroy)(AIPanelRef panel);
  AIErr (*Show)(AIPanelRef panel, AIBoolean show);
  AIErr (*IsShown)(AIPanelRef panel, AIBoolean* shown);
  AIErr (*SetTitle)(AIPanelRef panel, const char* title);
  // The title stays valid until the next SetTitle of the panel.
  AIErr (*GetTitle)(AIPanelRef panel, const char** title);
  // The size is kept between the minimum and maximum sizes.
  AIErr (*SetSize)(AIPanelRef panel, AISize size);
  AIErr (*GetSize)(AIPanelRef panel, AISize* size);
  AIErr (*SetMinimumSize)(AIPanelRef panel, AISize size);
  // A zero width or height means no limit that way.
  AIErr (*SetMaximumSize)(AIPanelRef panel, AISize size);
  AIErr (*SetPreferredSizes)(AIPanelRef panel, AISize constrained, AISize unconstrained);
  // Puts the container's top edge at v and the panel's left edge at h (the
  // panel frames its container with a 1-point border left, right and below,
  // and a 2-point strip above).
  AIErr (*Move)(AIPanelRef panel, AIPoint topLeft);
  AIErr (*GetPlatformWindow)(AIPanelRef panel, AIPanelPlatformWindow* container);
  AIErr (*SetMinimized)(AIPanelRef panel, AIBoolean minimized);
  AIErr (*IsMinimized)(AIPanelRef panel, AIBoolean* minimized);
  AIErr (*SetUserData)(AIPanelRef panel, void* userData);
  AIErr (*GetUserData)(AIPanelRef panel, void** userData);
  AIErr (*SetFlyoutMenuProc)(AIPanelRef panel, AIPanelFlyoutMenuProc proc);
  AIErr (*GetFlyoutMenu)(AIPanelRef panel, AIPanelFlyoutMenuRef* flyout);
  // How many device pixels make one point on the screen the panel is on.
  AIErr (*GetDisplayScaling)(AIPanelRef panel, AIReal* scaling);
};
