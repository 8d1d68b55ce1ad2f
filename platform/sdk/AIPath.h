// The segments of a path (and of the path-like kinds). Counts and indices are
// 16-bit: a path holds at most 32767 segments.
#pragma once
#include "AITypes.h"

#define kAIPathSuite "AI Path Suite"

enum AIPathSegmentSelection : int16_t {
  kSegmentNotSelected = 0,
  kSegmentPointSelected = 1,  // the anchor, and with it the whole segment
  kSegmentInSelected = 2,
  kSegmentOutSelected = 3,
  kSegmentInAndOutSelected = 4,
};

struct AIPathSuite {
  AIErr (*GetPathSegmentCount)(AIArtHandle path, int16_t* count) KX_NODISCARD;
  // Shortens the path, or lengthens it with copies of its last segment (a
  // zero segment when it is empty).
  AIErr (*SetPathSegmentCount)(AIArtHandle path, int16_t count) KX_NODISCARD;
  AIErr (*GetPathSegments)(AIArtHandle path, int16_t start, int16_t count, AIPathSegment* segments) KX_NODISCARD;
  // Writes count segments from start; writing past the end lengthens the path.
  // start may be at most the current count.
  AIErr (*SetPathSegments)(AIArtHandle path, int16_t start, int16_t count, const AIPathSegment* segments) KX_NODISCARD;
  // Inserts count segments after the segment at index after (-1: at the start).
  AIErr (*InsertPathSegments)(AIArtHandle path, int16_t after, int16_t count, const AIPathSegment* segments) KX_NODISCARD;
  AIErr (*DeletePathSegments)(AIArtHandle path, int16_t start, int16_t count) KX_NODISCARD;
  AIErr (*GetPathClosed)(AIArtHandle path, AIBoolean* closed) KX_NODISCARD;
  AIErr (*SetPathClosed)(AIArtHandle path, AIBoolean closed) KX_NODISCARD;
  AIErr (*GetPathSegmentSelected)(AIArtHandle path, int16_t index, int16_t* selected) KX_NODISCARD;
  // A path is selected while any of its segments is.
  AIErr (*SetPathSegmentSelected)(AIArtHandle path, int16_t index, int16_t selected) KX_NODISCARD;
  // The arc length of the whole path (its closing segment included when it is
  // closed), within flatness (> 0) of the true length; 0 for fewer than two
  // anchors.
  AIErr (*GetPathLength)(AIArtHandle path, AIReal* length, AIReal flatness) KX_NODISCARD;
};
