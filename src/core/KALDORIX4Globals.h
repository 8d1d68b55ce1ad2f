// The globals record: everything more than one feature shares. Allocated from
// the host's block allocator at start-up and freed at shutdown; between the two
// `g` is never null. Read and written on the host's thread only: the workers
// of a round get values taken here (a drag's or a step's), never `g`. Where
// KX_GLOBALS_THREAD_CHECK is on (the sanitizer and ThreadSanitizer builds),
// every use of `g` is checked against the thread that set it up, and a use
// from any other ends the process naming the fault; elsewhere `g` is the bare
// pointer.
#pragma once
#include <cstdint>
#if KX_GLOBALS_THREAD_CHECK
#include <pthread.h>
#endif

#include "AITypes.h"
#include "KALDORIX4Indices.h"
#include "effects/FractalFilterParams.h"
#include "effects/LensEffectParams.h"
#include "effects/WarpEffectParams.h"
#include "effects/WaveEffectParams.h"
#include "framework/FilePath.h"
#include "tools/common/RefitLimits.h"

struct PathInfo;
struct HelpParams;
struct WarpToolParams;
struct WaveToolParams;
struct LensToolParams;
struct CraftToolParams;
struct RoughToolParams;
struct BroomToolParams;
struct _3DTFilterParams;
struct BorderPGParams;
struct CirclePGParams;
struct CutoutPGParams;
struct EmbossPGParams;
struct ExplosionPGParams;
struct FramePGParams;
struct GalaxyPGParams;
struct GenerationPGParams;
struct MetaBrushPGParams;
struct NeonPGParams;
struct ReflectionsPGParams;
struct ShadowPGParams;
struct TilingPGParams;
struct TrailPGParams;

// The 3D paths table of the path being transformed or dragged.
struct PI {
  AIRealRect bounds;
  int64_t pathCount;
  PathInfo* resultPaths;
  PathInfo* sourcePaths;
  // The transform's working blocks, kept from one step of a drag to the next.
  void* refitOuts;     // each worker's output room
  void* refitWalks;    // each worker's copy of the path it refits
  void* mappedProbes;  // a round's probes, mapped before its paths are fitted
};

constexpr int kUserSettingsFolderSize = 1028;
constexpr int kLongTextBufferSize = 131073;

struct KALDORIX4Globals {
  uint8_t presetsEnabled;
  AIArtHandle** matchingArts;
  int16_t current3DKind;
  PI pathsInfo;
  uint8_t keepSeed_f;
  int32_t randSeed;
  AIFilterHandle filterHandle;
  AILiveEffectHandle liveEffectHandles[kEffectCount];
  AIToolHandle toolHandles[kToolSlotCount];
  int16_t currentToolIndex;
  AIResourceManagerHandle cursorManager;
  int16_t docRulerUnits;
  int16_t cursorID;
  AIArtHandle feedbackArt;
  uint8_t areaResized_f;
  AIRealPoint lastPoint;
  AIRealPoint currentPoint;
  AIPathSegment* segmentBuffer;
  AIRealPoint areaCenter;
  AIRealPoint downPoint;
  uint8_t first_f;
  double downTime;
  AIRealRect bounds;
  double scaleAmount;
  double twirlAngle;
  uint8_t centerIsCurrent_f;
  double roughAmount[2];
  int64_t roughSeed;
  AINotifierHandle selectionNotifier;
  int32_t helpTitleIndex;
  AIPluginGroupHandle pgHandles[kPGCount];
  AIPluginGroupHandle v4PGHandles[2][26];
  int16_t currentPGIndex;
  int16_t pgObjectIndex;
  int16_t whichRot;
  AIMenuItemHandle menuItems[kMenuItemCount];
  char* longTextBuffer;
  uint8_t annotatorActive_f;
  AIAnnotatorHandle annotatorHandle;
  FractalFilterParams fractalizeParams;
  WarpEffectParams warpEffectParams;
  WaveEffectParams waveEffectParams;
  LensEffectParams lensEffectParams;
  uint8_t dialogOpen_f;
  // Warp, Wave, Lens, Craft, Roughening, Broom (not by ToolIndex).
  void* toolParams[kDistortionToolCount];
  // In block order.
  void* pgParams[kPGCount];
  HelpParams* helpParams;
  int16_t actionCodes[kActionCodeCount];
  char userSettingsFolder[kUserSettingsFolderSize];
  ai::FilePath hostSettingsFolder;
  ai::FilePath lastPresetFolder;
  int32_t presetFileEncoding;
  uint8_t optionDrag_f;
  uint8_t selectingTool_f;
};

#if KX_GLOBALS_THREAD_CHECK
// The pointer, checked on every use.
class HostThreadGlobals {
 public:
  // Setting the record up (from null) makes the calling thread the host's.
  HostThreadGlobals& operator=(KALDORIX4Globals* record) {
    if (!record_) {
      host_ = pthread_self();
      hostKnown_ = true;
    }
    check();
    record_ = record;
    return *this;
  }
  KALDORIX4Globals* operator->() const {
    check();
    return record_;
  }
  KALDORIX4Globals& operator*() const { return *operator->(); }
  operator KALDORIX4Globals*() const { return operator->(); }

 private:
  void check() const {
    if (hostKnown_ && !pthread_equal(pthread_self(), host_)) [[unlikely]]
      usedOffHostThread();
  }
  [[noreturn, gnu::cold]] static void usedOffHostThread();

  KALDORIX4Globals* record_ = nullptr;
  pthread_t host_{};
  bool hostKnown_ = false;
};
extern HostThreadGlobals g;
#else
extern KALDORIX4Globals* g;
#endif

// Each live effect's working record, in block order; set and cleared with pgParams.
extern _3DTFilterParams* g3DTGpp;
extern BorderPGParams* gBorGpp;
extern CirclePGParams* gCirGpp;
extern CutoutPGParams* gCutGpp;
extern EmbossPGParams* gEmbGpp;
extern ExplosionPGParams* gExpGpp;
extern FramePGParams* gFraGpp;
extern GalaxyPGParams* gGalGpp;
extern GenerationPGParams* gGenGpp;
extern MetaBrushPGParams* gMbrGpp;
extern NeonPGParams* gNeoGpp;
extern ReflectionsPGParams* gRefGpp;
extern ShadowPGParams* gShaGpp;
extern TilingPGParams* gTilGpp;
extern TrailPGParams* gTraGpp;

// Each distortion tool's record, set by its controller while the tool is
// selected and null otherwise.
extern WarpToolParams* gWpTpp;
extern WaveToolParams* gWvTpp;
extern LensToolParams* gLnTpp;
extern CraftToolParams* gCfTpp;
extern RoughToolParams* gRhTpp;
extern BroomToolParams* gBmTpp;

// Flag: the 3D rotate tool's mouse-down found a selected live 3D path.
extern uint8_t gSelected3DPathPG_f;
// Flag set around the cursor refresh that follows a tool mouse event.
extern uint8_t gDragging_f;
