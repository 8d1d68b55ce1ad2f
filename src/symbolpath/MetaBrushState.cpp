/*
 * Defines the symbol path engine's shared globals with their starting values: unit scale, full
 * fade and the alternation flag set.
 */
#include "MetaBrushState.h"

#include <algorithm>

#include "framework/Suites.h"

AIRealPoint gBound_Mbr[kMaxSymbols_Mbr];
AIRealPoint gOrgPoint_Mbr[kMaxSymbols_Mbr];
int16_t gDupObjCountMax_Mbr = 0;
int16_t gDupObjIndex_Mbr[kMaxSymbols_Mbr];
double gConstSpace_Mbr = 0;
double gSegTanAngle_Mbr = 0;
double gStrokeWidthMax_Mbr = 0;
int32_t gDupSum_Mbr = 0;
double gSvRandomNum_Mbr[kRandomSlots_Mbr];
uint8_t gFlop_Mbr = 1;
int16_t gDupObjectCounter_Mbr = 0;
double gFade_Mbr = 1;
double gFadeDecrement_Mbr = 0;
AIRealPoint gCurrentScale_Mbr = {1, 1};
double gLeftGap = 0;
int16_t gObjectIndex_Mbr = 0;
double gFirstAngle_Mbr = 0;
AIArtHandle gPrvPath_Mbr = nullptr;
AIArtHandle gUpperPath_Mbr = nullptr;

// sAIRandom is read at each call, so gRandomSource_Mbr can be bound to this function at static
// initialisation, without the suite.
double hostRandom_Mbr() { return sAIRandom->FloatRnd(); }
double (*gRandomSource_Mbr)() = hostRandom_Mbr;

void clearRandomSlots_Mbr() { std::fill(std::begin(gSvRandomNum_Mbr), std::end(gSvRandomNum_Mbr), 0.0); }
