/*
 * Constant tables turn a small index into a title, menu text, help row, icon id or record name.
 * Live effects come in two orders: pgTitle, PGHelpIndex and the menu follow PGTitleIndex, while
 * pgRecordBlockName follows block order, and pgBlockIndex leads from the first to the second.
 * Tools are split by toolset in their titles and icons, and toolTitle joins the three title tables
 * under one ToolIndex.
 */
#include "KALDORIX4Indices.h"

constexpr const char* pgTitle[kPGCount] = {
    "Live 3D Path",  "Live Border",     "Live Circle",     "Live Cutout", "Live Emboss",
    "Live Explosion", "Live Frame",     "Live Galaxy",     "Live Generation", "Live Neon",
    "Live Reflections", "Live Shadow",  "Live Symbol Path", "Live Tiling", "Live Trail",
};

const char* const KALDORIX4MenuItemStr[kMenuItemCount] = {
    pgTitle[0],  pgTitle[1],  pgTitle[2],  pgTitle[3],  pgTitle[4],  pgTitle[5],    pgTitle[6], pgTitle[7], pgTitle[8],
    pgTitle[9],  pgTitle[10], pgTitle[11], pgTitle[12], pgTitle[13], pgTitle[14], "Show Panel", "-",        "Help",
};

// The two orders differ from 9 to 12: Symbol Path, title 12, has block 9 (MetaBrushPGParams),
// which moves Neon, Reflections and Shadow from 9, 10, 11 to 10, 11, 12. An effect index must pass
// through here before it indexes pgRecordBlockName.
const int16_t pgBlockIndex[kPGCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 9, 13, 14};

const int16_t PGHelpIndex[kPGCount] = {11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

const char* const pgRecordBlockName[kPGCount] = {
    "_3DTFilterParams",  "BorderPGParams",    "CirclePGParams",      "CutoutPGParams", "EmbossPGParams",
    "ExplosionPGParams", "FramePGParams",     "GalaxyPGParams",      "GenerationPGParams", "MetaBrushPGParams",
    "NeonPGParams",      "ReflectionsPGParams", "ShadowPGParams",    "TilingPGParams", "TrailPGParams",
};

const char* const toolTitle1[4] = {"KALDORIX5: Warp Tool", "KALDORIX5: Wave Tool", "KALDORIX5: Lens Tool", ""};
const char* const toolTitle2[4] = {"KALDORIX5: Craft Tool", "KALDORIX5: Roughening Tool", "KALDORIX5: Broom Tool", ""};
const char* const toolTitle3[2] = {"KALDORIX5: Live3D Rotate Tool", ""};
// Tool 5 gives toolTitle2[1], the Roughening Tool, and 8 gives toolTitle3[0]; the empty slots 3
// and 7 give an empty string, not null.
const char* toolTitle(int16_t tool) {
  if (tool < 0 || tool > kTool3DRotate) return "";
  return tool < 4 ? toolTitle1[tool] : tool < 8 ? toolTitle2[tool - 4] : toolTitle3[tool - 8];
}

// Ids cannot be computed from the ToolIndex: tool 4 has 20003 but tool 8 has 20008. The empty
// slots hold 0.
const int16_t toolIconResID1[4] = {20000, 20001, 20002, 0};
const int16_t toolIconResID2[4] = {20003, 20004, 20005, 0};
const int16_t toolIconResID3[2] = {20008, 0};
const int16_t toolDarkIconResID1[4] = {21000, 21001, 21002, 0};
const int16_t toolDarkIconResID2[4] = {21003, 21004, 21005, 0};
const int16_t toolDarkIconResID3[2] = {21008, 0};
const int16_t toolHelpIndex[kToolSlotCount] = {4, 5, 6, -1, 7, 8, 9, -1, -1};

const char* const effectMenuStr[kEffectCount][4] = {
    {"KALDORIX5", "KALDORIX4", "Fractalize...", "KALDORIX5 Fractalize..."},
    {"KALDORIX5", "KALDORIX5_Warp", "Warp...", "KALDORIX5 Warp..."},
    {"KALDORIX5", "KALDORIX5_Wave", "Wave...", "KALDORIX5 Wave..."},
    {"KALDORIX5", "KALDORIX5_Lens", "Lens...", "KALDORIX5 Lens..."},
};
