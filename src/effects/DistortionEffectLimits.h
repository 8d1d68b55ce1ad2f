// The ranges the Warp, Wave and Lens effect setters hold values to, in the
// records' units (fractions, radians, counts); the dialogs type percent and
// degrees. Values read from a preset block or an instance's dictionary are held
// to them too, and a kind, orientation or lens style outside its table takes
// the field's default.
#pragma once
#include <cstdint>

#include "core/Angles.h"
#include "core/PanelRanges.h"
#include "tools/common/ToolRecordLimits.h"
#include "tools/lens/LensToolParams.h"
#include "tools/warp/WarpToolParams.h"

struct WarpEffectParams;
struct WaveEffectParams;
struct LensEffectParams;

inline constexpr int32_t kEffectOrientationCount = 2;  // 0 vertical, 1 horizontal
inline constexpr RealRange kEffectRatioRange = {-40, 40};  // bend and centre: -4000..4000 %
inline constexpr RealRange kEffectCycleRange = {0, 4000};  // a count
inline constexpr RealRange kLensLupeRange = {1, 40};       // 100..4000 %
inline constexpr RealRange kLensTwirlDegreesRange = {-4000, 4000};
inline constexpr RealRange kLensTwirlRange = {radiansFromDegrees(kLensTwirlDegreesRange.min),
                                              radiansFromDegrees(kLensTwirlDegreesRange.max)};
inline constexpr IntRange kLensTwirlCycleRange = {1, 4000};
inline constexpr RealRange kLensSizeRange = {0.01, 40};  // 1..4000 %
inline constexpr int32_t kLensStyleCount = 2;
// The margin, the fish-eye and the optical amounts keep the Lens and Warp
// tools' ranges: kMarginRatioRange, kFishEyeAmountRange, kOpticalAmountRange.

void holdToRanges(WarpEffectParams& record);
void holdToRanges(WaveEffectParams& record);
void holdToRanges(LensEffectParams& record);
