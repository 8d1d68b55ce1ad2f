// Fractalize as a person uses it through the host: the filter's and the live
// effect's dialogs, what OK and Cancel leave, redraws and interpolation.
#include <gtest/gtest.h>

#include <vector>

#include "FractalizeTestSupport.h"
#include "AIFilter.h"
#include "AIMenu.h"
#include "appkit/Application.h"
#include "appkit/Button.h"
#include "appkit/ModalScript.h"
#include "appkit/PopUpButton.h"
#include "core/KALDORIX4Plugin.h"
#include "effects/FractalizeEffectCtrlr.h"

namespace {

using appkit::ModalScript;
using appkit::Window;

// Title of the live effect's dialog; the filter's dialog has its own, kFilterTitle, in the support
// header.
constexpr char kEffectTitle[] = "KALDORIX5: Fractalize Effect";

class FractalizeFlow : public FractalizeAppTest {
 protected:
  // The base SetUp comes first because controller() looks in gPlugin->effectCtrlrs, which is
  // filled only once the application has started. The clock fixed here is released again by
  // FractalizeTest::TearDown. Unevenness is turned on so that the random sequence shows in the
  // anchors; without jitter, same() could not tell one sequence from another.
  void SetUp() override {
    FractalizeAppTest::SetUp();
    appkit::Clock::fix(1000.000001);
    controller()->record->density = 5;
    controller()->record->uneven_f = 1;
    controller()->record->uneven = 60;
  }
  // Scripts must be queued before the command that opens the dialog: chooseMenuItem returns only
  // after the dialog has closed, with the error or cancel it led to. That is also why script steps
  // can capture a test's locals by reference.
  static void queue(ModalScript script) { appkit::Application::shared().queueModal(std::move(script)); }
  kxhost::doc::ArtId id(AIArtHandle art) { return document().resolve(art); }
  // Returns a copy, so a result taken before a redraw can still be compared after it. Art without
  // a live result gives an empty list, which is how the cancel tests see that nothing was drawn.
  std::vector<AIPathSegment> resultOf(AIArtHandle art) {
    const kxhost::doc::ArtId result = document().node(id(art)).liveEffectResult;
    if (result == kxhost::doc::kNoArt) return {};
    return document().node(result).geometry->segments;
  }
  // Compares anchor positions exactly, without tolerance, because a repeated sequence should give
  // identical numbers. Handles and corner flags are not compared.
  static bool same(const std::vector<AIPathSegment>& a, const std::vector<AIPathSegment>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].p.h != b[i].p.h || a[i].p.v != b[i].p.v) return false;
    return true;
  }
};

// The line exists but is not selected, so the menu conditions set in FractalizeAppTest keep the
// item from being chosen. The controller is then asked directly, to show that it refuses by itself
// when the menu does not stand in the way.
TEST_F(FractalizeFlow, FilterWithNothingSelectedShowsNoDialog) {
  line(0, 0, 100, 0);
  EXPECT_EQ(plugin.host.chooseMenuItem("TvLm Fractalize Filter"), kxhost::kMenuItemNotChoosableErr);
  AIFilterMessage message{};
  EXPECT_EQ(controller()->getFilterParameters(&message), kNoSelectionErr);
}

TEST_F(FractalizeFlow, FilterKeepsWhatTheLastPreviewShowed) {
  AIArtHandle path = selectedLine();
  std::vector<AIPathSegment> previewed;
  // The preview is read in a step of its own, after the click on New Sequence, and before OK
  // closes the dialog.
  queue(ModalScript(kFilterTitle)
            .then([&](Window& w) { w.find<appkit::Button>("newSequence").click(); })
            .then([&](Window&) { previewed = segmentsOf(path); })
            .click("okBtn"));
  ASSERT_EQ(plugin.host.chooseMenuItem("TvLm Fractalize Filter"), kNoErr);
  // 13 anchors make 12 segments, which fits six pieces of the first generator, whose three anchors
  // give two segments each.
  EXPECT_EQ(previewed.size(), 13u);
  EXPECT_TRUE(same(segmentsOf(path), previewed));

  // Repeating the filter takes a new seed: the same pieces, jittered anew.
  AIArtHandle again = selectedLine();
  // Only the second line may stay selected, or the repeated filter would work on the first result
  // as well.
  ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, 0), kNoErr);
  // The fixed clock stands still until it is fixed anew, so it is moved before the repeat, which
  // must draw another sequence.
  appkit::Clock::fix(1000.000777);
  ASSERT_EQ(plugin.host.repeatFilter(), kNoErr);
  const auto repeated = segmentsOf(again);
  EXPECT_EQ(repeated.size(), 13u);
  EXPECT_FALSE(same(repeated, previewed));
}

// The previews are taken back before the filter runs; when that fails, the
// filter answers the error instead of running over a preview, and a preview
// does not stack on one it could not take back.
TEST_F(FractalizeFlow, APreviewThatCannotBeTakenBackIsNeverRunOver) {
  AIArtHandle path = selectedLine();
  size_t previewed = 0, afterFailedPreview = 0;
  queue(ModalScript(kFilterTitle)
            .then([&](Window&) {
              // The first preview is already drawn when this step runs, so the failure hits the
              // take-back that New Sequence causes. It is added again before OK, so that the
              // take-back ahead of the filter run fails too.
              previewed = segmentsOf(path).size();
              plugin.host.failures().add("UndoChanges", kOutOfMemoryErr);
            })
            .then([&](Window& w) { w.find<appkit::Button>("newSequence").click(); })
            .then([&](Window&) {
              afterFailedPreview = segmentsOf(path).size();
              plugin.host.failures().add("UndoChanges", kOutOfMemoryErr);
            })
            .click("okBtn"));
  EXPECT_EQ(plugin.host.chooseMenuItem("TvLm Fractalize Filter"), kOutOfMemoryErr);
  EXPECT_EQ(previewed, 13u);
  // A preview stacked on the first would have divided its 12 segments again and raised the count.
  EXPECT_EQ(afterFailedPreview, previewed);
  EXPECT_EQ(segmentsOf(path).size(), previewed) << "the filter did not run over the preview";
}

TEST_F(FractalizeFlow, CancelledFilterLeavesDocumentAndRecord) {
  AIArtHandle path = selectedLine();
  // Return ends the typing but leaves the dialog open, as the script still clicks Cancel after it.
  // The typed 20 must then reach neither the record, which stays at 5, nor the path, which is back
  // to its two anchors.
  queue(ModalScript(kFilterTitle)
            .type("fracDensity", "20")
            .press(appkit::Key::returnKey)
            .click("cancelBtn"));
  EXPECT_EQ(plugin.host.chooseMenuItem("TvLm Fractalize Filter"), kCanceledErr);
  EXPECT_EQ(segmentsOf(path).size(), 2u);
  EXPECT_EQ(controller()->record->density, 5);
}

TEST_F(FractalizeFlow, LiveEffectKeepsTheSourceAndRedrawsTheSamePattern) {
  AIArtHandle path = selectedLine();
  queue(ModalScript(kEffectTitle).click("okBtn"));
  ASSERT_EQ(plugin.host.chooseMenuItem("KALDORIX4"), kNoErr);
  // The source path keeps its two anchors; the fractal is separate art that resultOf finds through
  // liveEffectResult.
  EXPECT_EQ(segmentsOf(path).size(), 2u);
  const auto& effects = document().node(id(path)).props->liveEffects;
  ASSERT_EQ(effects.size(), 1u);
  // This 13 counts stored settings and only happens to equal the number of anchors. The seed is
  // kept in the instance information instead, and must not turn up among the parameters.
  EXPECT_EQ(effects[0].parameters.size(), 13u);
  EXPECT_EQ(effects[0].parameters.count("randSeed"), 0u);
  EXPECT_EQ(effects[0].instanceInfo.count("randSeed"), 1u);
  const auto first = resultOf(path);
  EXPECT_EQ(first.size(), 13u);
  ASSERT_EQ(plugin.host.runAllLiveEffects(), kNoErr);
  EXPECT_TRUE(same(resultOf(path), first));

  // New Sequence in an edit changes the pattern once; it then stays.
  queue(ModalScript(kEffectTitle).click("newSequence").click("okBtn"));
  ASSERT_EQ(plugin.host.editLiveEffect(id(path), "KALDORIX4"), kNoErr);
  const auto renewed = resultOf(path);
  EXPECT_FALSE(same(renewed, first));
  ASSERT_EQ(plugin.host.runAllLiveEffects(), kNoErr);
  EXPECT_TRUE(same(resultOf(path), renewed));
}

// A run whose settings cannot be read answers the error instead of
// fractalizing with what it could read.
TEST_F(FractalizeFlow, ALiveRunThatCannotReadItsSettingsAnswersTheError) {
  selectedLine();
  queue(ModalScript(kEffectTitle).click("okBtn"));
  ASSERT_EQ(plugin.host.chooseMenuItem("KALDORIX4"), kNoErr);
  // Each round makes one kind of dictionary read fail. Clearing afterwards keeps the failures
  // apart and leaves none for the last run, which shows that the effect still works once its
  // settings can be read.
  for (const char* call : {"GetEntryType", "GetIntegerEntry", "GetRealEntry", "GetBooleanEntry"}) {
    plugin.host.failures().add(call, kOutOfMemoryErr);
    EXPECT_EQ(plugin.host.runAllLiveEffects(), kOutOfMemoryErr) << call;
    plugin.host.failures().clear();
  }
  EXPECT_EQ(plugin.host.runAllLiveEffects(), kNoErr);
}

TEST_F(FractalizeFlow, CancelledLiveEffectAttachesNothing) {
  AIArtHandle path = selectedLine();
  queue(ModalScript(kEffectTitle).click("cancelBtn"));
  EXPECT_EQ(plugin.host.chooseMenuItem("KALDORIX4"), kCanceledErr);
  EXPECT_TRUE(document().node(id(path)).props->liveEffects.empty());
  EXPECT_TRUE(resultOf(path).empty());
}

// A run that would make too many anchors cannot be accepted: OK acts as Cancel.
TEST_F(FractalizeFlow, LiveEditEndingWithTooManyAnchorsIsCancelled) {
  AIArtHandle path = selectedLine();
  queue(ModalScript(kEffectTitle)
            .then([](Window& w) { w.find<appkit::PopUpButton>("fracLevel").choose(13); })
            .click("okBtn"));
  // OK was clicked, yet the answer is the one Cancel gives: no effect is attached and the record
  // keeps level 1 instead of the level chosen in the dialog.
  EXPECT_EQ(plugin.host.chooseMenuItem("KALDORIX4"), kCanceledErr);
  EXPECT_TRUE(document().node(id(path)).props->liveEffects.empty());
  EXPECT_EQ(controller()->record->level, 1);
  // An assertion rather than an expectation, because back() on an empty list is undefined.
  ASSERT_FALSE(plugin.host.user().shown().empty());
  EXPECT_NE(plugin.host.user().shown().back().text.find("Too many anchor points"), std::string::npos);

  // The failure does not outlive its dialog.
  queue(ModalScript(kFilterTitle).click("okBtn"));
  EXPECT_EQ(plugin.host.chooseMenuItem("TvLm Fractalize Filter"), kNoErr);
}

TEST_F(FractalizeFlow, InterpolationWeightsTheStart) {
  AIArtHandle a = selectedLine();
  queue(ModalScript(kEffectTitle).click("okBtn"));
  ASSERT_EQ(plugin.host.chooseMenuItem("KALDORIX4"), kNoErr);
  // The first path is deselected so that the second effect, with height 50, goes to the second
  // path alone.
  ASSERT_EQ(sAIArt->SetArtUserAttr(a, kArtSelected, 0), kNoErr);
  AIArtHandle b = selectedLine();
  queue(ModalScript(kEffectTitle).type("fracGenHeight", "50").press(appkit::Key::returnKey).click("okBtn"));
  ASSERT_EQ(plugin.host.chooseMenuItem("KALDORIX4"), kNoErr);

  // The height is t * 100 + (1 - t) * 50, with 100 from the first path and 50 from the second: t =
  // 0.5 gives 75, t = 1 the first path's value and t = 0 the second's.
  const struct {
    double t, height;
  } cases[] = {{0.5, 75}, {1, 100}, {0, 50}};
  for (const auto& c : cases) {
    kxhost::doc::Dictionary out;
    ASSERT_EQ(plugin.host.interpolateLiveEffect("KALDORIX4", id(a), id(b), c.t, &out), kNoErr);
    EXPECT_NEAR(std::get<AIReal>(out.at("genHeight").value), c.height, 1e-4) << c.t;
    EXPECT_EQ(std::get<int32_t>(out.at("generator").value), 1);
  }
  // A missing end fades the strengths toward their neutral values.
  kxhost::doc::Dictionary out;
  // Only the second path's settings are given, so its height of 50 goes halfway to 0 and gives 25.
  // Density does not fade and stays at 5.
  ASSERT_EQ(plugin.host.interpolateLiveEffect("KALDORIX4", id(b), kxhost::doc::kNoArt, 0.5, &out), kNoErr);
  EXPECT_NEAR(std::get<AIReal>(out.at("genHeight").value), 25, 1e-4);
  EXPECT_NEAR(std::get<AIReal>(out.at("density").value), 5, 1e-4);
}

}  // namespace
