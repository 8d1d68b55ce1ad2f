// Shadow, Cutout and Emboss objects through the host: regenerated when their
// source changes, released and expanded; a host failure at any call
// of an update answered with the copy gone; work past the bound refused.
#include <set>
#include <string>

#include "ShadingDocument.h"

namespace {

// Takes live shading objects through whole host updates. A test draws a path, wraps it in an
// effect or applies one to it, and calls hostUpdates() to regenerate what has changed; then it
// inspects the result and edit art. The failure test rewrites an object's own text to force each
// further update, and the bound test picks anchor counts on either side of the work limit.
// Settings go into the effects' global parameter records before the object is made.
struct LifeCycleEffect {
  const char* name;
  PGTitleIndex index;
};

class ShadingLifeCycle : public ShadingDocument, public ::testing::WithParamInterface<LifeCycleEffect> {
 protected:
  const LiveEffect& effect() const { return *liveEffectOf(GetParam().index); }
  AIArtHandle painted(AIReal left) {
    AIArtHandle path = square(left, 0, 40);
    paint(path, rgb(0.2f, 0.4f, 0.6f), rgb(1, 1, 1), 2);
    return path;
  }
  // Writes the object's text again, which marks it for an update.
  static void touch(AIArtHandle object) {
    size_t count = 0;
    ASSERT_EQ(sAIPluginGroup->GetPluginArtDataCount(object, &count), kNoErr);
    std::string text(count, '\0');
    ASSERT_EQ(sAIPluginGroup->GetPluginArtDataRange(object, text.data(), 0, count), kNoErr);
    ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(object, text.data(), 0, count), kNoErr);
  }
  // Every leaf of the art, containers left out.
  size_t leaves(AIArtHandle art) {
    const int16_t type = typeOf(art);
    if (type != kGroupArt && type != kCompoundPathArt) return 1;
    size_t count = 0;
    for (AIArtHandle child : children(art)) count += leaves(child);
    return count;
  }
};

TEST_P(ShadingLifeCycle, TheResultFollowsTheSourceAndReleaseGivesItBack) {
  AIArtHandle source = painted(0);
  AIArtHandle object = wrap(GetParam().index, source);
  const size_t made = leaves(resultArt(object));
  EXPECT_GT(made, 1u);
  AIRealMatrix move{};
  sAIRealMath->AIRealMatrixSetTranslate(&move, 100, 0);
  ASSERT_EQ(sAITransformArt->TransformArt(source, &move, 1, kTransformObjects), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  // The source moved from 0 to 100, so a result left over from before the move fails here; 90
  // leaves room for art that reaches left of the path.
  EXPECT_GT(boundsOf(resultArt(object)).left, 90);
  EXPECT_EQ(leaves(resultArt(object)), made);

  const AIRealRect before = boundsOf(source);
  select(object);
  ASSERT_EQ(releaseLiveEffect(effect(), 0), kNoErr);
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(typeOf(art[0]), kPathArt);
  EXPECT_EQ(boundsOf(art[0]).left, before.left);
}

TEST_P(ShadingLifeCycle, ExpandKeepsTheGeneratedArt) {
  AIArtHandle object = wrap(GetParam().index, painted(0));
  const size_t made = leaves(resultArt(object));
  select(object);
  // The second argument picks the outcome: 0, as in the test above, gives the source back, and 1
  // keeps the generated art.
  ASSERT_EQ(releaseLiveEffect(effect(), 1), kNoErr);
  size_t kept = 0;
  for (AIArtHandle art : layerArt()) {
    EXPECT_NE(typeOf(art), kPluginArt);
    kept += leaves(art);
  }
  EXPECT_EQ(kept, made);
}

// Fails the host's calls one by one, each at every point of one update that
// reaches it: every failure met is answered, none passes for success.
TEST_P(ShadingLifeCycle, AHostFailureAtAnyCallOfAnUpdateIsAnsweredAndLeavesNoCopy) {
  gShaGpp->transparency = 0.5;
  gCutGpp->step = 2;
  gEmbGpp->step = 2;
  AIArtHandle holder = group();
  AIArtHandle source = square(0, 0, 40, holder);
  paint(source, rgb(0.2f, 0.4f, 0.6f), rgb(1, 1, 1), 2);
  AIArtHandle object = wrap(GetParam().index, holder);
  const char* calls[] = {"GetArtType",   "DuplicateArt", "NewArt",      "GetPathStyle",  "SetPathStyle",
                         "TransformArt", "GetArtFirstChild", "GetArtSibling", "SetGroupClipped", "DisposeArt"};
  auto callsOf = [this](const char* call) {
    const auto& counts = plugin.host.failures().callCounts();
    const auto found = counts.find(call);
    return found == counts.end() ? 0 : found->second;
  };
  int failed = 0;
  for (const char* call : calls) {
    // The skip is how many calls of this name succeed before the failure, so each turn moves it
    // one call deeper into the update. For a call reached three times, skips 0, 1 and 2 fail, and
    // skip 3 runs through and ends the loop.
    for (int skip = 0;; ++skip) {
      // Touching comes before the failure is armed and the count is read, so the touch's own host
      // calls neither use up the failure nor enter the count.
      touch(object);
      plugin.host.failures().clear();
      const int before = callsOf(call);
      plugin.host.failures().add(call, kOutOfMemoryErr, skip);
      const AIErr answer = hostUpdates();
      plugin.host.failures().clear();
      // No more than skip calls were made, so the failure was not reached and the update must have
      // succeeded. With before at 10 and skip at 2, a count of 12 ends the loop, while 13 means
      // the third call failed. This relies on clear() keeping the counts.
      if (callsOf(call) <= before + skip) {
        EXPECT_EQ(answer, kNoErr) << call << " " << skip;
        break;
      }
      ++failed;
      EXPECT_EQ(answer, kOutOfMemoryErr) << call << " " << skip;
      EXPECT_TRUE(children(resultArt(object)).empty()) << call << " " << skip;
      // The copy went, unless its disposal was the call that failed.
      if (std::string(call) != "DisposeArt") {
        // The holder must be the only edit art; a working copy left behind would show up as a
        // second child.
        EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{holder});
      }
      ASSERT_LT(skip, 200) << call;
    }
  }
  // If no failure were ever reached, each loop would end at skip 0 and the test would pass without
  // proving anything.
  EXPECT_GT(failed, 20);
  touch(object);
  ASSERT_EQ(hostUpdates(), kNoErr);
}

INSTANTIATE_TEST_SUITE_P(Effects, ShadingLifeCycle,
                         ::testing::Values(LifeCycleEffect{"Shadow", kPGShadow}, LifeCycleEffect{"Cutout", kPGCutout},
                                           LifeCycleEffect{"Emboss", kPGEmboss}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Bound {
  const char* name;
  PGTitleIndex effect;
  int16_t anchors;
  bool refused;
};

class ShadingWorkBound : public ShadingDocument, public ::testing::WithParamInterface<Bound> {};

// Cutout makes steps + 2 copies, Emboss Normal 2 steps + 1.
TEST_P(ShadingWorkBound, AnUpdatePastTenMillionAnchorsMakesNothingAndAnswersOutOfMemory) {
  // At 1000 steps Cutout makes 1002 copies: 9980 anchors give 9,999,960, inside the bound, and
  // 9981 give 10,000,962, past it. Emboss makes 2001 copies, so 5000 anchors give 10,005,000.
  gCutGpp->step = 1000;
  gEmbGpp->step = 1000;
  std::vector<AIPathSegment> corners;
  for (int k = 0; k < GetParam().anchors; ++k) corners.push_back(corner(AIReal(k % 100), AIReal(k / 100)));
  AIArtHandle source = newPath(corners, true);
  select(source);
  ASSERT_EQ(applyLiveEffect(*liveEffectOf(GetParam().effect)), kNoErr);
  EXPECT_EQ(hostUpdates(), GetParam().refused ? kOutOfMemoryErr : kNoErr);
  if (!GetParam().refused) return;
  EXPECT_TRUE(children(resultArt(layerArt()[0])).empty());
}

INSTANTIATE_TEST_SUITE_P(Anchors, ShadingWorkBound,
                         ::testing::Values(Bound{"cutout_past", kPGCutout, 9981, true},
                                           Bound{"cutout_within", kPGCutout, 9980, false},
                                           Bound{"emboss_past", kPGEmboss, 5000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
