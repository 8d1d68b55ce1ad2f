// Live-effect instances on art: applied to the selection with
// the dictionary the plug-in fills, run on a detached copy after every
// change, edited, interpolated, and undone with their message.
#include "AILiveEffect.h"
#include "AIUndo.h"
#include "FakePlugin.h"
#include "suites/DocumentSuites.h"

namespace {

// Plays the plug-in behind the effect "Shift" and gives the tests their document. A test steers
// the edit through dx and answer, has the host apply or edit the effect, and reads what happened
// from edited, runs and the art itself.
class LiveEffectInstances : public HostWithFakePlugin {
 protected:
  void SetUp() override {
    plugin.onStartup = [&] {
      const AILiveEffectData data{plugin.self, "Shift", "Shift", 1, 0, 0, 0};
      return effects->AddLiveEffect(&data, &effect);
    };
    // The edit writes "dx" (or what the test says) and previews once; a run
    // moves the copy's first anchor right by dx and counts its runs.
    plugin.onMessage = [&](const FakePlugin::Received& r, void* message) {
      if (r.selector == kSelectorAIEditLiveEffectParameters) {
        auto* m = static_cast<AILiveEffectEditParamMessage*>(message);
        auto d = reinterpret_cast<AIDictionaryRef>(m->parameters);
        edited.push_back(m->isNewInstance != 0);
        EXPECT_EQ(kxhost::kDictionarySuite.SetRealEntry(d, "dx", dx), kNoErr);
        if (AIErr err = effects->UpdateParameters(m->context)) return err;
        // Taken before the edit returns, so a test can tell the runs made inside UpdateParameters
        // from those that follow.
        runsInPreview = runs;
        // The preview has already changed the document, so an edit about to be refused takes its
        // changes back before it answers.
        if (answer) { EXPECT_EQ(undo->UndoChanges(), kNoErr); }
        return answer;
      }
      if (r.selector == kSelectorAIGoLiveEffect) {
        auto* m = static_cast<AILiveEffectGoMessage*>(message);
        ++runs;
        AIArtHandle parent = nullptr;
        EXPECT_EQ(kxhost::kArtSuite.GetArtParent(m->art, &parent), kNoErr);
        EXPECT_EQ(parent, nullptr) << "a run gets a detached copy";
        AIReal amount = 0;
        EXPECT_EQ(kxhost::kDictionarySuite.GetRealEntry(reinterpret_cast<AIDictionaryRef>(m->parameters), "dx", &amount), kNoErr);
        // Written into the instance's own dictionary, not the parameters, so that a test can see
        // on the art that it was kept.
        EXPECT_EQ(kxhost::kDictionarySuite.SetIntegerEntry(reinterpret_cast<AIDictionaryRef>(m->instanceInfo), "runs", runs), kNoErr);
        AIPathSegment first{};
        EXPECT_EQ(kxhost::kPathSuite.GetPathSegments(m->art, 0, 1, &first), kNoErr);
        // The amount is added to whatever anchor the copy has. Were a run given the result of the
        // one before, the shift would grow; from a source at 0 with dx 5 it must be 5 after
        // however many runs.
        first.p.h += amount;
        return kxhost::kPathSuite.SetPathSegments(m->art, 0, 1, &first);
      }
      if (r.selector == kSelectorAILiveEffectInterpolate) {
        auto* m = static_cast<AILiveEffectInterpParamMessage*>(message);
        AIReal a = 0, b = 0;
        EXPECT_EQ(kxhost::kDictionarySuite.GetRealEntry(reinterpret_cast<AIDictionaryRef>(m->startParams), "dx", &a), kNoErr);
        EXPECT_EQ(kxhost::kDictionarySuite.GetRealEntry(reinterpret_cast<AIDictionaryRef>(m->endParams), "dx", &b), kNoErr);
        // The percentage weighs the start: 0.25 with dx 5 at the start and 15 at the end gives
        // 1.25 + 11.25 = 12.5.
        return kxhost::kDictionarySuite.SetRealEntry(reinterpret_cast<AIDictionaryRef>(m->outParams), "dx",
                                                     a * m->percent + b * (1 - m->percent));
      }
      return kNoErr;
    };
    // Attached after both handlers are set, because the startup handler registers the effect and
    // fills the handle the tests apply.
    ASSERT_EQ(plugin.attach(), kNoErr);
    host.newDocument();
    line = newLine(0);
    other = newLine(50);
    // Only line is selected; other stays as the art that an applied effect must leave alone.
    ASSERT_EQ(kxhost::kArtSuite.SetArtUserAttr(line, kArtSelected, kArtFullySelected), kNoErr);
    ASSERT_EQ(host.idle(), kNoErr);
  }

  // A straight line from (0, v) to (10, v), its handles lying on the anchors. The first anchor's 0
  // is what the effect shifts.
  AIArtHandle newLine(AIReal v) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(kxhost::kArtSuite.NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), kNoErr);
    const AIPathSegment s[2] = {{{0, v}, {0, v}, {0, v}, true}, {{10, v}, {10, v}, {10, v}, true}};
    EXPECT_EQ(kxhost::kPathSuite.SetPathSegments(made, 0, 2, s), kNoErr);
    return made;
  }
  kxhost::doc::Document& doc() { return *host.document(); }
  kxhost::doc::ArtId id(AIArtHandle art) { return doc().resolve(art); }
  // Gives -1 for art without a result, a value that none of the shifts expected here produces.
  double resultH(AIArtHandle art) {
    const kxhost::doc::ArtId result = doc().node(id(art)).liveEffectResult;
    return result == kxhost::doc::kNoArt ? -1 : doc().node(result).geometry->segments[0].p.h;
  }
  double sourceH(AIArtHandle art) { return doc().node(id(art)).geometry->segments[0].p.h; }

  // These initialisers use plugin, which the base class holds and which is therefore built before
  // them.
  const AILiveEffectSuite* effects = plugin.suite<AILiveEffectSuite>(kAILiveEffectSuite, 7);
  const AIUndoSuite* undo = plugin.suite<AIUndoSuite>(kAIUndoSuite, 4);
  AILiveEffectHandle effect = nullptr;
  AIArtHandle line = nullptr, other = nullptr;
  AIReal dx = 5;
  AIErr answer = kNoErr;
  int runs = 0, runsInPreview = 0;
  // One entry for each edit message, true where the message said the instance was new.
  std::vector<bool> edited;
};

TEST_F(LiveEffectInstances, ApplyingAttachesTheFilledDictionaryToTheSelection) {
  ASSERT_EQ(host.applyLiveEffect(effect), kNoErr);
  EXPECT_EQ(edited, std::vector<bool>{true});
  EXPECT_GE(runsInPreview, 1) << "UpdateParameters runs the instance before it returns";
  const auto& effectsOn = doc().node(id(line)).props->liveEffects;
  ASSERT_EQ(effectsOn.size(), 1u);
  EXPECT_EQ(effectsOn[0].effect, "Shift");
  EXPECT_EQ(effectsOn[0].instanceInfo.count("runs"), 1u);
  EXPECT_TRUE(doc().node(id(other)).props->liveEffects.empty());
  EXPECT_EQ(sourceH(line), 0) << "the source stays";
  EXPECT_EQ(resultH(line), 5);
  EXPECT_EQ(resultH(other), -1);
}

TEST_F(LiveEffectInstances, StopAttachesNothing) {
  answer = kCanceledErr;
  // The plug-in's own code comes back to the caller, so cancelling can be told from a failure.
  EXPECT_EQ(host.applyLiveEffect(effect), kCanceledErr);
  EXPECT_TRUE(doc().node(id(line)).props->liveEffects.empty());
  EXPECT_EQ(resultH(line), -1);
}

TEST_F(LiveEffectInstances, ChangesRunTheInstanceAgainAndUndoTakesItAway) {
  ASSERT_EQ(host.applyLiveEffect(effect), kNoErr);
  const int before = runs;
  // The source anchor moves from 0 to 2, and the run adds the stored dx of 5, which makes 7. With
  // dx edited to 1 the same source gives 3.
  AIPathSegment moved{{2, 0}, {2, 0}, {2, 0}, true};
  ASSERT_EQ(kxhost::kPathSuite.SetPathSegments(line, 0, 1, &moved), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_GT(runs, before);
  EXPECT_EQ(resultH(line), 7);

  dx = 1;
  ASSERT_EQ(host.editLiveEffect(id(line), "Shift"), kNoErr);
  EXPECT_EQ(edited.back(), false);
  EXPECT_EQ(resultH(line), 3);
  // The second line never had the effect applied, so there is no instance to edit.
  EXPECT_EQ(host.editLiveEffect(id(other), "Shift"), kBadParameterErr);

  // Applying, moving and editing: one undo step each.
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(doc().undo().undoLastStep());
  EXPECT_TRUE(doc().node(id(line)).props->liveEffects.empty());
}

TEST_F(LiveEffectInstances, InterpolationHandsBothInstancesToTheEffect) {
  ASSERT_EQ(host.applyLiveEffect(effect), kNoErr);
  // The selection moves from line to other, so the second apply gives 15 to other alone and line
  // keeps its 5.
  ASSERT_EQ(kxhost::kArtSuite.SetArtUserAttr(line, kArtSelected, 0), kNoErr);
  ASSERT_EQ(kxhost::kArtSuite.SetArtUserAttr(other, kArtSelected, kArtFullySelected), kNoErr);
  dx = 15;
  ASSERT_EQ(host.applyLiveEffect(effect), kNoErr);
  kxhost::doc::Dictionary out;
  ASSERT_EQ(host.interpolateLiveEffect("Shift", id(line), id(other), 0.25, &out), kNoErr);
  EXPECT_EQ(std::get<AIReal>(out.at("dx").value), AIReal(5 * 0.25 + 15 * 0.75));
}

}  // namespace
