/*
 * Carries the plug-in object through its life: start-up registers its parts with the host,
 * post-start-up makes the cursor manager and effect controllers, Message passes host calls on, and
 * shutdown gives things back. Start-up steps throw through ai::check, and a single catch undoes
 * them and answers one code. The global record g is shared throughout and must exist before the
 * handles kept in it are used. Message is where handler exceptions become error codes and where
 * errors are reported.
 */
#include "KALDORIX4Plugin.h"

#include <cstring>

#include "AIAnnotator.h"
#include "BuildProfile.h"
#include "Globals.h"
#include "Notifications.h"
#include "PresetCtrlr.h"
#include "Registration.h"
#include "ToolRouting.h"
#include "effects/EffectCtrlr.h"
#include "effects/FractalizeEffectCtrlr.h"
#include "effects/LensEffectCtrlr.h"
#include "effects/WarpEffectCtrlr.h"
#include "effects/WaveEffectCtrlr.h"
#include "framework/Error.h"
#include "ui/PluginBundle.h"

KALDORIX4Plugin* gPlugin = nullptr;

namespace {

constexpr const char* kNotifierName = "TvLm_KALDORIX5_Plugin";
constexpr int32_t kOptionBitCleared = 2;

}  // namespace

Plugin* AllocatePlugin(SPPluginRef pluginRef) { return new KALDORIX4Plugin(pluginRef); }

void FixupReload(Plugin* plugin) { plugin->SetGlobal(plugin); }

KALDORIX4Plugin::KALDORIX4Plugin(SPPluginRef pluginRef) : Plugin(pluginRef) { SetPluginName("KALDORIX5"); }

// The global is cleared only if it still points here, so deleting one object does not unhook
// another that has taken its place.
KALDORIX4Plugin::~KALDORIX4Plugin() {
  if (gPlugin == this) gPlugin = nullptr;
}

void KALDORIX4Plugin::SetGlobal(Plugin* plugin) { gPlugin = static_cast<KALDORIX4Plugin*>(plugin); }

std::span<const SuiteVersion> KALDORIX4Plugin::SuiteTable() const { return buildProfile().suites; }

bool KALDORIX4Plugin::RetriesRefusedSuite() const { return buildProfile().retriesRefusedSuite; }

AIErr KALDORIX4Plugin::StartupPlugin(SPInterfaceMessage* message) {
  try {
    ai::check(Plugin::StartupPlugin(message));
    KALDORIX4Globals* globals = nullptr;
    // This comes before the steps below that store handles through g, such as the two v4 group
    // registrations.
    ai::check(initGlobals(message, &globals));
    registerPluginBundle(fPluginRef);
    ai::check(initPluginGroups(message));
    ai::check(initPluginGroups_v4(message, "for Mac AICS6", g->v4PGHandles[0]));
    ai::check(initPluginGroups_v4(message, "for Win AICS6", g->v4PGHandles[1]));
    presetCtrlr = new PresetCtrlr();
    ai::check(addMenu(message));
    ai::check(addFilters(message));
    ai::check(addLiveEffects(message));
    int32_t options = 0;
    ai::check(sAIPlugin->GetPluginOptions(fPluginRef, &options));
    // The current options are read first so that just this one bit changes: 7 becomes 5, and 5
    // stays 5.
    ai::check(sAIPlugin->SetPluginOptions(fPluginRef, options & ~kOptionBitCleared));
    ai::check(addTool(message));
    ai::check(AddAnnotator(message));
    registerNotifiers();
    return kNoErr;
  } catch (...) {
    releaseAfterFailedStartup();
    return kPluginStartupErr;
  }
}

// Throws at the first notifier the host refuses, leaving the later rows unregistered, so it has to
// be called inside a try, as StartupPlugin does. The table is local, but its handle pointers lead
// to members and to g, which outlive the call.
void KALDORIX4Plugin::registerNotifiers() {
  const struct {
    const char* type;
    AINotifierHandle* handle;
  } rows[] = {
      {kAIApplicationStartedNotifier, &appStartedNotifier},
      {"AI Document Color Model Changed Notifier", &colorModelNotifier},
      {kAIApplicationShutdownNotifier, &appShutdownNotifier},
      {"AI Document Ruler Unit Changed Notifier", &rulerUnitNotifier},
      {"AI Art Selection Changed Notifier", &g->selectionNotifier},
      {kInternalNotifierType, &internalNotifier},
      {"AI Document Opened Notifier", &docOpenedNotifier},
      {"AI Document Closed Notifier", &docClosedNotifier},
      {"AI Document Changed Notifier", &docChangedNotifier},
      {"AI Art Symbol Set Detailed Change Notifier", &symbolSetNotifier},
  };
  for (const auto& row : rows) ai::check(sAINotifier->AddNotifier(fPluginRef, kNotifierName, row.type, row.handle));
}

// A failed start-up ends with the framework deleting this object and no
// shutdown message; give back what was taken so nothing outlives it.
void KALDORIX4Plugin::releaseAfterFailedStartup() {
  unregisterPluginBundle();
  delete presetCtrlr;
  presetCtrlr = nullptr;
  // Start-up can fail before the suites are acquired, and then there is no block suite to free the
  // globals with. The suites go last because this step still needs them.
  if (sAIBlockAlloc) ignoreError(releaseGlobals(nullptr), DropReason::cleanupAfterFirstError);
  ReleaseSuites();
}

// Each object is made only if its slot is empty, so a repeated call keeps the existing ones. A
// cursor manager error is returned at the end and does not keep the effect controllers from being
// made.
AIErr KALDORIX4Plugin::PostStartupPlugin() {
  AIErr result = kNoErr;
  if (!g->cursorManager) result = sAIUser->CreateCursorResourceMgr(fPluginRef, &g->cursorManager);
  if (!effectCtrlrs[kEffectFractalize]) effectCtrlrs[kEffectFractalize] = new FractalizeEffectCtrlr();
  if (!effectCtrlrs[kEffectWarp]) effectCtrlrs[kEffectWarp] = new WarpEffectCtrlr();
  if (!effectCtrlrs[kEffectWave]) effectCtrlrs[kEffectWave] = new WaveEffectCtrlr();
  if (!effectCtrlrs[kEffectLens]) effectCtrlrs[kEffectLens] = new LensEffectCtrlr();
  g->dialogOpen_f = 0;
  return result;
}

AIErr KALDORIX4Plugin::applicationShutdown() {
  AIErr result = kNoErr;
  if (g->cursorManager) {
    result = sAIUser->DisposeCursorResourceMgr(g->cursorManager);
    g->cursorManager = nullptr;
  }
  // The loop variable is a reference to the array slot, so the null lands in effectCtrlrs itself
  // and a second call finds nothing to delete.
  for (EffectCtrlr*& controller : effectCtrlrs) {
    delete controller;
    controller = nullptr;
  }
  return result;
}

namespace {

// A host error thrown inside a handler is its code; anything else 'CANT'.
template <typename Handler>
[[nodiscard]] AIErr guarded(Handler handler) {
  try {
    return handler();
  } catch (const ai::Error& error) {
    return error.code;
  } catch (...) {
    return kCantHappenErr;
  }
}

}  // namespace

// The framework's pairs first; the annotation messages are the plug-in's own.
AIErr KALDORIX4Plugin::Message(const char* caller, const char* selector, void* message) {
  // guarded turns exceptions into codes, so the decrement below is reached even when a handler
  // throws and the depth stays balanced.
  ++messageDepth_;
  AIErr err = guarded([&] { return Dispatch(caller, selector, message); });
  if (err == kUnhandledMsgErr && std::strcmp(caller, kCallerAIAnnotation) == 0)
    err = guarded([&] { return annotate(selector, static_cast<AIAnnotatorMessage*>(message)); });
  // A message sent while another is handled brings the depth back to 1, not 0, so the errors
  // already shown are remembered until the outermost message ends.
  if (--messageDepth_ == 0) runErrorsShown_.clear();
  // An unhandled message is an ordinary answer to the host, so it is returned without being
  // reported.
  if (err && err != kUnhandledMsgErr) ReportError(err, caller, selector, message);
  return err;
}

// Order matters: tool operations end and the panel controllers close while the preset controller
// and the panels they use still exist, and the globals go before the framework's own shutdown.
// That shutdown runs even if releasing the globals failed, and the globals' error is the one
// returned.
AIErr KALDORIX4Plugin::ShutdownPlugin(SPInterfaceMessage* message) {
  endToolOperations();
  closePanelControllers();
  delete presetCtrlr;
  presetCtrlr = nullptr;
  storePanelLocationsAndDestroyPanels();
  unregisterPluginBundle();
  const AIErr released = releaseGlobals(message);
  const AIErr err = Plugin::ShutdownPlugin(message);
  return released ? released : err;
}
