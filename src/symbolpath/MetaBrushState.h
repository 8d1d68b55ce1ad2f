// The symbol path engine's working state, shared by the arrangement, the
// per-copy variation and the copy transform. Host main thread only; the
// regeneration resets it per object and per path.
#pragma once
#include <cstdint>

#include "AITypes.h"

inline constexpr int kMaxSymbols_Mbr = 16;
inline constexpr int kRandomSlots_Mbr = 20;
// Smoothing slots of the random values, one per use.
enum RandomSlot_Mbr : int16_t {
  kSlotSizeH = 0,
  kSlotSizeV = 1,
  kSlotRotate = 2,
  kSlotOffsetH = 3,
  kSlotOffsetV = 4,
  kSlotShearH = 5,
  kSlotShearV = 6,
  kSlotCyan = 7,    // to 10 black
  kSlotRed = 11,    // to 13 blue
  kSlotGray = 14,
  kSlotObject = 15,
  kSlotAnchorH = 16,
  kSlotAnchorV = 17,
};

// Measured symbols: width (h) and height (v), and the centre of the bounds.
extern AIRealPoint gBound_Mbr[kMaxSymbols_Mbr];
extern AIRealPoint gOrgPoint_Mbr[kMaxSymbols_Mbr];
extern int16_t gDupObjCountMax_Mbr;
extern int16_t gDupObjIndex_Mbr[kMaxSymbols_Mbr];
// The mean symbol width times the base scale: the one spacing of constantSpace_f.
extern double gConstSpace_Mbr;
// The walk: direction at the last measured copy, the path's stroke width (0
// unstroked), copies placed on the current path.
extern double gSegTanAngle_Mbr;
extern double gStrokeWidthMax_Mbr;
extern int32_t gDupSum_Mbr;
// Variation: smoothing slots, the alternation flag, the symbol cycle counter.
extern double gSvRandomNum_Mbr[kRandomSlots_Mbr];
extern uint8_t gFlop_Mbr;
extern int16_t gDupObjectCounter_Mbr;
// Fading of the current path: level and step per copy.
extern double gFade_Mbr;
extern double gFadeDecrement_Mbr;
// The scale of the copy being made.
extern AIRealPoint gCurrentScale_Mbr;
// The arrangement: the part of a spacing still to walk into the next
// segment, the symbol of the copy being handled, the direction kept from the
// object's first copy, the last copy placed and the topmost one so far.
extern double gLeftGap;
extern int16_t gObjectIndex_Mbr;
extern double gFirstAngle_Mbr;
extern AIArtHandle gPrvPath_Mbr;
extern AIArtHandle gUpperPath_Mbr;

// Every random number of the engine, in [0, 1): the host's generator, or what
// a test puts in its place.
extern double (*gRandomSource_Mbr)();
double hostRandom_Mbr();

void clearRandomSlots_Mbr();
