// The live 3D path record's defaults and block text, for the twelve preset
// files and the live 3D paths alike.
#pragma once
#include "AITypes.h"
#include "_3DTFilterParams.h"

// The field of a value number: 0..3 common1..common4, 4..6 x0Rot..z0Rot,
// 7..9 xRot..zRot, 10 perspective (0..10 only).
AIReal* valueField_3DT(_3DTFilterParams& record, int number);
// Gives the record a kind (one outside 0..11 counts as Simple Rotation) and
// names that kind's preset file with it: the preset store writes and reads a
// 3D record only in the file of its kind.
void setKind_3DT(_3DTFilterParams* record, int16_t kind);
// Resets the record to a kind's built-in defaults; a kind outside 0..11 gets
// Twist's. The preset file name stays.
void initParms(_3DTFilterParams* record, short kind);
// From the "Last Setting" block of the record's preset file; without it the
// record takes the defaults of that file's kind and the file is made anew, and
// that answer is returned. Short of memory the record takes the defaults, the
// file is left as it is and the error answered.
[[nodiscard]] AIErr setupDefaultParms_3DTFilter(SPPluginRef plugin, _3DTFilterParams* record);
// Tags A and C..P; the header line carries the preset name only with withName.
void setPresetBlockData_3DTFilter(char* text, _3DTFilterParams* record, unsigned char withName);
// The "Default Setting" block (index -2) is not read: the record takes the
// defaults of its file's kind. Otherwise a missing tag leaves its field and
// every value read is held to the panel's ranges for the kind. A preset block
// keeps the kind of its file whatever its tag A says; a live object's text
// (index -3) gives its kind, a kind outside 0..11 becoming Simple Rotation,
// and the record's file becomes that kind's.
void getPresetBlockData_3DTFilter(char* text, _3DTFilterParams* record, short presetIndex);
