// The rotating effects on the stand-in document: their working records at
// their defaults, and the copies an applied effect makes.
#pragma once
#include <cmath>
#include <vector>

#include "LiveEffectDocument.h"
#include "livegroups/circle/CirclePGBlock.h"
#include "livegroups/explosion/ExplosionPGBlock.h"
#include "livegroups/galaxy/GalaxyPGBlock.h"
#include "livegroups/reflections/ReflectionsPGBlock.h"

class RotatingDocument : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    name(gCirGpp->header, "KALDORIX4_PST_Circle.txt");
    ASSERT_EQ(setupDefaultParms_CirclePG(nullptr, gCirGpp), kNoErr);
    name(gRefGpp->header, "KALDORIX4_PST_Reflections.txt");
    ASSERT_EQ(setupDefaultParms_ReflectionsPG(nullptr, gRefGpp), kNoErr);
    name(gExpGpp->header, "KALDORIX4_PST_Explosion.txt");
    ASSERT_EQ(setupDefaultParms_ExplosionPG(nullptr, gExpGpp), kNoErr);
    name(gGalGpp->header, "KALDORIX4_PST_Galaxy.txt");
    ASSERT_EQ(setupDefaultParms_GalaxyPG(nullptr, gGalGpp), kNoErr);
  }
  static void name(PresetRecordHeader& header, const char* file) {
    std::snprintf(header.fileName, sizeof header.fileName, "%s", file);
  }

  // Applies with apply() to the source alone and lets the host generate; the
  // object made.
  AIArtHandle applied(AIArtHandle source, AIErr (*apply)() KX_NODISCARD) {
    select(source);
    EXPECT_EQ(apply(), kNoErr);
    EXPECT_EQ(hostUpdates(), kNoErr);
    deselect(source);
    return objectAbove(source);
  }
  // The live object that holds the source.
  static AIArtHandle objectAbove(AIArtHandle source) {
    AIArtHandle edit = nullptr, object = nullptr;
    EXPECT_EQ(sAIArt->GetArtParent(source, &edit), kNoErr);
    EXPECT_EQ(sAIArt->GetArtParent(edit, &object), kNoErr);
    return object;
  }
  // The work group's children from the top.
  static std::vector<AIArtHandle> made(AIArtHandle object) {
    const auto result = children(resultArt(object));
    EXPECT_EQ(result.size(), 1u);
    return result.empty() ? result : children(result[0]);
  }
  static AIRealPoint centreOf(AIArtHandle art) {
    const AIRealRect b = boundsOf(art);
    return {AIReal((b.left + b.right) / 2), AIReal((b.top + b.bottom) / 2)};
  }
  // Where a cross-hair mark crosses: the middle anchor of its first arm
  // (guides have no bounds).
  AIRealPoint markCentre(AIArtHandle mark) {
    const auto arms = children(mark);
    EXPECT_EQ(arms.size(), 2u);
    const auto anchors = segmentsOf(arms.at(0));
    EXPECT_EQ(anchors.size(), 3u);
    return anchors.at(1).p;
  }
  static double widthOf(AIArtHandle art) { return boundsOf(art).right - boundsOf(art).left; }
  static double heightOf(AIArtHandle art) { return boundsOf(art).top - boundsOf(art).bottom; }
  // A w x h rectangle with its lower left corner at (left, bottom).
  AIArtHandle rectangle(AIReal left, AIReal bottom, AIReal w, AIReal h) {
    return newPath({corner(left, bottom), corner(left + w, bottom), corner(left + w, bottom + h),
                    corner(left, bottom + h)},
                   true);
  }
};

// Within 0.01 pt, as the single-precision build places them too.
inline void expectNear(AIRealPoint actual, double x, double y) {
  EXPECT_NEAR(actual.h, x, 0.01);
  EXPECT_NEAR(actual.v, y, 0.01);
}
