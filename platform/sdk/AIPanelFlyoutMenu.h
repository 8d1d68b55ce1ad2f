// The flyout menus of the host's panels: items and separators, each with an
// identifier unique in its menu.
#pragma once
#include "AITypes.h"

#define kAIPanelFlyoutMenuSuite "AI Panel Flyout Menu Suite"

struct AIPanelFlyoutMenuSuite {
  AIErr (*Create)(AIPanelFlyoutMenuRef* menu) KX_NODISCARD;
  // A panel that shows the menu loses it.
  AIErr (*Destroy)(AIPanelFlyoutMenuRef menu) KX_NODISCARD;
  // Identifiers already in the menu, and a beforeID not in it, are refused
  // with kBadParameterErr.
  AIErr (*AppendItem)(AIPanelFlyoutMenuRef menu, uint32_t itemID, const char* title) KX_NODISCARD;
  AIErr (*InsertItem)(AIPanelFlyoutMenuRef menu, uint32_t beforeID, uint32_t itemID, const char* title) KX_NODISCARD;
  AIErr (*AppendSeparator)(AIPanelFlyoutMenuRef menu, uint32_t itemID) KX_NODISCARD;
  AIErr (*InsertSeparator)(AIPanelFlyoutMenuRef menu, uint32_t beforeID, uint32_t itemID) KX_NODISCARD;
  AIErr (*RemoveItem)(AIPanelFlyoutMenuRef menu, uint32_t itemID) KX_NODISCARD;
  // Items and separators alike.
  AIErr (*GetItemCount)(AIPanelFlyoutMenuRef menu, uint32_t* count) KX_NODISCARD;
  AIErr (*SetItemEnabled)(AIPanelFlyoutMenuRef menu, uint32_t itemID, AIBoolean enabled) KX_NODISCARD;
  AIErr (*GetItemEnabled)(AIPanelFlyoutMenuRef menu, uint32_t itemID, AIBoolean* enabled) KX_NODISCARD;
};
