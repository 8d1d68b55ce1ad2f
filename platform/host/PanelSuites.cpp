#include "PanelSuites.h"

#include <cmath>

#include "Host.h"

namespace kxhost {

namespace {

PanelRegistry& registry() { return Host::current()->panels(); }

appkit::Size toSize(AISize size) { return {size.width, size.height}; }

AISize toAISize(appkit::Size size) { return {static_cast<AIReal>(size.width), static_cast<AIReal>(size.height)}; }

bool validSize(AISize size) {
  return std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0;
}

// Runs f on the panel, or answers kBadParameterErr for an unknown panel.
template <typename F>
AIErr withPanel(AIPanelRef ref, F f) {
  HostPanel* panel = registry().panel(ref);
  if (!panel) return kBadParameterErr;
  return f(*panel);
}

template <typename F>
AIErr withFlyout(AIPanelFlyoutMenuRef ref, F f) {
  FlyoutMenu* menu = registry().flyout(ref);
  if (!menu) return kBadParameterErr;
  return f(*menu);
}

}  // namespace

const AIPanelSuite kPanelSuite = {
    [](SPPluginRef plugin, const char* id, const char* title, int32_t stateCount, AISize minimumSize,
       AIBoolean resizable, AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel) {
      if (!Host::current()->isPlugin(plugin) || !validSize(minimumSize)) return kBadParameterErr;
      return registry().createPanel(id, title, stateCount, toSize(minimumSize), resizable != 0, flyout, userData,
                                    panel);
    },
    [](AIPanelRef panel) { return registry().destroyPanel(panel); },
    [](AIPanelRef ref, AIBoolean show) {
      return withPanel(ref, [&](HostPanel& p) {
        p.show(show != 0);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIBoolean* shown) {
      if (!shown) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        *shown = p.isShown();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, const char* title) {
      if (!title) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        p.setTitle(title);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, const char** title) {
      if (!title) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        *title = p.title().c_str();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize size) {
      if (!validSize(size)) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        p.setSize(toSize(size));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize* size) {
      if (!size) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        *size = toAISize(p.size());
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize size) {
      if (!validSize(size)) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        p.setMinimumSize(toSize(size));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize size) {
      if (!validSize(size)) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        p.setMaximumSize(toSize(size));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize constrained, AISize unconstrained) {
      if (!validSize(constrained) || !validSize(unconstrained)) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        p.setPreferredSizes(toSize(constrained), toSize(unconstrained));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPoint topLeft) {
      return withPanel(ref, [&](HostPanel& p) {
        p.move(topLeft);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPanelPlatformWindow* container) {
      if (!container) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        *container = &p.container();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIBoolean minimized) {
      return withPanel(ref, [&](HostPanel& p) {
        p.setMinimized(minimized != 0);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIBoolean* minimized) {
      if (!minimized) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        *minimized = p.isMinimized();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, void* userData) {
      return withPanel(ref, [&](HostPanel& p) {
        p.setUserData(userData);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, void** userData) {
      if (!userData) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        *userData = p.userData();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPanelFlyoutMenuProc proc) {
      return withPanel(ref, [&](HostPanel& p) {
        p.setFlyoutProc(proc);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPanelFlyoutMenuRef* flyout) {
      if (!flyout) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel& p) {
        *flyout = reinterpret_cast<AIPanelFlyoutMenuRef>(p.flyout());
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIReal* scaling) {
      if (!scaling) return kBadParameterErr;
      return withPanel(ref, [&](HostPanel&) {
        *scaling = static_cast<AIReal>(Host::current()->displayScaling());
        return kNoErr;
      });
    },
};

const AIPanelFlyoutMenuSuite kPanelFlyoutMenuSuite = {
    [](AIPanelFlyoutMenuRef* menu) { return registry().createFlyout(menu); },
    [](AIPanelFlyoutMenuRef menu) { return registry().destroyFlyout(menu); },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID, const char* title) {
      if (!title) return kBadParameterErr;
      return withFlyout(ref, [&](FlyoutMenu& m) { return m.append({itemID, title}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t beforeID, uint32_t itemID, const char* title) {
      if (!title) return kBadParameterErr;
      return withFlyout(ref, [&](FlyoutMenu& m) { return m.insertBefore(beforeID, {itemID, title}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID) {
      return withFlyout(ref, [&](FlyoutMenu& m) { return m.append({itemID, {}, true}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t beforeID, uint32_t itemID) {
      return withFlyout(ref, [&](FlyoutMenu& m) { return m.insertBefore(beforeID, {itemID, {}, true}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID) {
      return withFlyout(ref, [&](FlyoutMenu& m) { return m.remove(itemID); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t* count) {
      if (!count) return kBadParameterErr;
      return withFlyout(ref, [&](FlyoutMenu& m) {
        *count = static_cast<uint32_t>(m.items().size());
        return kNoErr;
      });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID, AIBoolean enabled) {
      return withFlyout(ref, [&](FlyoutMenu& m) { return m.setEnabled(itemID, enabled != 0); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID, AIBoolean* enabled) {
      if (!enabled) return kBadParameterErr;
      return withFlyout(ref, [&](FlyoutMenu& m) {
        const FlyoutItem* item = m.item(itemID);
        if (!item) return kBadParameterErr;
        *enabled = item->enabled;
        return kNoErr;
      });
    },
};

}  // namespace kxhost
