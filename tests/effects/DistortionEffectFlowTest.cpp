// The Warp, Wave and Lens effects as a person uses them through the host:
// applying one, the same-group question, what OK leaves, the tools' drags over
// art with a live effect, and interpolation between two instances.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "AITool.h"
#include "DistortionEffectTestSupport.h"
#include "appkit/Button.h"
#include "effects/DistortionEffectBlocks.h"
#include "effects/WarpEffectEngine.h"
#include "effects/WaveEffectEngine.h"
#include "tools/warp/WarpToolParams.h"
#include "tools/wave/WaveToolParams.h"

namespace {

using appkit::ModalScript;
using kxhost::doc::Dictionary;

constexpr char kWarpTool[] = "KALDORIX5: Warp Tool";
constexpr char kWaveTool[] = "KALDORIX5: Wave Tool";

class DistortionEffectFlow : public DistortionEffectTest {
 protected:
  static double real(const Dictionary& d, const char* key) { return std::get<AIReal>(d.at(key).value); }
  static int32_t integer(const Dictionary& d, const char* key) { return std::get<int32_t>(d.at(key).value); }
  static bool boolean(const Dictionary& d, const char* key) { return std::get<bool>(d.at(key).value); }
  const Dictionary& parameters(AIArtHandle art) {
    return document().node(id(art)).props->liveEffects.at(0).parameters;
  }
  // The selected tool dragged over the selection from down to current, kept.
  void drag(AIRealPoint down, AIRealPoint current, int32_t modifiers) {
    ASSERT_EQ(plugin.host.mouseDown(down, modifiers), kNoErr);
    ASSERT_EQ(plugin.host.mouseDrag(current, modifiers), kNoErr);
    ASSERT_EQ(plugin.host.mouseUp(current, modifiers), kNoErr);
  }
};

// Each effect gives what its tool gives when dragged from the simulated down
// point to the current point over the same art.
TEST_F(DistortionEffectFlow, EachEffectIsItsToolDraggedAcrossTheArt) {
  const struct {
    bool warp;
    int32_t kind, orientation;
    double bend, centre;
  } cases[] = {
      {true, 0, 0, 0.5, 0},  {true, 1, 0, 0.5, 0.2},  {true, 2, 1, 0.4, 0},    {true, 6, 0, -0.3, 0},
      {true, 13, 1, 0.5, 0}, {false, 0, 0, 0.5, 0},   {false, 1, 1, 0.5, 0.1}, {false, 3, 0, -0.5, 0},
      {false, 4, 0, 0.5, 0},
  };
  for (const auto& c : cases) {
    plugin.host.newDocument();
    AIArtHandle art = group();
    rectangle(0, 0, 200, 100, art);
    rectangle(40, 20, 160, 60, art);
    AIArtHandle byTool = group();
    AIArtHandle a = rectangle(0, 300, 200, 400, byTool);
    AIArtHandle b = rectangle(40, 320, 160, 360, byTool);
    AIRealRect bounds{};
    const std::string what = std::string(c.warp ? "Warp " : "Wave ") + std::to_string(c.kind);
    if (c.warp) {
      WarpEffectParams r = warpEffectDefaults();
      r.transform = c.kind;
      r.orientation = c.orientation;
      r.bendRatio = AIReal(c.bend);
      r.centerRatio = AIReal(c.centre);
      r.perspective_f = c.kind == 6;
      ASSERT_EQ(setupWarpBounds(&r, art), kNoErr);
      ASSERT_EQ(runWarpEffect(r, art, &bounds), kNoErr);
    } else {
      WaveEffectParams r = waveEffectDefaults();
      r.transform = c.kind;
      r.orientation = c.orientation;
      r.cycle = 2;
      r.bendRatio = AIReal(c.bend);
      r.centerRatio = AIReal(c.centre);
      ASSERT_EQ(setupWaveBounds(&r, art), kNoErr);
      ASSERT_EQ(runWaveEffect(r, art, &bounds), kNoErr);
    }
    AIRealPoint down = g->downPoint, current = g->currentPoint;
    down.v += 300;
    current.v += 300;
    select(a);
    select(b);
    ASSERT_EQ(plugin.host.idle(), kNoErr);
    const char* tool = c.warp ? kWarpTool : kWaveTool;
    ASSERT_EQ(plugin.host.selectTool(tool), kNoErr);
    if (c.warp) {
      gWpTpp->transform = int16_t(c.kind);
      gWpTpp->marginRatio = 0.05;
      gWpTpp->perspective_f = c.kind == 6;
      gWpTpp->trace_f = 0;
    } else {
      gWvTpp->transform = int16_t(c.kind);
      gWvTpp->cycle = 2;
      gWvTpp->trace_f = 0;
    }
    drag(down, current, c.orientation == 1 ? kToolModifierOption : 0);
    AIArtHandle effected = nullptr;
    ASSERT_EQ(sAIArt->GetArtFirstChild(art, &effected), kNoErr);
    for (AIArtHandle dragged : {a, b}) {
      auto expected = segmentsOf(dragged);
      for (AIPathSegment& s : expected) {
        s.p.v -= 300;
        s.in.v -= 300;
        s.out.v -= 300;
      }
      EXPECT_TRUE(sameSegments(segmentsOf(effected), expected, 2e-3)) << what;
      ASSERT_EQ(sAIArt->GetArtSibling(effected, &effected), kNoErr);
    }
  }
}

TEST_F(DistortionEffectFlow, ARefusedSameGroupQuestionShowsNoDialog) {
  select(rectangle(0, 0, 100, 100));
  select(rectangle(200, 0, 300, 100));
  plugin.host.user().queueAnswer(false);
  // No dialog is queued: one shown would fail the test.
  EXPECT_EQ(plugin.host.chooseMenuItem(kWaveEffect.name), kCanceledErr);
  ASSERT_FALSE(plugin.host.user().shown().empty());
  EXPECT_EQ(plugin.host.user().shown().back().text,
            "Selected object is not the same Group nor Compound Path. Proceed anyway?");
  plugin.host.user().queueAnswer(true);
  EXPECT_EQ(apply(kWaveEffect), kNoErr);
}

// OK writes every key of the effect into the instance; the source stays and
// the host draws the distorted copy in its place, again after every change.
TEST_F(DistortionEffectFlow, OKKeepsTheEffectLive) {
  AIArtHandle art = rectangle(0, 0, 200, 100);
  select(art);
  const auto source = segmentsOf(art);
  warp()->record->transform = 3;
  ASSERT_EQ(apply(kWarpEffect), kNoErr);
  const Dictionary& d = parameters(art);
  EXPECT_EQ(d.size(), 6u);
  EXPECT_EQ(integer(d, "transform"), 3);
  EXPECT_NEAR(real(d, "bendRatio"), 0.5, 1e-6);
  EXPECT_TRUE(sameSegments(segmentsOf(art), source));
  const auto first = resultPaths(art);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FALSE(sameSegments(first[0], source));

  ASSERT_EQ(sAIPath->SetPathSegments(art, 0, 1, &source[0]), kNoErr);
  ASSERT_EQ(plugin.host.runAllLiveEffects(), kNoErr);
  EXPECT_TRUE(sameSegments(resultPaths(art)[0], first[0]));

  select(art);
  ASSERT_EQ(apply(kLensEffect), kNoErr);
  EXPECT_EQ(document().node(id(art)).props->liveEffects.size(), 2u);
  EXPECT_EQ(document().node(id(art)).props->liveEffects[1].parameters.size(), 13u);
}

// A run whose settings cannot be read answers the host's error: a failed
// look-up or read is never taken for an instance without settings, which
// would leave the art undistorted without a word.
TEST_F(DistortionEffectFlow, ARunThatCannotReadItsSettingsAnswersTheError) {
  const EffectNames* effects[] = {&kWarpEffect, &kWaveEffect, &kLensEffect};
  const char* calls[] = {"GetEntryType", "GetIntegerEntry", "GetRealEntry"};
  for (const EffectNames* effect : effects) {
    for (const char* call : calls) {
      plugin.host.newDocument();
      AIArtHandle art = rectangle(0, 0, 200, 100);
      select(art);
      ASSERT_EQ(apply(*effect), kNoErr) << effect->name;
      plugin.host.failures().add(call, kOutOfMemoryErr);
      EXPECT_EQ(plugin.host.runAllLiveEffects(), kOutOfMemoryErr) << effect->name << " " << call;
      plugin.host.failures().clear();
      EXPECT_EQ(plugin.host.runAllLiveEffects(), kNoErr) << effect->name << " " << call;
    }
  }
}

// The host runs the live effects again after each step of a tool's drag over
// their source: the run must leave the tool's drag state as it was.
TEST_F(DistortionEffectFlow, AToolDragsTheSameUnderALiveEffect) {
  AIArtHandle plain = rectangle(0, 0, 200, 100);
  AIArtHandle art = group();
  AIArtHandle inside = rectangle(0, 300, 200, 400, art);
  rectangle(300, 300, 400, 500, art);
  select(art);
  ASSERT_EQ(apply(kWarpEffect), kNoErr);
  const auto effectResult = resultPaths(art);
  ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, 0), kNoErr);
  const auto insideSource = segmentsOf(inside);

  const auto dragOne = [&](AIArtHandle path, double dy, int32_t upModifiers) {
    select(path);
    EXPECT_EQ(plugin.host.idle(), kNoErr);
    ASSERT_EQ(plugin.host.selectTool(kWaveTool), kNoErr);
    gWvTpp->transform = 0;
    gWvTpp->cycle = 2;
    gWvTpp->trace_f = 0;
    ASSERT_EQ(plugin.host.mouseDown({100, 50 + dy}), kNoErr);
    ASSERT_EQ(plugin.host.mouseDrag({100, 70 + dy}), kNoErr);
    ASSERT_EQ(plugin.host.mouseDrag({100, 90 + dy}), kNoErr);
    ASSERT_EQ(plugin.host.mouseUp({100, 90 + dy}, upModifiers), kNoErr);
    EXPECT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, 0), kNoErr);
  };
  // A discarded drag leaves the path, and so the effect's drawing, as they were.
  dragOne(inside, 300, kToolModifierDiscard);
  EXPECT_TRUE(sameSegments(segmentsOf(inside), insideSource));
  const auto restored = resultPaths(art);
  ASSERT_EQ(restored.size(), effectResult.size());
  for (size_t k = 0; k < restored.size(); ++k) EXPECT_TRUE(sameSegments(restored[k], effectResult[k])) << k;

  dragOne(plain, 0, 0);
  dragOne(inside, 300, 0);
  auto expected = segmentsOf(plain);
  for (AIPathSegment& s : expected) {
    s.p.v += 300;
    s.in.v += 300;
    s.out.v += 300;
  }
  EXPECT_TRUE(sameSegments(segmentsOf(inside), expected, 2e-3));
  EXPECT_FALSE(sameSegments(resultPaths(art)[0], effectResult[0], 2e-3)) << "the effect follows its source";
}

TEST_F(DistortionEffectFlow, InterpolationFadesTowardTheNeutralValues) {
  AIArtHandle a = rectangle(0, 0, 100, 100);
  select(a);
  warp()->record->transform = 4;
  warp()->record->bendRatio = 0.6f;
  warp()->record->centerRatio = 0.2f;
  warp()->record->marginRatio = 0.1f;
  warp()->record->perspective_f = 0;
  ASSERT_EQ(apply(kWarpEffect), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(a, kArtSelected, 0), kNoErr);
  AIArtHandle b = rectangle(200, 0, 300, 100);
  select(b);
  warp()->record->transform = 7;
  warp()->record->bendRatio = 0.2f;
  warp()->record->perspective_f = 1;
  ASSERT_EQ(apply(kWarpEffect), kNoErr);

  const struct {
    AIArtHandle start, end;
    double t, bend, centre, margin;
    int32_t kind;
    bool perspective;
  } warps[] = {
      {a, nullptr, 0.25, 0.15, 0.05, 0.1, 4, false},  // a missing end: the start faded
      {a, b, 0.25, 0.15, 0.05, 0.1, 4, false},        // another kind: the end dropped, the same
      {nullptr, b, 0.25, 0.15, 0.15, 0.1, 7, true},   // a missing start: the end faded
  };
  for (const auto& c : warps) {
    Dictionary out;
    ASSERT_EQ(plugin.host.interpolateLiveEffect(kWarpEffect.name, c.start ? id(c.start) : kxhost::doc::kNoArt,
                                                c.end ? id(c.end) : kxhost::doc::kNoArt, c.t, &out),
              kNoErr);
    EXPECT_NEAR(real(out, "bendRatio"), c.bend, 1e-5);
    EXPECT_NEAR(real(out, "centerRatio"), c.centre, 1e-5);
    EXPECT_NEAR(real(out, "marginRatio"), c.margin, 1e-5);
    EXPECT_EQ(integer(out, "transform"), c.kind);
    EXPECT_EQ(boolean(out, "perspective_f"), c.perspective);
  }

  // Lens with only the end: the amounts fade toward no lens.
  ASSERT_EQ(sAIArt->SetArtUserAttr(b, kArtSelected, 0), kNoErr);
  AIArtHandle l = rectangle(400, 0, 500, 100);
  select(l);
  lens()->record->fishEyeAmount = 0.8f;
  lens()->record->lupeAmount = 3;
  lens()->record->twirlAmount = 2;
  lens()->record->sizeRatio = {1.5f, 0.5f};
  ASSERT_EQ(apply(kLensEffect, ModalScript(kLensEffect.title).click("okBtn")), kNoErr);
  Dictionary out;
  ASSERT_EQ(plugin.host.interpolateLiveEffect(kLensEffect.name, kxhost::doc::kNoArt, id(l), 0.25, &out), kNoErr);
  EXPECT_NEAR(real(out, "fishEyeAmount"), 0.6, 1e-5);
  EXPECT_NEAR(real(out, "lupeAmount"), 0.25 + 3 * 0.75, 1e-5);
  EXPECT_NEAR(real(out, "twirlAmount"), 1.5, 1e-5);
  EXPECT_NEAR(real(out, "sizeRatio.h"), 1.5, 1e-5);

  // Wave between two kinds keeps the start's and fades its cycle.
  ASSERT_EQ(sAIArt->SetArtUserAttr(l, kArtSelected, 0), kNoErr);
  AIArtHandle w1 = rectangle(0, 200, 100, 300);
  select(w1);
  wave()->record->transform = 2;
  wave()->record->cycle = 3;
  ASSERT_EQ(apply(kWaveEffect), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(w1, kArtSelected, 0), kNoErr);
  AIArtHandle w2 = rectangle(200, 200, 300, 300);
  select(w2);
  wave()->record->transform = 0;
  ASSERT_EQ(apply(kWaveEffect), kNoErr);
  ASSERT_EQ(plugin.host.interpolateLiveEffect(kWaveEffect.name, id(w1), id(w2), 0.5, &out), kNoErr);
  EXPECT_EQ(integer(out, "transform"), 2);
  EXPECT_NEAR(real(out, "cycle"), 1.5, 1e-5);
}

}  // namespace
