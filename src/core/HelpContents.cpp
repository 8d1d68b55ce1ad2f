/*
 * Finds the base name of a help row's page in two steps: ContentsIndex turns the row into an entry
 * number, and HelpTextFileName holds the name at that entry.
 */
#include "HelpContents.h"

// ContentsIndex refers to these names by position, so a new one belongs at the end; anywhere else
// it would shift the pages after it.
const char* const HelpTextFileName[41] = {
    "tool_general",
    "tool_warp",
    "tool_wave",
    "tool_lens",
    "tool_craft",
    "tool_roughening",
    "tool_broom",
    "",
    "",
    "",
    "live_general",
    "",
    "live_neon",
    "live_border",
    "live_emboss",
    "live_cutout",
    "live_shadow",
    "live_trail",
    "live_circle",
    "live_tiling",
    "live_frame",
    "live_reflections",
    "live_generation",
    "live_explosion",
    "live_galaxy",
    "live_showpanel",
    "live_3DPath1",
    "live_3DPath2",
    "filter_fractalize",
    "effect_fractalize",
    "kaldorix5_presetmenu",
    "live_symbolpath",
    "effect_Lens",
    "effect_warp",
    "effect_wave",
    "effect_general",
    "index",
    "kaldorix5_features",
    "kaldorix5_conversion",
    "kaldorix5_faq",
    "kaldorix5_support",
};

// Row 0 holds 36, which is "index", and row 3 holds 0, which is "tool_general". The last row, 36,
// holds 40, "kaldorix5_support".
const int16_t ContentsIndex[kHelpRowCount + 2] = {
    36, 37, 38, 0,  1,  2,  3,  4,  5,  6,  10, 26, 27, 13, 18, 15, 14, 23, 20, 24,
    22, 12, 21, 16, 31, 19, 17, 25, 35, 29, 28, 32, 33, 34, 30, 39, 40, -1, -1,
};

const char* helpPageName(int row) {
  if (row < 0 || row >= kHelpRowCount || ContentsIndex[row] < 0) return nullptr;
  return HelpTextFileName[ContentsIndex[row]];
}
