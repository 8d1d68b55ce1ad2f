// How many copies Border makes for a stroke width.
#pragma once
#include <cstdint>

// The automatic copy count of a stroke width for a step style (0 for the
// custom style and any other), held to what 32 bits hold.
int32_t autoStepCount(int32_t stepStyle, double width);
