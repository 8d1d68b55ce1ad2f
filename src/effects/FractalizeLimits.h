// The ranges the Fractalize setters hold values to; values read from a preset
// block or an instance's dictionary are held to them too.
#pragma once
#include "tools/common/ToolRecordLimits.h"

inline constexpr int32_t kFractalGeneratorCount = 14;
inline constexpr IntRange kFractalLevelRange = {1, 14};
inline constexpr RealRange kFractalGenHeightRange = {-4000, 4000};  // percent
inline constexpr RealRange kFractalDensityRange = {0, 144};         // pieces per inch
inline constexpr RealRange kFractalUnevenRange = {0, 4000};         // percent
inline constexpr RealRange kFractalGapRange = {0, 100};             // percent
inline constexpr int32_t kFractalUnevenUnitCount = 2;

struct FractalFilterParams;

// Clamps every value to its range; a generator or unit outside its table takes
// the first entry, a real that is not finite takes the built-in default.
void holdFractalToRanges(FractalFilterParams& record);
// The built-in defaults over every field but the header and the generator.
void setFractalDefaults(FractalFilterParams& record);
