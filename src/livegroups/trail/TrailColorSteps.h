// Trail's colour stepping: a paint is lightened by the start tint and blended,
// by the copy's tint ratio, toward its target lightened by the end tint. The
// targets and tints come from the working record.
#pragma once
#include "AIPathStyle.h"

// The lighten rule: gray and process inks times k, RGB channels toward 1 by
// 1 - k; 1 leaves the colour, 0 gives white.
void ReductGrayColor_Tra(AIColor& color, double k);
void ReductThreeColor_Tra(AIColor& color, double k);
void ReductFourColor_Tra(AIColor& color, double k);

// The family, one member per paint and model of the paint's colour, with the
// copy's tint ratio c. storedTarget keeps the stored target even in the
// other-paint mode (a gradient's stops). The stroke members take the other
// paint from unstepped, the style before the fill was stepped. Each changes
// style only when it completes; a spot colour's conversion error is answered.
[[nodiscard]] AIErr transFillGrayColor(AIPathStyle& style, bool storedTarget, double c);
[[nodiscard]] AIErr transFillThreeColor(AIPathStyle& style, bool storedTarget, double c);
[[nodiscard]] AIErr transFillFourColor(AIPathStyle& style, bool storedTarget, double c);
[[nodiscard]] AIErr transStrokeGrayColor(AIPathStyle& style, const AIPathStyle& unstepped, bool storedTarget, double c);
[[nodiscard]] AIErr transStrokeThreeColor(AIPathStyle& style, const AIPathStyle& unstepped, bool storedTarget, double c);
[[nodiscard]] AIErr transStrokeFourColor(AIPathStyle& style, const AIPathStyle& unstepped, bool storedTarget, double c);

// Steps a path's fill and then its stroke; a gradient paint gets a stepped
// gradient (an identical one already in the document is reused).
[[nodiscard]] AIErr stepPathColors(AIPathStyle& style, double c);
