/*
 * Reads and writes the Fractalize record key by key in a live effect's dictionary. Reading does
 * not stop at a failure: it fills what it can, holds the record to its ranges and then answers the
 * first real error. A dictionary without "uneven_f" is taken as the older form, which derives that
 * switch from the amount and may show an alert. Writing stops at the first error.
 */
#include "FractalizeDictionary.h"

#include "EffectDictionary.h"
#include "FractalFilterParams.h"
#include "FractalizeLimits.h"
#include "framework/Suites.h"

unsigned char gOutputFractalizeCompatibleAlert_f = 0;

namespace {

constexpr char kCompatibleAlert[] =
    "The object created with previous \xE2\x80\x9CKALDORIX4: Fractalize Effect\xE2\x80\x9D including 'Distortion' "
    "setting, KALDORIX 5 cannot reproduce its size to the original. \nPlease refer help file about the new "
    "specification.";

// Reads that go on past a missing key and keep the first failure of another kind.
struct Reader {
  AIDictionaryRef d;
  AIErr err = kNoErr;

  // Later errors never replace the first one, and a missing key is not recorded at all.
  void keep(AIErr e) {
    if (err == kNoErr) err = unlessMissing(e);
  }
  uint8_t readSwitch(const char* key) {
    ASBoolean value = false;
    const AIErr e = sAIDictionary->GetBooleanEntry(d, key, &value);
    keep(e);
    // A missing key and a failed read both give 0; only the kept error tells them apart.
    return e == kNoErr && value ? 1 : 0;
  }
  void readReal(const char* key, AIReal& field) { keep(sAIDictionary->GetRealEntry(d, key, &field)); }
  void readInteger(const char* key, int32_t& field) { keep(sAIDictionary->GetIntegerEntry(d, key, &field)); }
};

}  // namespace

AIErr readFractalDictionary(AIDictionaryRef d, FractalFilterParams& r) {
  Reader in{d};
  in.readInteger("generator", r.generator);
  r.reverseH = in.readSwitch("reverseH");
  r.reverseV = in.readSwitch("reverseV");
  in.readReal("genHeight", r.genHeight);
  in.readInteger("level", r.level);
  in.readReal("density", r.density);
  in.readReal("uneven", r.uneven);
  in.readInteger("unevenUnit", r.unevenUnit);
  // The stored unit is read only so that a failing read is noticed; its value is dropped and the
  // record always ends up in percent.
  r.unevenUnit = 0;
  bool current = false;
  // Looked up separately because readSwitch answers 0 both for a missing key and for a switch that
  // is off.
  in.keep(findEffectKey(d, "uneven_f", &current));
  if (current) {
    r.uneven_f = in.readSwitch("uneven_f");
  } else if (in.err == kNoErr) {
    // Reached only while no read has failed, so a broken dictionary is not mistaken for an older
    // one. An amount of 8 turns the switch on, 0 leaves it off.
    r.uneven_f = r.uneven != 0;
    if (!gOutputFractalizeCompatibleAlert_f) {
      const AIErr shown = sAIUser->MessageAlert(kCompatibleAlert);
      in.keep(shown);
      if (!shown) gOutputFractalizeCompatibleAlert_f = 1;
    }
  }
  r.unevenGen_f = in.readSwitch("unevenGen_f");
  r.constantSize = in.readSwitch("constantSize");
  // An instance without the gap keys has no gaps, whatever the record held before.
  r.gapSpaceRatio = 0;
  r.shiftGapRatio = 0;
  in.readReal("gapSpaceRatio", r.gapSpaceRatio);
  in.readReal("shiftGapRatio", r.shiftGapRatio);
  holdFractalToRanges(r);
  // The record has been changed even when an error is answered, so a caller must not take it as
  // the instance's settings then.
  return in.err;
}

// Keys written before a failure stay in the dictionary. The names must match those in
// readFractalDictionary, where a misspelt one would pass as missing.
AIErr writeFractalDictionary(AIDictionaryRef d, const FractalFilterParams& r) {
  if (AIErr err = sAIDictionary->SetIntegerEntry(d, "generator", r.generator)) return err;
  if (AIErr err = sAIDictionary->SetBooleanEntry(d, "reverseH", r.reverseH)) return err;
  if (AIErr err = sAIDictionary->SetBooleanEntry(d, "reverseV", r.reverseV)) return err;
  if (AIErr err = sAIDictionary->SetRealEntry(d, "genHeight", r.genHeight)) return err;
  if (AIErr err = sAIDictionary->SetIntegerEntry(d, "level", r.level)) return err;
  if (AIErr err = sAIDictionary->SetRealEntry(d, "density", r.density)) return err;
  if (AIErr err = sAIDictionary->SetBooleanEntry(d, "uneven_f", r.uneven_f)) return err;
  if (AIErr err = sAIDictionary->SetRealEntry(d, "uneven", r.uneven)) return err;
  if (AIErr err = sAIDictionary->SetBooleanEntry(d, "unevenGen_f", r.unevenGen_f)) return err;
  if (AIErr err = sAIDictionary->SetIntegerEntry(d, "unevenUnit", r.unevenUnit)) return err;
  if (AIErr err = sAIDictionary->SetBooleanEntry(d, "constantSize", r.constantSize)) return err;
  if (AIErr err = sAIDictionary->SetRealEntry(d, "gapSpaceRatio", r.gapSpaceRatio)) return err;
  return sAIDictionary->SetRealEntry(d, "shiftGapRatio", r.shiftGapRatio);
}
