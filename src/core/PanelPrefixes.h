// The three shared panels' identifiers, which are also the prefixes of their
// one preference: the screen location under kPanelLocationKey.
#pragma once

inline constexpr const char* kToolPanelPrefix = "__TvLm_KALDORIX4Tool_v46_PrefsPrefix__";
inline constexpr const char* kPGPanelPrefix = "__TvLm_KALDORIX4PG_v46_PrefsPrefix__";
inline constexpr const char* kHelpPanelPrefix = "__TvLm_KALDORIX4Help_v46_PrefsPrefix__";
inline constexpr const char* kPanelLocationKey = "Location";
