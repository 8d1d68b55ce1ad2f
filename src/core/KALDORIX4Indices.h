// The small index types by which every subsystem names a live effect, a
// parameter record, a tool, an effect filter, an action, a panel refresh and a
// flyout item, with their tables.
#pragma once
#include <cstdint>

// A live effect as the user meets it (menus, panel, class handles, help).
enum PGTitleIndex : int16_t {
  kPGNone = -1,
  kPG3DPath = 0,
  kPGBorder,
  kPGCircle,
  kPGCutout,
  kPGEmboss,
  kPGExplosion,
  kPGFrame,
  kPGGalaxy,
  kPGGeneration,
  kPGNeon,
  kPGReflections,
  kPGShadow,
  kPGSymbolPath,
  kPGTiling,
  kPGTrail,
};
constexpr int kPGCount = 15;

// The tools; 3 and 7 are the empty last slots of the first two toolsets.
enum ToolIndex : int16_t {
  kToolNone = -1,
  kToolWarp = 0,
  kToolWave = 1,
  kToolLens = 2,
  kToolCraft = 4,
  kToolRough = 5,
  kToolBroom = 6,
  kTool3DRotate = 8,
};
constexpr int kToolSlotCount = 9;
constexpr int kDistortionToolCount = 6;

enum EffectIndex : int16_t {
  kEffectFractalize = 0,
  kEffectWarp,
  kEffectWave,
  kEffectLens,
};
constexpr int kEffectCount = 4;

// User data of a recorded action: PGTitleIndex + 1 for the eleven effects that
// record; 0 and 1 name no action.
enum ActionCode : int16_t {
  kActionBorder = 2,
  kActionCircle,
  kActionCutout,
  kActionEmboss,
  kActionExplosion,
  kActionFrame,
  kActionGalaxy,
  kActionGeneration,
  kActionNeon,
  kActionReflections,
  kActionShadow,
};
constexpr int kActionCodeCount = 13;

// Why a view controller is asked to reload its controls.
enum SendParamsReason : int32_t {
  kSendFirstShow = 1,
  kSendPresetFromMenu = 2,
  kSendPresetFromWindow = 4,
  kSendSelectedObject = 8,
  kSendDocumentChanged = 16,
  kSendToolDrag = 64,
};

enum FlyoutItemID : int32_t {
  kFlyoutDefaultSettings = 1,
  kFlyoutSeparator1 = 2,
  kFlyoutEdit = 3,
  kFlyoutSeparator2 = 4,
  kFlyoutSeparator3 = 5,
  kFlyoutAbout = 6,
  kFlyoutFirstUserPreset = 7,
};

enum PresetPopupItem : int32_t {
  kPopupDefaultSettings = 0,
  kPopupSeparator1 = 1,
  kPopupEdit = 2,
  kPopupSeparator2 = 3,
  kPopupFirstUserPreset = 4,
};

// Panel titles and menu texts of the live effects, by PGTitleIndex.
extern const char* const pgTitle[kPGCount];
// The plug-in's menu items: the live effects by PGTitleIndex, then "Show Panel",
// a separator and "Help".
constexpr int kMenuItemCount = 18;
constexpr int kShowPanelMenuItem = 15;
constexpr int kHelpMenuItem = 17;
extern const char* const KALDORIX4MenuItemStr[kMenuItemCount];
// Block index (the order of the parameter records) of each PGTitleIndex.
extern const int16_t pgBlockIndex[kPGCount];
// Help row of each PGTitleIndex.
extern const int16_t PGHelpIndex[kPGCount];
// Block name (the record type's name) of each parameter record, in block order.
extern const char* const pgRecordBlockName[kPGCount];

// Tools, by toolset: three toolsets of four, four and two slots.
extern const char* const toolTitle1[4];
extern const char* const toolTitle2[4];
extern const char* const toolTitle3[2];
// The title of a ToolIndex from the three tables; empty outside 0..8.
const char* toolTitle(int16_t tool);
extern const int16_t toolIconResID1[4];
extern const int16_t toolIconResID2[4];
extern const int16_t toolIconResID3[2];
extern const int16_t toolDarkIconResID1[4];
extern const int16_t toolDarkIconResID2[4];
extern const int16_t toolDarkIconResID3[2];
// Help row of each ToolIndex; -1 for the empty slots and the 3D rotate tool.
extern const int16_t toolHelpIndex[kToolSlotCount];

// Four texts per effect filter: menu category, live-effect name, menu text, title.
extern const char* const effectMenuStr[kEffectCount][4];
