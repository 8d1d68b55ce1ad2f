// The fixed items of the shared panels' flyout menus, in their order: the
// tool and live-effect panels' hold them all, with the user presets inserted
// before the third separator; the help panel's holds About alone. A flyout
// holds all its fixed items or none (a filling that failed is emptied), so
// one with fewer items than these has none of them.
#pragma once
#include <cstdint>
#include <span>

#include "KALDORIX4Indices.h"

struct FlyoutItem {
  uint32_t id;
  const char* title;  // null for a separator
};

inline constexpr FlyoutItem kPresetFlyoutItems[] = {
    {kFlyoutDefaultSettings, "Default Settings"},
    {kFlyoutSeparator1, nullptr},
    {kFlyoutEdit, "Edit..."},
    {kFlyoutSeparator2, nullptr},
    {kFlyoutSeparator3, nullptr},
    {kFlyoutAbout, "About this plug-in..."},
};

inline constexpr std::span<const FlyoutItem> flyoutItems(bool withPresetItems) {
  return withPresetItems ? std::span<const FlyoutItem>(kPresetFlyoutItems)
                         : std::span<const FlyoutItem>(kPresetFlyoutItems).last(1);
}
