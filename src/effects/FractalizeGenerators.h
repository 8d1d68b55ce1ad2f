// The fourteen Fractalize generators: small open paths kept as path text in the
// host's classic document notation, parsed into segments, then mirrored and
// stretched across their chord by the record.
#pragma once
#include <cstdint>

#include "AITypes.h"

struct FractalFilterParams;

struct FractalGeneratorEntry {
  const char* text;  // ends with "%%EOF"
  bool reversible;   // may be mirrored left to right
};

// In generator order (generator 1 is entry 0).
extern const FractalGeneratorEntry GART[14];

// With segments null, sets count to the anchors of the record's generator;
// otherwise fills count entries and applies reverseV, reverseH and genHeight.
// A generator outside 1..14 is taken as 1. Returns 0.
[[nodiscard]] AIErr getGeneratorSegs_FrF(const FractalFilterParams* record, AIPathSegment* segments, int16_t* count);
