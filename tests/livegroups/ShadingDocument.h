// Shadow, Cutout and Emboss on the stand-in document: their working records
// at their defaults, a painted source, and the art one update makes of it.
#pragma once
#include <cmath>
#include <cstdio>
#include <vector>

#include "LiveEffectDocument.h"
#include "livegroups/common/LiveEffectObjects.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/emboss/EmbossPGBlock.h"
#include "livegroups/shadow/ShadowPGBlock.h"

inline AIColor process(AIReal c, AIReal m, AIReal y, AIReal k) {
  AIColor color{};
  color.kind = kFourColor;
  color.c.f = {c, m, y, k};
  return color;
}

inline double rounded(double value) { return std::round(value * 1e4) / 1e4; }

class ShadingDocument : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    defaults(gShaGpp, "KALDORIX4_PST_Shadow.txt", setupDefaultParms_ShadowPG);
    defaults(gCutGpp, "KALDORIX4_PST_Cutout.txt", setupDefaultParms_CutoutPG);
    defaults(gEmbGpp, "KALDORIX4_PST_Emboss.txt", setupDefaultParms_EmbossPG);
  }
  template <class Record>
  static void defaults(Record* record, const char* file, AIErr (*setup)(SPPluginRef, Record*) KX_NODISCARD) {
    std::snprintf(record->header.fileName, sizeof record->header.fileName, "%s", file);
    ASSERT_EQ(setup(nullptr, record), kNoErr);
  }

  // Wraps the source in a live object of the effect and lets the host
  // generate it; the object.
  AIArtHandle wrap(PGTitleIndex effect, AIArtHandle source) {
    select(source);
    EXPECT_EQ(applyLiveEffect(*liveEffectOf(effect)), kNoErr);
    EXPECT_EQ(hostUpdates(), kNoErr);
    for (AIArtHandle art : layerArt())
      if (typeOf(art) == kPluginArt && children(editArt(art)) == std::vector<AIArtHandle>{source}) return art;
    ADD_FAILURE() << "the source was not wrapped";
    return nullptr;
  }
  // The work group's children, top first, after the source was wrapped; the
  // work group lies at the bottom of the result art.
  std::vector<AIArtHandle> made(PGTitleIndex effect, AIArtHandle source) {
    const auto result = children(resultArt(wrap(effect, source)));
    EXPECT_FALSE(result.empty());
    return result.empty() ? result : children(result.back());
  }
  // How far a copy lies from the source: left and bottom of their geometric bounds.
  static std::vector<double> shiftOf(AIArtHandle copy, AIArtHandle source) {
    const AIRealRect a = boundsOf(copy);
    const AIRealRect b = boundsOf(source);
    return {rounded(a.left - b.left), rounded(a.bottom - b.bottom)};
  }
  static bool isClipGroup(AIArtHandle art) {
    ASBoolean clipped = false;
    return sAIGroup->GetGroupClipped(art, &clipped) == kNoErr && clipped;
  }
  static bool isClipMask(AIArtHandle art) {
    const AIPathStyle s = styleOf(art);
    return s.clip && !s.fillPaint && !s.strokePaint;
  }
};
