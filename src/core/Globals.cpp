/*
 * Defines the state the features share and controls its lifetime. initGlobals allocates the record
 * and the long-text buffer from the host, sets the start values and then looks for the preset
 * folders; releaseGlobals takes it all down again. Missing default settings or a failed copy of
 * the user files only turn presets off, while the other failures are returned to the caller.
 */
#include "Globals.h"

#include <new>
#if KX_GLOBALS_THREAD_CHECK
#include <cstdio>
#include <cstdlib>
// Under a sanitizer the fault also shows where g was used.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KX_SANITIZER_STACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KX_SANITIZER_STACK 1
#endif
#endif
#if KX_SANITIZER_STACK
#include <sanitizer/common_interface_defs.h>
#endif
#endif

#include "AIErrors.h"
#include "ParameterRecords.h"
#include "PresetFolders.h"
#include "framework/Suites.h"

#if KX_GLOBALS_THREAD_CHECK
// constinit has the object initialised at compile time, so no static initialiser elsewhere can run
// before g is ready.
constinit HostThreadGlobals g;

void HostThreadGlobals::usedOffHostThread() {
  std::fprintf(stderr,
               "KALDORIX5: g was used from a thread other than the host's; the plug-in's globals are read and "
               "written only on the host's thread (a worker takes values)\n");
#if KX_SANITIZER_STACK
  __sanitizer_print_stack_trace();
#endif
  std::abort();
}
#else
KALDORIX4Globals* g = nullptr;
#endif

_3DTFilterParams* g3DTGpp = nullptr;
BorderPGParams* gBorGpp = nullptr;
CirclePGParams* gCirGpp = nullptr;
CutoutPGParams* gCutGpp = nullptr;
EmbossPGParams* gEmbGpp = nullptr;
ExplosionPGParams* gExpGpp = nullptr;
FramePGParams* gFraGpp = nullptr;
GalaxyPGParams* gGalGpp = nullptr;
GenerationPGParams* gGenGpp = nullptr;
MetaBrushPGParams* gMbrGpp = nullptr;
NeonPGParams* gNeoGpp = nullptr;
ReflectionsPGParams* gRefGpp = nullptr;
ShadowPGParams* gShaGpp = nullptr;
TilingPGParams* gTilGpp = nullptr;
TrailPGParams* gTraGpp = nullptr;

WarpToolParams* gWpTpp = nullptr;
WaveToolParams* gWvTpp = nullptr;
LensToolParams* gLnTpp = nullptr;
CraftToolParams* gCfTpp = nullptr;
RoughToolParams* gRhTpp = nullptr;
BroomToolParams* gBmTpp = nullptr;

uint8_t gSelected3DPathPG_f = 0;
uint8_t gDragging_f = 0;

namespace {

// Expects a value-initialised record: fields not named here keep their zero or null.
void setStartValues(KALDORIX4Globals& globals) {
  globals.presetsEnabled = 1;
  globals.currentPGIndex = kPGNone;
  globals.pgObjectIndex = kPGNone;
  globals.currentToolIndex = kToolNone;
  globals.current3DKind = -1;
  globals.helpTitleIndex = -1;
  globals.keepSeed_f = 1;
  // Each code starts out as its own index, so entry 3 holds 3.
  for (int16_t k = 0; k < kActionCodeCount; ++k) globals.actionCodes[k] = k;
}

[[nodiscard]] AIErr locateHostSettingsFolder() {
  char folder[4096];
  if (AIErr err = sAIFolders->FindFolder(kAIUserSupportFolderType, true, folder, sizeof folder)) return err;
  g->hostSettingsFolder = ai::FilePath(folder);
  g->lastPresetFolder = g->hostSettingsFolder;
  return kNoErr;
}

}  // namespace

// In the build that checks threads, assigning to g while it is null makes the calling thread the
// host's, so this must run on that thread.
AIErr initGlobals(SPInterfaceMessage* message, KALDORIX4Globals** globals) {
  g = nullptr;
  void* block = nullptr;
  if (AIErr err = sAIBlockAlloc->AllocateBlock(sizeof(KALDORIX4Globals), "KALDORIX4Globals", &block)) return err;
  // Value-initialised: every handle and pointer starts null.
  g = new (block) KALDORIX4Globals{};
  // Handed out before the remaining steps, so the caller has the record even if one of them fails.
  // What was built by then stays in g for releaseGlobals to free.
  if (globals) *globals = g;
  setStartValues(*g);

  void* buffer = nullptr;
  if (AIErr err = sAIBlockAlloc->AllocateBlock(kLongTextBufferSize, "Buffer", &buffer)) return err;
  g->longTextBuffer = static_cast<char*>(buffer);

  // Without the default settings the plug-in still starts, with presets and
  // tools idle; the user learns of it when using them.
  SPPluginRef plugin = message->d.self;
  ai::FilePath defaultFolder;
  // A nonzero answer means the folder was not found. The start then ends early with success, and
  // the two host folder paths set by locateHostSettingsFolder stay empty.
  if (getPresetDefaultSettingsFolderPath(plugin, kDefaultSettingsFolderName, defaultFolder)) {
    g->presetsEnabled = 0;
    return kNoErr;
  }
  bool probeFailed = false;
  if (AIErr err = getPresetFolderPath(plugin, probeFailed)) return err;
  // A copy that stopped anywhere leaves the user files half set up: presets
  // stay off for the session, and the first feature used says so.
  if (setupPresetFolder(plugin, defaultFolder, g->userSettingsFolder)) g->presetsEnabled = 0;
  return locateHostSettingsFolder();
}

AIErr releaseGlobals(SPInterfaceMessage*) {
  // A null g means that no record was allocated or that it is already freed; both count as
  // success.
  if (!g) return kNoErr;
  // Runs first, while g still points to the record.
  freeParameterRecords();
  if (g->longTextBuffer) ignoreError(sAIBlockAlloc->DisposeBlock(g->longTextBuffer), DropReason::ignoredByDesign);
  g->longTextBuffer = nullptr;
  // The pointer is kept in a local so that g is already null while the record is being destroyed.
  KALDORIX4Globals* record = g;
  g = nullptr;
  // The record was built by placement new in a host block, and disposing of the block runs no
  // destructors. Without this call its ai::FilePath members would never be destroyed.
  record->~KALDORIX4Globals();
  return sAIBlockAlloc->DisposeBlock(record);
}
