#include "FractalizeDictionary.h"

#include "FractalFilterParams.h"
#include "FractalizeLimits.h"
#include "framework/Suites.h"

unsigned char gOutputFractalizeCompatibleAlert_f = 0;

namespace {

constexpr char kCompatibleAlert[] =
    "The object created with previous \xE2\x80\x9CKALDORIX4: Fractalize Effect\xE2\x80\x9D including 'Distortion' "
    "setting, KALDORIX 5 cannot reproduce its size to the original. \nPlease see the help file on how Distortion "
    "works now.";

uint8_t readSwitch(AIDictionaryRef d, const char* key) {
  ASBoolean value = false;
  return sAIDictionary->GetBooleanEntry(d, key, &value) == kNoErr && value ? 1 : 0;
}

void readReal(AIDictionaryRef d, const char* key, AIReal& field) { sAIDictionary->GetRealEntry(d, key, &field); }
void readInteger(AIDictionaryRef d, const char* key, int32_t& field) {
  sAIDictionary->GetIntegerEntry(d, key, &field);
}

}  // namespace

void readFractalDictionary(AIDictionaryRef d, FractalFilterParams& r) {
  readInteger(d, "generator", r.generator);
  r.reverseH = readSwitch(d, "reverseH");
  r.reverseV = readSwitch(d, "reverseV");
  readReal(d, "genHeight", r.genHeight);
  readInteger(d, "level", r.level);
  readReal(d, "density", r.density);
  readReal(d, "uneven", r.uneven);
  readInteger(d, "unevenUnit", r.unevenUnit);
  r.unevenUnit = 0;
  if (sAIDictionary->IsKnown(d, "uneven_f")) {
    r.uneven_f = readSwitch(d, "uneven_f");
  } else {
    r.uneven_f = r.uneven != 0;
    if (!gOutputFractalizeCompatibleAlert_f) {
      sAIUser->MessageAlert(kCompatibleAlert);
      gOutputFractalizeCompatibleAlert_f = 1;
    }
  }
  r.unevenGen_f = readSwitch(d, "unevenGen_f");
  r.constantSize = readSwitch(d, "constantSize");
  r.gapSpaceRatio = 0;
  r.shiftGapRatio = 0;
  readReal(d, "gapSpaceRatio", r.gapSpaceRatio);
  readReal(d, "shiftGapRatio", r.shiftGapRatio);
  holdFractalToRanges(r);
}

void writeFractalDictionary(AIDictionaryRef d, const FractalFilterParams& r) {
  sAIDictionary->SetIntegerEntry(d, "generator", r.generator);
  sAIDictionary->SetBooleanEntry(d, "reverseH", r.reverseH);
  sAIDictionary->SetBooleanEntry(d, "reverseV", r.reverseV);
  sAIDictionary->SetRealEntry(d, "genHeight", r.genHeight);
  sAIDictionary->SetIntegerEntry(d, "level", r.level);
  sAIDictionary->SetRealEntry(d, "density", r.density);
  sAIDictionary->SetBooleanEntry(d, "uneven_f", r.uneven_f);
  sAIDictionary->SetRealEntry(d, "uneven", r.uneven);
  sAIDictionary->SetBooleanEntry(d, "unevenGen_f", r.unevenGen_f);
  sAIDictionary->SetIntegerEntry(d, "unevenUnit", r.unevenUnit);
  sAIDictionary->SetBooleanEntry(d, "constantSize", r.constantSize);
  sAIDictionary->SetRealEntry(d, "gapSpaceRatio", r.gapSpaceRatio);
  sAIDictionary->SetRealEntry(d, "shiftGapRatio", r.shiftGapRatio);
}
