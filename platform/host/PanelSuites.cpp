/*
 * Answers the plug-in's panel and flyout menu calls by checking arguments, turning references into
 * host objects and handing the work to HostPanel, FlyoutMenu or the registry of the current host.
 * Calls on an existing object go through withPanel or withFlyout, while creating and destroying
 * speak to the registry directly. Errors travel back as AIErr values, and results are written
 * through the caller's pointer only once the object is found. The entries keep no state of their
 * own, so a current host must exist whenever one is called.
 */
#include "PanelSuites.h"

#include <cmath>

#include "Host.h"

namespace kxhost {

namespace {

PanelRegistry& registry() { return Host::current()->panels(); }

appkit::Size toSize(AISize size) { return {size.width, size.height}; }

AISize toAISize(appkit::Size size) { return {static_cast<AIReal>(size.width), static_cast<AIReal>(size.height)}; }

// Infinity would pass the comparisons with zero, so isfinite has to turn it away. Zero is valid,
// which lets SetMaximumSize lift a limit.
bool validSize(AISize size) {
  return std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0;
}

// The name given here is the key the fault is looked up by, so it has to stay the same as the one
// a test or script names.
[[nodiscard]] AIErr injectedPanelFailure(const char* call) { return Host::current()->failures().take(call); }

// Runs f on the panel for the call named call: an injected fault is answered
// first, kBadParameterErr for an unknown panel.
template <typename F>
[[nodiscard]] AIErr withPanel(const char* call, AIPanelRef ref, F f) {
  // The fault comes before the lookup, so it is answered even for a reference that names no panel.
  if (AIErr err = injectedPanelFailure(call)) return err;
  HostPanel* panel = registry().panel(ref);
  if (!panel) return kBadParameterErr;
  return f(*panel);
}

// The same order as withPanel, for a menu. What f answers is passed on, so a refusal by the menu
// itself, such as an identifier already used, reaches the plug-in.
template <typename F>
[[nodiscard]] AIErr withFlyout(const char* call, AIPanelFlyoutMenuRef ref, F f) {
  if (AIErr err = injectedPanelFailure(call)) return err;
  FlyoutMenu* menu = registry().flyout(ref);
  if (!menu) return kBadParameterErr;
  return f(*menu);
}

}  // namespace

// The entries fill the suite's fields by position: one moved or left out would put functions under
// the wrong calls wherever the signatures happen to match.
const AIPanelSuite kPanelSuite = {
    [](SPPluginRef plugin, const char* id, const char* title, int32_t stateCount, AISize minimumSize,
       AIBoolean resizable, AIPanelFlyoutMenuRef flyout, void* userData, AIPanelRef* panel) {
      if (AIErr err = injectedPanelFailure("Create")) return err;
      // Only the plug-in and the size are checked here; createPanel checks the identifier, title,
      // state count, flyout and result pointer.
      if (!Host::current()->isPlugin(plugin) || !validSize(minimumSize)) return kBadParameterErr;
      return registry().createPanel(id, title, stateCount, toSize(minimumSize), resizable != 0, flyout, userData,
                                    panel);
    },
    [](AIPanelRef panel) {
      // Destroy does not use withPanel because a refusal has to be recorded: PanelRegistry::clear
      // later reports this panel as kept by the fault, not as forgotten by the plug-in.
      if (AIErr err = injectedPanelFailure("Destroy")) {
        registry().markDestroyRefused(panel);
        return err;
      }
      return registry().destroyPanel(panel);
    },
    [](AIPanelRef ref, AIBoolean show) {
      return withPanel("Show", ref, [&](HostPanel& p) {
        p.show(show != 0);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIBoolean* shown) {
      // A null result pointer is refused before the injected fault is asked for, here and in the
      // other getters, so such a call does not reach the fault.
      if (!shown) return kBadParameterErr;
      return withPanel("IsShown", ref, [&](HostPanel& p) {
        *shown = p.isShown();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, const char* title) {
      if (!title) return kBadParameterErr;
      return withPanel("SetTitle", ref, [&](HostPanel& p) {
        p.setTitle(title);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, const char** title) {
      if (!title) return kBadParameterErr;
      // The plug-in gets a pointer into the panel's own string, with no copy made. It holds until
      // the title is set again or the panel is destroyed.
      return withPanel("GetTitle", ref, [&](HostPanel& p) {
        *title = p.title().c_str();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize size) {
      if (!validSize(size)) return kBadParameterErr;
      // The size is fitted to the limits without an error, so GetSize may answer another one: with
      // a minimum of 200 by 100, asking for 50 by 50 gives 200 by 100.
      return withPanel("SetSize", ref, [&](HostPanel& p) {
        p.setSize(toSize(size));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize* size) {
      if (!size) return kBadParameterErr;
      return withPanel("GetSize", ref, [&](HostPanel& p) {
        *size = toAISize(p.size());
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize size) {
      if (!validSize(size)) return kBadParameterErr;
      // The minimum is only stored. The panel keeps its present size until the next SetSize
      // applies the limits.
      return withPanel("SetMinimumSize", ref, [&](HostPanel& p) {
        p.setMinimumSize(toSize(size));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize size) {
      if (!validSize(size)) return kBadParameterErr;
      return withPanel("SetMaximumSize", ref, [&](HostPanel& p) {
        p.setMaximumSize(toSize(size));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AISize constrained, AISize unconstrained) {
      if (!validSize(constrained) || !validSize(unconstrained)) return kBadParameterErr;
      // Both sizes are kept for the host to read; the panel is not resized.
      return withPanel("SetPreferredSizes", ref, [&](HostPanel& p) {
        p.setPreferredSizes(toSize(constrained), toSize(unconstrained));
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPoint topLeft) {
      return withPanel("Move", ref, [&](HostPanel& p) {
        p.move(topLeft);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPanelPlatformWindow* container) {
      if (!container) return kBadParameterErr;
      // The container stays the panel's: the plug-in gets its address, not a share in its
      // ownership.
      return withPanel("GetPlatformWindow", ref, [&](HostPanel& p) {
        *container = &p.container();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIBoolean minimized) {
      // This sets a flag that IsMinimized reads back; the window is left as it is.
      return withPanel("SetMinimized", ref, [&](HostPanel& p) {
        p.setMinimized(minimized != 0);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIBoolean* minimized) {
      if (!minimized) return kBadParameterErr;
      return withPanel("IsMinimized", ref, [&](HostPanel& p) {
        *minimized = p.isMinimized();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, void* userData) {
      // Null is accepted, and GetUserData hands back the same pointer.
      return withPanel("SetUserData", ref, [&](HostPanel& p) {
        p.setUserData(userData);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, void** userData) {
      if (!userData) return kBadParameterErr;
      return withPanel("GetUserData", ref, [&](HostPanel& p) {
        *userData = p.userData();
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPanelFlyoutMenuProc proc) {
      // A null handler is accepted and switches the menu's choices off, as chooseFlyoutItem then
      // answers false.
      return withPanel("SetFlyoutMenuProc", ref, [&](HostPanel& p) {
        p.setFlyoutProc(proc);
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIPanelFlyoutMenuRef* flyout) {
      if (!flyout) return kBadParameterErr;
      // A panel without a menu, or whose menu has been destroyed, gives null with kNoErr.
      return withPanel("GetFlyoutMenu", ref, [&](HostPanel& p) {
        *flyout = reinterpret_cast<AIPanelFlyoutMenuRef>(p.flyout());
        return kNoErr;
      });
    },
    [](AIPanelRef ref, AIReal* scaling) {
      if (!scaling) return kBadParameterErr;
      // The scaling belongs to the host, not to the panel, which is looked up only so that an
      // unknown reference is refused.
      return withPanel("GetDisplayScaling", ref, [&](HostPanel&) {
        *scaling = static_cast<AIReal>(Host::current()->displayScaling());
        return kNoErr;
      });
    },
};

// Filled by position, like the panel table. Items and separators share one set of identifiers
// within a menu.
const AIPanelFlyoutMenuSuite kPanelFlyoutMenuSuite = {
    [](AIPanelFlyoutMenuRef* menu) {
      if (AIErr err = injectedPanelFailure("CreateFlyoutMenu")) return err;
      return registry().createFlyout(menu);
    },
    [](AIPanelFlyoutMenuRef menu) {
      if (AIErr err = injectedPanelFailure("DestroyFlyoutMenu")) return err;
      return registry().destroyFlyout(menu);
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID, const char* title) {
      if (!title) return kBadParameterErr;
      // The item starts enabled and not a separator, by the defaults of FlyoutItem.
      return withFlyout("AppendItem", ref, [&](FlyoutMenu& m) { return m.append({itemID, title}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t beforeID, uint32_t itemID, const char* title) {
      if (!title) return kBadParameterErr;
      return withFlyout("InsertItem", ref, [&](FlyoutMenu& m) { return m.insertBefore(beforeID, {itemID, title}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID) {
      // A separator has an empty title but a real identifier, so it can be removed, or have items
      // inserted before it, like any item.
      return withFlyout("AppendSeparator", ref, [&](FlyoutMenu& m) { return m.append({itemID, {}, true}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t beforeID, uint32_t itemID) {
      return withFlyout("InsertSeparator", ref, [&](FlyoutMenu& m) { return m.insertBefore(beforeID, {itemID, {}, true}); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID) {
      return withFlyout("RemoveItem", ref, [&](FlyoutMenu& m) { return m.remove(itemID); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t* count) {
      if (!count) return kBadParameterErr;
      // Separators are counted too: two items with a separator between them give 3.
      return withFlyout("GetItemCount", ref, [&](FlyoutMenu& m) {
        *count = static_cast<uint32_t>(m.items().size());
        return kNoErr;
      });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID, AIBoolean enabled) {
      return withFlyout("SetItemEnabled", ref, [&](FlyoutMenu& m) { return m.setEnabled(itemID, enabled != 0); });
    },
    [](AIPanelFlyoutMenuRef ref, uint32_t itemID, AIBoolean* enabled) {
      if (!enabled) return kBadParameterErr;
      return withFlyout("GetItemEnabled", ref, [&](FlyoutMenu& m) {
        // The menu may be known and the item not, so this second lookup needs its own refusal.
        const FlyoutItem* item = m.item(itemID);
        if (!item) return kBadParameterErr;
        *enabled = item->enabled;
        return kNoErr;
      });
    },
};

}  // namespace kxhost
