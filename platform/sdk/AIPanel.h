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
                  AIBoolean resizable, AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel) KX_NODISCARD;
  // Destroys the panel with whatever view it still holds.
  AIErr (*Destroy)(AIPanelRef panel) KX_NODISCARD;
  AIErr (*Show)(AIPanelRef panel, AIBoolean show) KX_NODISCARD;
  AIErr (*IsShown)(AIPanelRef panel, AIBoolean* shown) KX_NODISCARD;
  AIErr (*SetTitle)(AIPanelRef panel, const char* title) KX_NODISCARD;
  // The title stays valid until the next SetTitle of the panel.
  AIErr (*GetTitle)(AIPanelRef panel, const char** title) KX_NODISCARD;
  // The size is kept between the minimum and maximum sizes.
  AIErr (*SetSize)(AIPanelRef panel, AISize size) KX_NODISCARD;
  AIErr (*GetSize)(AIPanelRef panel, AISize* size) KX_NODISCARD;
  AIErr (*SetMinimumSize)(AIPanelRef panel, AISize size) KX_NODISCARD;
  // A zero width or height means no limit that way.
  AIErr (*SetMaximumSize)(AIPanelRef panel, AISize size) KX_NODISCARD;
  AIErr (*SetPreferredSizes)(AIPanelRef panel, AISize constrained, AISize unconstrained) KX_NODISCARD;
  // Puts the container's top edge at v and the panel's left edge at h (the
  // panel frames its container with a 1-point border left, right and below,
  // and a 2-point strip above).
  AIErr (*Move)(AIPanelRef panel, AIPoint topLeft) KX_NODISCARD;
  AIErr (*GetPlatformWindow)(AIPanelRef panel, AIPanelPlatformWindow* container) KX_NODISCARD;
  AIErr (*SetMinimized)(AIPanelRef panel, AIBoolean minimized) KX_NODISCARD;
  AIErr (*IsMinimized)(AIPanelRef panel, AIBoolean* minimized) KX_NODISCARD;
  AIErr (*SetUserData)(AIPanelRef panel, void* userData) KX_NODISCARD;
  AIErr (*GetUserData)(AIPanelRef panel, void** userData) KX_NODISCARD;
  AIErr (*SetFlyoutMenuProc)(AIPanelRef panel, AIPanelFlyoutMenuProc proc) KX_NODISCARD;
  AIErr (*GetFlyoutMenu)(AIPanelRef panel, AIPanelFlyoutMenuRef* flyout) KX_NODISCARD;
  // How many device pixels make one point on the screen the panel is on.
  AIErr (*GetDisplayScaling)(AIPanelRef panel, AIReal* scaling) KX_NODISCARD;
};
