// The Fractalize parameters in a live effect's dictionary: thirteen typed keys
// ("randSeed" is instance information, never a parameter).
#pragma once
#include "AIDictionary.h"

struct FractalFilterParams;

// The caller has found "generator". Missing switches are off; missing reals
// and integers keep the record's values; everything read is held to the
// setters' ranges. An instance of the previous generation (no "uneven_f")
// shows the compatibility alert once per run of the application (an alert the
// host cannot show is answered, and shown at the next read). A read that fails
// for another reason than a missing key is answered.
[[nodiscard]] AIErr readFractalDictionary(AIDictionaryRef dictionary, FractalFilterParams& record);
// The first error of the writes is answered.
[[nodiscard]] AIErr writeFractalDictionary(AIDictionaryRef dictionary, const FractalFilterParams& record);

// Cleared when the Fractalize controller is made.
extern unsigned char gOutputFractalizeCompatibleAlert_f;
