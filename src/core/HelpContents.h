// The help pages: a help row names a page of the folder "KALDORIX5_Help_US"
// beside the plug-in, through two tables that the help panel and the effect
// dialogs share.
#pragma once
#include <cstdint>

inline constexpr const char* kHelpFolderName = "KALDORIX5_Help_US";
inline constexpr const char* kHelpPageExtension = "html";
inline constexpr int kHelpRowCount = 37;

// The pages' base names; a few entries are empty.
extern const char* const HelpTextFileName[41];
// The entry of HelpTextFileName for each row; the rows end at the first
// negative entry.
extern const int16_t ContentsIndex[kHelpRowCount + 2];

// The page of a help row, or null for a row outside the table.
const char* helpPageName(int row);
