/*
 * Holds the per-kind tables of the live 3D path: titles, labels and units, defaults, and the
 * lowest and highest value accepted. Row n of a table belongs to kind n of _3DTKind, so a new or
 * moved kind has to change in all of them together. The columns of the default and limit tables
 * follow the value numbers of valueField_3DT, and the defaults add the two core ratios at the end.
 * A kind that may lie outside the range goes through kindIndex_3DT before it picks a row.
 */
#include "_3DTKindTables.h"

#include "_3DTFilterParams.h"

// The null after the twelve titles lets a reader walk the list without knowing its length.
const char* const _3DPathTitle[k3DKindCount + 1] = {
    "Simple Rotation", "Twist",       "Arc",           "Screw",  "Twirl",  "Wave (H/V)",      "Wave (Z)",
    "Wave (Radial)",   "Sphere",      "Torus (Donut)", "Spiral", "Cylinder / Cone", nullptr,
};

namespace {
constexpr _3DTUIItem kNone = {"", ""};
}  // namespace

// A value without a label here has 0 as both its limits below, so holding it to them gives 0.
const _3DTUIRow _3DTUIItems[k3DKindCount] = {
    {{kNone, kNone, kNone, kNone}, 0},
    {{{"Angle:", "°"}, kNone, kNone, kNone}, 1},
    {{{"Central Angle:", "°"}, {"Radius Increase:", "%/360°"}, kNone, kNone}, 1},
    {{{"Central Angle:", "°"}, {"Radius Increase:", "%/360°"}, {"Z Increase:", "%/360°"}, {"Twist:", "°"}}, 1},
    {{{"Angle:", "°"}, {"Cycle:", ""}, kNone, kNone}, 1},
    {{{"Amplitude H:", "%"}, {"Cycle H:", ""}, {"Amplitude V:", "%"}, {"Cycle V:", ""}}, 1},
    {{{"Amplitude H:", "%"}, {"Cycle H:", ""}, {"Amplitude V:", "%"}, {"Cycle V:", ""}}, 1},
    {{{"Amplitude:", "%"}, {"Cycle:", ""}, {"Phase:", "°"}, kNone}, 1},
    {{{"Central Angle:", "°"}, {"North Latitude:", "°"}, {"South Latitude:", "°"}, {"Height:", "%"}}, 1},
    {{{"Central Angle1:", "°"}, {"Central Angle2:", "°"}, {"Shift Angle:", "°"}, {"Height:", "%"}}, 1},
    {{{"Central Angle1:", "°"}, {"Central Angle2:", "°"}, {"Shift Angle:", "°"}, {"Z Increase:", "%"}}, 1},
    {{{"Central Angle:", "°"}, {"Height:", "%"}, kNone, kNone}, 1},
};

// clang-format off
const double _3DDefaultValue[k3DKindCount][k3DValueCount + 2] = {
    {0,   0,   0,   0,   -70, 0, 0, 0,   0,   0,  35, 0.5,  -0.5},
    {180, 0,   0,   0,   0,   0, 0, 0,   0,   0,  10, 0,    0},
    {120, 0,   0,   0,   0,   0, 0, 0,   0,   0,  10, 0,    -1.5},
    {720, 0,   100, 0,   0,   0, 0, 30,  0,   0,  10, 0,    1},
    {60,  1,   0,   0,   0,   0, 0, 0,   0,   0,  10, 0,    0},
    {20,  1,   20,  1,   0,   0, 0, 0,   0,   0,  10, 0,    0},
    {20,  1,   20,  1,   0,   0, 0, 0,   0,   0,  10, 0,    0},
    {20,  1,   0,   0,   0,   0, 0, 0,   0,   0,  10, 0,    0},
    {360, 90,  90,  100, 0,   0, 0, 15,  0,   0,  10, 0,    2},
    {360, 360, 0,   100, 0,   0, 0, 45,  0,   0,  10, 0.05, 2},
    {720, 360, 0,   200, 0,   0, 0, -45, 90,  45, 10, 0.1,  1},
    {360, 100, 0,   0,   90,  0, 0, 0,   -45, 0,  10, 0,    0.5},
};

// The rotations and the perspective are alike for every kind.
#define KX_3D_COMMON_MIN -360, -360, -360, -360, -360, -360, 0
// Seven columns, x0Rot to perspective; with a kind's own four they make the eleven of
// k3DValueCount.
#define KX_3D_COMMON_MAX 360, 360, 360, 360, 360, 360, 100

// Twirl's cycle starts at 1, not 0: an entry of 0.5 for value number 1 is raised to 1.
const double _3DValueMin[k3DKindCount][k3DValueCount] = {
    {0,      0,      0,      0,      KX_3D_COMMON_MIN},
    {-36000, 0,      0,      0,      KX_3D_COMMON_MIN},
    {-36000, -4000,  0,      0,      KX_3D_COMMON_MIN},
    {-36000, -4000,  -4000,  -36000, KX_3D_COMMON_MIN},
    {-36000, 1,      0,      0,      KX_3D_COMMON_MIN},
    {-4000,  0,      -4000,  0,      KX_3D_COMMON_MIN},
    {-4000,  0,      -4000,  0,      KX_3D_COMMON_MIN},
    {-4000,  0,      -36000, 0,      KX_3D_COMMON_MIN},
    {0,      -36000, -36000, -4000,  KX_3D_COMMON_MIN},
    {-36000, -36000, -180,   -4000,  KX_3D_COMMON_MIN},
    {-36000, -36000, -180,   -4000,  KX_3D_COMMON_MIN},
    {-36000, -4000,  0,      0,      KX_3D_COMMON_MIN},
};

// No entry may be below its partner in _3DValueMin, since std::clamp needs ordered limits. A Torus
// shift angle of 200 comes back as 180.
const double _3DValueMax[k3DKindCount][k3DValueCount] = {
    {0,     0,     0,     0,     KX_3D_COMMON_MAX},
    {36000, 0,     0,     0,     KX_3D_COMMON_MAX},
    {36000, 4000,  0,     0,     KX_3D_COMMON_MAX},
    {36000, 4000,  4000,  36000, KX_3D_COMMON_MAX},
    {36000, 4000,  0,     0,     KX_3D_COMMON_MAX},
    {4000,  4000,  4000,  4000,  KX_3D_COMMON_MAX},
    {4000,  4000,  4000,  4000,  KX_3D_COMMON_MAX},
    {4000,  4000,  36000, 0,     KX_3D_COMMON_MAX},
    {36000, 36000, 36000, 4000,  KX_3D_COMMON_MAX},
    {36000, 36000, 180,   4000,  KX_3D_COMMON_MAX},
    {36000, 36000, 180,   4000,  KX_3D_COMMON_MAX},
    {36000, 4000,  0,     0,     KX_3D_COMMON_MAX},
};
// clang-format on

#undef KX_3D_COMMON_MIN
#undef KX_3D_COMMON_MAX

// whatEffect is -1 until a kind is chosen, and that would read before the first row; -1 and 12
// both give 0, while 11 stays 11.
int16_t kindIndex_3DT(int16_t kind) { return kind >= 0 && kind < k3DKindCount ? kind : int16_t(k3DSimpleRotation); }
