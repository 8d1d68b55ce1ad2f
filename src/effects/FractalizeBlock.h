// The Fractalize record's preset block and the filling of the working record
// from its preset file. A, C and F hold eight record bytes each as one unsigned
// 64-bit number, composed and split arithmetically so that every build writes
// the same text.
#pragma once
#include "AITypes.h"
#include "core/PresetIndex.h"

// From the "Last Setting" block of the record's preset file; without it the
// built-in defaults (the generator kept, or 1 when unset), a clock seed and a
// new preset file, whose answer is returned.
[[nodiscard]] AIErr setupDefaultParms_FractalFilter(SPPluginRef plugin, void* record);
// Tags A..O without J. K stores the seed of the current run (the globals'),
// not the record's old one.
void setPresetBlockData_FractalFilter(char* text, void* record);
// "Default Settings" (-2) parses nothing: the defaults, the generator kept and
// a clock seed. Otherwise a missing A..F keeps its field, a missing switch is
// off (N: on when E is not 0), a missing K takes a clock seed. Every value read
// is held to the setters' ranges.
void getPresetBlockData_FractalFilter(char* text, void* record, PresetIndex index);
