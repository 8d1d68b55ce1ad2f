// Which live effects the host runs again after a change: those of the art
// the change touched, or art holding it, wherever that art lies (deep in
// groups, inside a plug-in object's edit art, inside other live-effect art),
// in the order a run of every art would take, and nothing else.
#include <filesystem>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "AILiveEffect.h"
#include "AIPluginGroup.h"
#include "FakePlugin.h"
#include "document/Symbols.h"
#include "suites/DocumentSuites.h"

namespace {

using kxhost::doc::ArtId;

class LiveEffectReruns : public HostWithFakePlugin {
 protected:
  void SetUp() override {
    plugin.onStartup = [&] {
      const AILiveEffectData data{plugin.self, "Shift", "Shift", 1, 0, 0, 0};
      if (AIErr err = effects->AddLiveEffect(&data, &effect)) return err;
      const AIAddPluginGroupData ringData{1, 0, "a ring"};
      return groups->AddAIPluginGroup(plugin.self, "Ring", &ringData, 0, &ring);
    };
    // A run names its art by the instance's "id" and moves the copy's first
    // anchor; what it keeps for the instance changes only when keep says so.
    plugin.onMessage = [&](const FakePlugin::Received& r, void* message) -> AIErr {
      if (r.selector != kSelectorAIGoLiveEffect) return kNoErr;
      auto* m = static_cast<AILiveEffectGoMessage*>(message);
      int32_t art = 0;
      EXPECT_EQ(dictionaries.GetIntegerEntry(reinterpret_cast<AIDictionaryRef>(m->parameters), "id", &art), kNoErr);
      runs.push_back(art);
      if (keep) {
        EXPECT_EQ(dictionaries.SetIntegerEntry(reinterpret_cast<AIDictionaryRef>(m->instanceInfo), "kept", keep), kNoErr);
      }
      AIArtHandle path = m->art;
      for (int16_t type = 0; kxhost::kArtSuite.GetArtType(path, &type) == kNoErr && type != kPathArt;)
        if (kxhost::kArtSuite.GetArtFirstChild(path, &path) != kNoErr || !path) return kNoErr;
      int32_t attr = 0;
      int16_t segment = kSegmentNotSelected;
      EXPECT_EQ(kxhost::kArtSuite.GetArtUserAttr(path, kArtSelected, &attr), kNoErr);
      EXPECT_EQ(kxhost::kPathSuite.GetPathSegmentSelected(path, 0, &segment), kNoErr);
      sawSelection = sawSelection || attr != 0 || segment != kSegmentNotSelected;
      AIPathSegment first{};
      if (AIErr err = kxhost::kPathSuite.GetPathSegments(path, 0, 1, &first)) return err;
      first.p.h += 1000;
      return kxhost::kPathSuite.SetPathSegments(path, 0, 1, &first);
    };
    ASSERT_EQ(plugin.attach(), kNoErr);
    host.newDocument();
  }

  AIArtHandle newArt(short type, AIArtHandle into = nullptr) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(kxhost::kArtSuite.NewArt(type, into ? kPlaceInsideOnBottom : kPlaceBelowAll, into, &made), kNoErr);
    return made;
  }
  AIArtHandle newLine(AIArtHandle into = nullptr) {
    AIArtHandle line = newArt(kPathArt, into);
    const AIPathSegment s[2] = {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 0}, {10, 0}, {10, 0}, true}};
    EXPECT_EQ(kxhost::kPathSuite.SetPathSegments(line, 0, 2, s), kNoErr);
    return line;
  }
  AIArtHandle newRing(AIArtHandle into) {
    AIArtHandle object = newArt(kPluginArt, into);
    EXPECT_EQ(groups->UseAIPluginGroup(object, ring), kNoErr);
    return object;
  }
  AIArtHandle editOf(AIArtHandle object) {
    AIArtHandle edit = nullptr;
    EXPECT_EQ(groups->GetPluginArtEditArt(object, &edit), kNoErr);
    return edit;
  }
  // The instance the edit message would write, numbered.
  void giveEffect(AIArtHandle art, int32_t number) {
    doc().editProps(id(art)).liveEffects.push_back(
        {"Shift", {{"id", kxhost::doc::EntryValue::integer(number)}}, {}});
  }
  void moveFirstAnchor(AIArtHandle path, AIReal h) {
    AIPathSegment first{};
    ASSERT_EQ(kxhost::kPathSuite.GetPathSegments(path, 0, 1, &first), kNoErr);
    first.p.h = h;
    ASSERT_EQ(kxhost::kPathSuite.SetPathSegments(path, 0, 1, &first), kNoErr);
  }
  // The runs the host made once the current message is over.
  std::vector<int32_t> runsAfterIdle() {
    EXPECT_EQ(host.idle(), kNoErr);
    return std::exchange(runs, {});
  }
  kxhost::doc::Document& doc() { return *host.document(); }
  ArtId id(AIArtHandle art) { return doc().resolve(art); }
  bool hasResult(AIArtHandle art) { return doc().node(id(art)).liveEffectResult != kxhost::doc::kNoArt; }

  const AILiveEffectSuite* effects = plugin.suite<AILiveEffectSuite>(kAILiveEffectSuite, 7);
  const AIPluginGroupSuite* groups = plugin.suite<AIPluginGroupSuite>(kAIPluginGroupSuite, 6);
  const AIDictionarySuite& dictionaries = kxhost::kDictionarySuite;
  AILiveEffectHandle effect = nullptr;
  AIPluginGroupHandle ring = nullptr;
  int32_t keep = 0;
  std::vector<int32_t> runs;
  // A run found its path selected.
  bool sawSelection = false;
};

// A line with effect 1 at the top; groups three deep holding a ring whose
// edit art holds a group of a group with effect 2 around a line with effect 3,
// and a plain line; an untouched line.
class NestedReruns : public LiveEffectReruns {
 protected:
  void SetUp() override {
    LiveEffectReruns::SetUp();
    top = newLine();
    AIArtHandle outer = newArt(kGroupArt);
    AIArtHandle middle = newArt(kGroupArt, newArt(kGroupArt, outer));
    object = newRing(middle);
    AIArtHandle inEdit = newArt(kGroupArt, editOf(object));
    holder = newArt(kGroupArt, inEdit);
    deep = newLine(holder);
    beside = newLine(inEdit);
    untouched = newLine();
    giveEffect(top, 1);
    giveEffect(holder, 2);
    giveEffect(deep, 3);
    EXPECT_EQ(runsAfterIdle(), (std::vector<int32_t>{1, 2, 3}));
  }
  AIArtHandle top = nullptr, object = nullptr, holder = nullptr, deep = nullptr, beside = nullptr,
              untouched = nullptr;
};

TEST_F(NestedReruns, AChangeRunsTheEffectsOfTheArtItTouchedAndOfTheArtAroundIt) {
  struct Case {
    const char* change;
    std::function<void()> make;
    std::vector<int32_t> runs;
  };
  const Case cases[] = {
      {"nothing", [] {}, {}},
      {"an untouched line", [&] { moveFirstAnchor(untouched, 3); }, {}},
      {"the line beside, in the same edit art", [&] { moveFirstAnchor(beside, 3); }, {}},
      {"the top line", [&] { moveFirstAnchor(top, 3); }, {1}},
      {"the deep line", [&] { moveFirstAnchor(deep, 3); }, {2, 3}},
      {"the deep line's group", [&] { ASSERT_EQ(kxhost::kArtSuite.SetArtName(holder, "holder"), kNoErr); }, {2}},
      {"the deep line's selection",
       [&] { ASSERT_EQ(kxhost::kArtSuite.SetArtUserAttr(deep, kArtSelected, kArtSelected), kNoErr); }, {}},
      {"the deep line hidden and locked",
       [&] { ASSERT_EQ(kxhost::kArtSuite.SetArtUserAttr(deep, kArtHidden | kArtLocked, kArtHidden | kArtLocked), kNoErr); },
       {2, 3}},
      {"the deep line moved out of its group",
       [&] { ASSERT_EQ(kxhost::kArtSuite.ReorderArt(deep, kPlaceAbove, beside), kNoErr); }, {2, 3}},
      {"the line beside changed", [&] { moveFirstAnchor(beside, 3); }, {}},
      {"the deep line moved back", [&] { ASSERT_EQ(kxhost::kArtSuite.ReorderArt(deep, kPlaceInsideOnTop, holder), kNoErr); },
       {2, 3}},
      {"the line beside disposed", [&] { ASSERT_EQ(kxhost::kArtSuite.DisposeArt(beside), kNoErr); }, {}},
      {"both lines", [&] {
         moveFirstAnchor(deep, 4);
         moveFirstAnchor(top, 4);
       }, {1, 2, 3}},
      {"the document's colour model",
       [&] { ASSERT_EQ(doc().setColorModel(kDocCMYKColorModel), kNoErr); }, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    c.make();
    EXPECT_EQ(runsAfterIdle(), c.runs) << c.change;
    EXPECT_TRUE(hasResult(top) && hasResult(holder) && hasResult(deep)) << c.change;
  }
}

// Resources any art may draw with run every effect; an art's own dictionary,
// the effects around the art.
TEST_F(NestedReruns, AChangeOfAResourceRunsEveryEffect) {
  AICustomColorHandle spot = nullptr;
  AIGradientHandle gradient = nullptr;
  AISymbolHandle symbol = nullptr;
  AIGradientStop stop{};
  const AICustomColor orange{kCustomThreeColor, {.rgb = {1, 0.5, 0}}};
  struct Case {
    const char* change;
    std::function<void()> before;  // a change of its own, run before
    std::function<void()> make;
    std::vector<int32_t> runs;
  };
  const Case cases[] = {
      {"an entry of the deep line's dictionary", [] {}, [&] {
         AIDictionaryRef entries = nullptr;
         ASSERT_EQ(kxhost::kArtSuite.GetDictionary(deep, &entries), kNoErr);
         EXPECT_EQ(dictionaries.SetIntegerEntry(entries, "weight", 2), kNoErr);
         ASSERT_EQ(dictionaries.Release(entries), kNoErr);
       }, {2, 3}},
      {"a custom colour", [&] { ASSERT_EQ(kxhost::kCustomColorSuite.NewCustomColor(&orange, "Orange", &spot), kNoErr); },
       [&] {
         AICustomColor red = orange;
         red.c.rgb.green = 0;
         ASSERT_EQ(kxhost::kCustomColorSuite.SetCustomColor(spot, &red), kNoErr);
       }, {1, 2, 3}},
      {"a gradient stop", [&] {
         ASSERT_EQ(kxhost::kGradientSuite.NewGradient(&gradient), kNoErr);
         ASSERT_EQ(kxhost::kGradientSuite.GetNthGradientStop(gradient, 1, &stop), kNoErr);
       }, [&] {
         stop.midPoint = 0.25;
         ASSERT_EQ(kxhost::kGradientSuite.SetNthGradientStop(gradient, 1, &stop), kNoErr);
       }, {1, 2, 3}},
      {"a symbol redefined",
       [&] { ASSERT_EQ(kxhost::doc::defineSymbol(doc(), id(untouched), "Line", &symbol), kNoErr); },
       [&] { ASSERT_EQ(kxhost::doc::redefineSymbol(doc(), symbol, id(beside)), kNoErr); }, {1, 2, 3}},
      {"the ruler units", [] {}, [&] { ASSERT_EQ(doc().setRulerUnits(kInchesUnits), kNoErr); }, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    c.before();
    runsAfterIdle();
    c.make();
    EXPECT_EQ(runsAfterIdle(), c.runs) << c.change;
  }
}

TEST_F(NestedReruns, TheSelectionRunsNoEffectAndNoEffectSeesIt) {
  ASSERT_EQ(kxhost::kArtSuite.SetArtUserAttr(deep, kArtSelected, kArtSelected), kNoErr);
  EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{});
  EXPECT_EQ(doc().undo().stepCount(), 2u) << "the selection is an undo step";
  ASSERT_TRUE(host.undoLastStep());
  EXPECT_EQ(std::exchange(runs, {}), std::vector<int32_t>{}) << "nor is its undo";
  ASSERT_EQ(kxhost::kArtSuite.SetArtUserAttr(deep, kArtSelected, kArtSelected), kNoErr);
  moveFirstAnchor(deep, 6);
  EXPECT_EQ(runsAfterIdle(), (std::vector<int32_t>{2, 3}));
  EXPECT_FALSE(sawSelection) << "the copy an effect runs on is unselected";
  EXPECT_EQ(doc().userAttr(id(deep)) & kArtSelected, kArtSelected) << "the art keeps its selection";
}

TEST_F(NestedReruns, UndoRunsWhatItChangesBackAndOnlyThat) {
  moveFirstAnchor(deep, 7);
  ASSERT_EQ(runsAfterIdle(), (std::vector<int32_t>{2, 3}));
  ASSERT_TRUE(host.undoLastStep());
  EXPECT_EQ(std::exchange(runs, {}), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(doc().node(doc().node(id(deep)).liveEffectResult).geometry->segments[0].p.h, 1000)
      << "drawn from the source as it was";
}

TEST_F(NestedReruns, ArtThatComesBackWithUndoRunsAgain) {
  ASSERT_EQ(kxhost::kArtSuite.DisposeArt(object), kNoErr);
  EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{});
  EXPECT_TRUE(hasResult(top));
  ASSERT_TRUE(host.undoLastStep());
  EXPECT_EQ(std::exchange(runs, {}), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(hasResult(holder) && hasResult(deep));
}

TEST_F(NestedReruns, AnEffectTakenAwayFreesItsResultAndUndoRunsItAgain) {
  doc().editProps(id(deep)).liveEffects.clear();
  EXPECT_EQ(runsAfterIdle(), (std::vector<int32_t>{2})) << "its group holds a changed art";
  EXPECT_FALSE(hasResult(deep));
  ASSERT_TRUE(host.undoLastStep());
  EXPECT_EQ(std::exchange(runs, {}), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(hasResult(deep));
}

TEST_F(NestedReruns, AContextWithNoNetChangeStillRunsWhatItTouched) {
  moveFirstAnchor(deep, 5);
  moveFirstAnchor(deep, 0);
  EXPECT_EQ(runsAfterIdle(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(doc().undo().stepCount(), 1u) << "the set-up's step only";
}

TEST_F(LiveEffectReruns, WhatARunKeepsForItsInstanceRunsItOnceMoreAtTheNextChange) {
  AIArtHandle line = newLine();
  AIArtHandle other = newLine();
  keep = 1;
  giveEffect(line, 1);
  EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{1});
  moveFirstAnchor(other, 2);
  EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{1}) << "the run before kept something new";
  moveFirstAnchor(other, 3);
  EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{});
}

// What a run keeps for its instance belongs to the context whose change ran
// it: UndoChanges takes it back with the change, and a run keeping what the
// instance held is no change.
class WhatARunKeeps : public LiveEffectReruns {
 protected:
  void SetUp() override {
    LiveEffectReruns::SetUp();
    line = newLine();
    keep = 1;
    giveEffect(line, 1);
    EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{1});
    steps = doc().undo().stepCount();
  }
  // The art is found anew: an opened document holds other handles.
  int32_t kept() {
    const ArtId art = doc().liveEffectArt().front();
    return std::get<int32_t>(doc().node(art).props->liveEffects[0].instanceInfo.at("kept").value);
  }
  AIArtHandle line = nullptr;
  size_t steps = 0;
};

TEST_F(WhatARunKeeps, IsTakenBackByUndoChangesWithTheChangeThatRanIt) {
  moveFirstAnchor(line, 5);
  keep = 2;
  ASSERT_EQ(host.runLiveEffects(id(line)), kNoErr);
  ASSERT_EQ(kept(), 2);
  ASSERT_EQ(kxhost::kUndoSuite.UndoChanges(), kNoErr);
  EXPECT_EQ(kept(), 1);
  keep = 1;
  EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{1}) << "drawn again as it was";
  EXPECT_EQ(doc().undo().stepCount(), steps);
}

TEST_F(WhatARunKeeps, IsAStepOfItsOwnOnlyWhenItChanged) {
  struct Case {
    const char* run;
    int32_t keep;
    size_t newSteps;
  };
  const Case cases[] = {
      {"keeping what the instance held", 1, 0},
      {"keeping something new", 2, 1},
  };
  for (const Case& c : cases) {
    // The anchor moved there and back: the run alone may change something.
    moveFirstAnchor(line, 5);
    moveFirstAnchor(line, 0);
    keep = c.keep;
    EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{1}) << c.run;
    EXPECT_EQ(kept(), c.keep) << c.run;
    EXPECT_EQ(doc().undo().stepCount(), steps + c.newSteps) << c.run;
    if (c.newSteps == 0) continue;
    keep = 0;
    ASSERT_TRUE(host.undoLastStep()) << c.run;
    EXPECT_EQ(kept(), 1) << c.run;
    EXPECT_EQ(doc().undo().stepCount(), steps) << c.run;
  }
}

// What runs keep as they redraw what an undo or a file read brought back is
// part of it: no step, even from an effect that keeps something new at every
// run, so the next Undo takes back the step before.
TEST_F(WhatARunKeeps, AsItRedrawsWhatAnUndoOrAnOpenBroughtBackIsNoStep) {
  const std::filesystem::path file = home.path() / "kept.svg";
  ASSERT_EQ(host.saveDocument(file), kNoErr);
  struct Case {
    const char* redraw;
    std::function<void()> make;
    size_t steps;
  };
  const Case cases[] = {
      {"the user's Undo", [&] {
         moveFirstAnchor(line, 5);
         ASSERT_EQ(runsAfterIdle(), std::vector<int32_t>{1});
         ASSERT_TRUE(host.undoLastStep());
       }, steps},
      {"opening a document", [&] { ASSERT_NO_THROW(host.openDocument(file)); }, 0},
  };
  for (const Case& c : cases) {
    ++keep;
    c.make();
    EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{1}) << c.redraw;
    EXPECT_EQ(kept(), keep) << c.redraw;
    EXPECT_EQ(doc().undo().stepCount(), c.steps) << c.redraw;
    EXPECT_EQ(runsAfterIdle(), std::vector<int32_t>{}) << c.redraw;
  }
}

// Art changed together runs in the order of a run of every art: layer by
// layer from the top, each layer's art level by level, a container's edit
// art before its result art before its members from the top.
TEST_F(LiveEffectReruns, ChangedArtRunsInTheOrderOfARunOfEveryArt) {
  std::vector<AIArtHandle> all;
  for (int layer = 0; layer < 2; ++layer) {
    if (layer == 1) {
      ArtId made = kxhost::doc::kNoArt;
      ASSERT_EQ(doc().insertLayer(kxhost::doc::kNoArt, kPlaceAboveAll, &made), kNoErr);
      ASSERT_EQ(doc().setCurrentLayer(made), kNoErr);
    }
    AIArtHandle group = newArt(kGroupArt);
    AIArtHandle object = newRing(group);
    all.push_back(group);
    all.push_back(newLine(group));
    all.push_back(newLine(newArt(kGroupArt, group)));
    all.push_back(newLine(editOf(object)));
    all.push_back(newLine(newArt(kGroupArt, editOf(object))));
    all.push_back(newLine());
  }
  for (size_t k = 0; k < all.size(); ++k) giveEffect(all[k], int32_t(k));
  const std::vector<int32_t> firstRuns = runsAfterIdle();
  std::vector<int32_t> everyArtsOrder;
  for (ArtId art : doc().liveEffectArt())
    everyArtsOrder.push_back(std::get<int32_t>(doc().node(art).props->liveEffects[0].parameters.at("id").value));
  ASSERT_EQ(everyArtsOrder.size(), all.size());
  EXPECT_EQ(firstRuns, everyArtsOrder);
  for (size_t k = 0; k < all.size(); k += 2) ASSERT_EQ(kxhost::kArtSuite.SetArtName(all[k], "changed"), kNoErr);
  std::vector<int32_t> evenOnes;
  for (int32_t art : everyArtsOrder)
    if (art % 2 == 0) evenOnes.push_back(art);
  EXPECT_EQ(runsAfterIdle(), evenOnes);
}

}  // namespace
