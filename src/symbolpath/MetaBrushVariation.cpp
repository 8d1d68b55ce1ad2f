/*
 * Works out the values that make one copy differ from the next. storeArrangedSymbolInfo takes a
 * table entry whose symbolIndex is already set and fills its scale, then the rest;
 * getDupObjectIndex and nextObjectCount deal with the choice of symbol. A varied item follows a
 * source (constant, stroke width, path direction or cycle), shaped by its Rnd, Turn and Rvrs
 * flags. gMbrGpp must be set beforehand, and the random slots, gFlop_Mbr and gDupSum_Mbr carry
 * state from copy to copy.
 */
#include "MetaBrushVariation.h"

#include <algorithm>
#include <cmath>

#include "MetaBrushPGParams.h"
#include "MetaBrushState.h"
#include "core/Angles.h"
#include "core/KALDORIX4Globals.h"
#include "core/NumberUtils.h"

namespace {

constexpr double kNonZeroScale = 0.0001;

struct Flags {
  bool rnd, turn, rvrs;
};

Flags flagsOf(int item) {
  const uint8_t* f = gMbrGpp->commonYuragi_f;
  return {f[kVaryRnd * kSymbolItemCount + item] != 0, f[kVaryTurn * kSymbolItemCount + item] != 0,
          f[kVaryRvrs * kSymbolItemCount + item] != 0};
}

// A stroke-width source without a measured width counts as constant.
int sourceOf(int item, double w) {
  const int s = gMbrGpp->commonYuragi_select[item];
  return w < 0 && s == kSourceStrokeWidth ? kSourceConstant : s;
}

// One draw, smoothed with the slot's last value by randRatio.
double smoothed(int slot, bool signedRange) {
  // Drawn before randRatio is looked at, so a ratio of 0 uses up a number too and later draws stay
  // in step. With a ratio of 0.25, an unsigned draw of 0.4 and a last value of 0.8, the result is
  // 0.1 + 0.6 = 0.7.
  const double u = gRandomSource_Mbr();
  const double r = gMbrGpp->randRatio;
  if (r == 0) return 0;
  double f = signedRange ? 2 * u - 1 : u;
  if (r != 1) {
    f = f * r + (1 - r) * gSvRandomNum_Mbr[slot];
    gSvRandomNum_Mbr[slot] = f;
  }
  return f;
}

// The path's direction against the reference, folded into 0..pi/2.
double directionOffAxis() {
  // A direction of 170 degrees against -100 gives 270, corrected to -90 and folded to 90; 150
  // against 0 folds to 30.
  double d = gSegTanAngle_Mbr - gMbrGpp->shiftAngle;
  if (d > kPi) d -= 2 * kPi;
  if (d < -kPi) d += 2 * kPi;
  const double a = std::fabs(d);
  return a > kPi / 2 ? kPi - a : a;
}

// The factor of the stroke-width, direction and cycle sources.
double sourceFactor(int s, Flags f, double w) {
  const double m = gStrokeWidthMax_Mbr;
  const int32_t cycle = gMbrGpp->cycleCount;
  double x = 0;
  switch (s) {
    case kSourceStrokeWidth:
      x = m == 0 ? 1 : f.turn ? w / m : 2 * w / m - 1;
      return f.rvrs ? -x : x;
    // Turn selects the range 0..1, otherwise it is -1..1: at 45 degrees off the reference x is 0.5
    // with Turn and 0 without.
    case kSourceDirection:
      if (f.turn) {
        x = directionOffAxis() / (kPi / 2);
        return f.rvrs ? 1 - x : x;
      }
      x = directionOffAxis() / (kPi / 4) - 1;
      return f.rvrs ? -x : x;
    default: {
      // With a cycle of 5 and 7 copies placed, q is 2: 2 / 4 = 0.5 with Turn, 2 / 2 - 1 = 0
      // without. Cycles of 0 or 1 have no steps to divide by and give 1 before Rvrs.
      const double q = cycle > 0 ? double(gDupSum_Mbr % cycle) : 0;
      if (f.turn) {
        x = cycle > 1 ? std::min(q / (cycle - 1), 1.0) : 1;
        return f.rvrs ? 1 - x : x;
      }
      x = cycle > 1 ? std::clamp(q / ((cycle - 1) / 2.0) - 1, -1.0, 1.0) : 1;
      return f.rvrs ? -x : x;
    }
  }
}

// The value of an item with range r before alternation; the slot draws once.
double drawnValue(int s, Flags f, double x, double range, int slot) {
  if (s == kSourceConstant) {
    const double v = smoothed(slot, f.turn);
    const double value = f.rnd ? range * v : range;
    return f.rvrs ? -value : value;
  }
  // Drawn even when Rnd is off, which keeps the number of draws the same for either setting. Rvrs
  // is already part of x.
  const double v = smoothed(slot, false);
  return f.rnd ? x * range * v : x * range;
}

double itemValue(int item, double range, int slot, double w) {
  const int s = sourceOf(item, w);
  const Flags f = flagsOf(item);
  return drawnValue(s, f, s == kSourceConstant ? 0 : sourceFactor(s, f, w), range, slot);
}

// Items other than the sizes alternate on copies 1, 3, 5, ...
double alternated(int item, double value) { return flagsOf(item).turn && gFlop_Mbr ? -value : value; }

// A distortion amplitude: no draw, no Rnd.
double undrawnValue(int item, double range, double w) {
  const int s = sourceOf(item, w);
  const Flags f = flagsOf(item);
  const double value = s == kSourceConstant ? (f.rvrs ? -range : range) : sourceFactor(s, f, w) * range;
  return alternated(item, value);
}

double sizeFactor(int item, double range, int slot, double w, double current) {
  const double value = itemValue(item, range, slot, w);
  if (flagsOf(item).turn && gFlop_Mbr) return -value;
  // A negative scale takes the value with its sign turned, so both move the same way: 0.5 takes a
  // scale of 1 to 1.5 and a scale of -1 to -0.5.
  return current < 0 ? -value : value;
}

double ratio(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace

double realRnd_11(short slot) { return smoothed(slot, true); }

void nextObjectCount(unsigned char reset, short* counter) {
  const short n = gDupObjCountMax_Mbr;
  // With three symbols the counter runs 0, 1, 2, 0, and with Rvrs 2, 1, 0, 2.
  if (!flagsOf(kItemObject).rvrs) {
    *counter = reset || *counter + 1 >= n ? 0 : short(*counter + 1);
    return;
  }
  *counter = reset || *counter <= 0 ? short(n - 1) : short(*counter - 1);
}

short getDupObjectIndex(short* counter, double w) {
  const int s = sourceOf(kItemObject, w);
  const Flags f = flagsOf(kItemObject);
  const int n = gDupObjCountMax_Mbr;
  const double widest = gStrokeWidthMax_Mbr;
  long index = 0;
  if (s == kSourceConstant) {
    index = f.rnd ? std::min(long(smoothed(kSlotObject, false) * n), long(n - 1)) : *counter;
  } else if (s == kSourceCycle) {
    const int32_t cycle = gMbrGpp->cycleCount;
    // With a cycle of 6 and three symbols, 4 copies placed give 4 * 3 / 6 = 2, the third symbol,
    // or the first with Rvrs.
    double m = cycle > 0 ? double(gDupSum_Mbr % cycle) * n / cycle : 0;
    if (f.rnd) m *= smoothed(kSlotObject, false);
    index = long(m);
    if (f.rvrs) index = n - 1 - index;
  } else {
    double m = 0;
    if (s == kSourceStrokeWidth) {
      const double x = widest == 0 ? 0 : f.turn ? w / widest : 2 * w / widest - 1;
      m = x > 1 ? 1 - 1 / x : 0;
    } else {
      m = directionOffAxis() / (kPi / 2);
    }
    if (f.rvrs) m = 1 - m;
    index = f.rnd ? std::min(long(m * n * smoothed(kSlotObject, false)), long(n - 1)) : std::lround(m * (n - 1));
  }
  *counter = short(index);
  if (index < 0 || index >= n) return -1;
  return gDupObjIndex_Mbr[index];
}

void setupSymbolScale(short symbol, double w, AIRealPoint* scale) {
  const MetaBrushPGParams& p = *gMbrGpp;
  double h = scale->h, v = scale->v;
  const double height = gBound_Mbr[symbol].v;
  // A symbol of no height cannot follow the stroke width.
  if (p.inStrokeWidth_f && w >= 0 && height != 0) {
    // Makes the copy as high as the stroke is wide, times the base scale: a width of 12 on a
    // symbol 48 high gives 0.25 at scale 1. This replaces the scale passed in.
    h = v = p.scale * std::max(w, double(p.baseWidth)) / height;
    changeNonZero(h, kNonZeroScale);
    changeNonZero(v, kNonZeroScale);
  }
  h *= 1 + sizeFactor(kItemSizeH, p.size.h, kSlotSizeH, w, h);
  changeNonZero(h, kNonZeroScale);
  // Computed even when sizeForm is 0 and the result goes unused, because it takes a random number.
  const double adjV = sizeFactor(kItemSizeV, p.size.v, kSlotSizeV, w, v);
  if (p.sizeForm == 0) {
    v = h;
  } else {
    v *= 1 + adjV;
    changeNonZero(v, kNonZeroScale);
  }
  scale->h = AIReal(h);
  scale->v = AIReal(v);
  // Turned over between the sizes and setupVariable, so within one copy the two see opposite
  // states; calling them in the other order would shift the alternation.
  gFlop_Mbr = !gFlop_Mbr;
}

void setupVariable(SymbolInfo_Mbr* info, double w) {
  const MetaBrushPGParams& p = *gMbrGpp;
  const double width = gBound_Mbr[info->symbolIndex].h, height = gBound_Mbr[info->symbolIndex].v;
  auto value = [&](int item, double range, int slot) { return alternated(item, itemValue(item, range, slot, w)); };
  info->rotate = AIReal(value(kItemRotate, p.rotate, kSlotRotate));
  info->offset.h = AIReal(width * value(kItemOffsetH, p.offset.h, kSlotOffsetH));
  info->offset.v = AIReal(height * value(kItemOffsetV, p.offset.v, kSlotOffsetV));
  info->shear.h = AIReal(value(kItemShearH, p.shear.h, kSlotShearH) * ratio(width, height));
  info->shear.v = AIReal(value(kItemShearV, p.shear.v, kSlotShearV) * ratio(height, width));
  // The amplitudes act before the copy is scaled; a zero scale divides nothing.
  const double unscale = p.scale != 1 && p.scale != 0 ? std::fabs(p.scale) : 1;
  // For a width of 40, a scale of 0.5 and a constant range of 0.1 this is 8, which scaling brings
  // back to 4, a tenth of the width.
  info->distort.h = AIReal(width / unscale * undrawnValue(kItemDistortH, p.distort.h, w));
  info->distort.v = AIReal(height / unscale * undrawnValue(kItemDistortV, p.distort.v, w));

  const int s = sourceOf(kItemColor, w);
  const Flags f = flagsOf(kItemColor);
  const double x = s == kSourceConstant ? 0 : sourceFactor(s, f, w);
  auto component = [&](double range, int slot) {
    return AIReal(alternated(kItemColor, drawnValue(s, f, x, range, slot)));
  };
  // All eight colour values are drawn whatever colours the copy has, so the sequence of draws does
  // not depend on the art.
  for (int c = 0; c < 4; ++c) info->fourColor[c] = component(p.rndFourColor[c], kSlotCyan + c);
  for (int c = 0; c < 3; ++c) info->threeColor[c] = component(p.rndThreeColor[c], kSlotRed + c);
  info->grayColor = component(p.rndGrayColor, kSlotGray);
}

void storeArrangedSymbolInfo(SymbolInfo_Mbr* table, int k, double w) {
  AIRealPoint scale = {gMbrGpp->scale, gMbrGpp->scale};
  setupSymbolScale(table[k].symbolIndex, w, &scale);
  table[k].scale = scale;
  setupVariable(&table[k], w);
}
