// The live-effect panel's look at the selection: which of Apply, Release and
// Expand it enables, and the selected live object of its effect read into
// the working record.
#include <gtest/gtest.h>

#include "AIPathStyle.h"
#include "ControllerTest.h"

namespace {

// Checks how the selected art decides which panel buttons are enabled and when a live object is
// read into the record. The fixture opens the Border panel, and its helpers make paths, live
// objects and text in the host's document. After selecting art, a test lets the host go idle so
// that its notifications arrive, then compares the three buttons. The feature log shows the other
// half of the result: object reads and panel refreshes, in order.
struct Buttons {
  bool expand, release, apply;
  bool operator==(const Buttons&) const = default;
};

void PrintTo(const Buttons& b, std::ostream* os) {
  *os << "{expand " << b.expand << ", release " << b.release << ", apply " << b.apply << "}";
}

class SelectionScan : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    plugin.host.newDocument();
    showBorder();
    // Opening the panel writes to the log as well, so it is emptied for the tests to compare whole
    // lists.
    featureLog().clear();
  }
  // With a parent, new art goes to the bottom inside it, so children keep the order in which they
  // were made. The compound path test relies on this for its first path.
  AIArtHandle made(int16_t kind, AIArtHandle into = nullptr) {
    AIArtHandle art = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kind, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &art), kNoErr);
    return art;
  }
  AIArtHandle path(AIArtHandle into = nullptr, bool clip = false) {
    AIArtHandle art = made(kPathArt, into);
    const AIPathSegment segments[] = {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 10}, {10, 10}, {10, 10}, true}};
    EXPECT_EQ(sAIPath->SetPathSegments(art, 0, 2, segments), kNoErr);
    AIPathStyle style = {};
    // The style is read before it is written back, so only the clip flag differs from what the
    // host gave the path.
    EXPECT_EQ(sAIPathStyle->GetPathStyle(art, &style), kNoErr);
    style.clip = clip;
    EXPECT_EQ(sAIPathStyle->SetPathStyle(art, &style), kNoErr);
    return art;
  }
  AIArtHandle liveObject(PGTitleIndex effect) {
    AIArtHandle art = made(kPluginArt);
    EXPECT_EQ(sAIPluginGroup->UseAIPluginGroup(art, g->pgHandles[effect]), kNoErr);
    // Data the host's update of the object can read.
    EXPECT_EQ(sAIPluginGroup->SetPluginArtVersion(art, 1), kNoErr);
    return art;
  }
  AIArtHandle textFrame() {
    kxhost::doc::ArtId text = kxhost::doc::kNoArt;
    EXPECT_EQ(plugin.host.document()->newArt(kTextFrameArt, kPlaceAboveAll, kxhost::doc::kNoArt, &text), kNoErr);
    return plugin.host.document()->handle(text);
  }
  // The constant is passed twice, as the bit to change and as its new value. Other art stays
  // selected, so several calls build up a selection.
  static void select(AIArtHandle art) { EXPECT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected), kNoErr); }
  // What the host's notifications of the changed selection and document
  // leave the panel's buttons at.
  Buttons afterSelectionChange() {
    // Without this the buttons would still show the state from before the selection changed.
    EXPECT_EQ(plugin.host.idle(), kNoErr);
    auto& view = pgPanel().container();
    // The order must follow the fields of Buttons: expand, release, apply.
    return {view.find<appkit::Button>("expandPG").isEnabled(), view.find<appkit::Button>("releasePG").isEnabled(),
            view.find<appkit::Button>("applyPG").isEnabled()};
  }
};

constexpr Buttons kNone{false, false, false};
constexpr Buttons kApply{false, false, true};
constexpr Buttons kAll{true, true, true};

TEST_F(SelectionScan, APlainPathEnablesApplyOnly) {
  select(path());
  EXPECT_EQ(afterSelectionChange(), kApply);
  EXPECT_EQ(featureLog(), std::vector<std::string>{"pg view 16"}) << "only the document's change refreshes the panel";
}

TEST_F(SelectionScan, AClippingPathEnablesNothing) {
  select(path(nullptr, true));
  EXPECT_EQ(afterSelectionChange(), kNone);
}

TEST_F(SelectionScan, NothingSelectedEnablesNothing) {
  path();
  EXPECT_EQ(afterSelectionChange(), kNone);
}

TEST_F(SelectionScan, ALiveObjectOfTheEffectEnablesAllAndIsReadIntoTheRecord) {
  // Cleared first, so that finding Border here later proves the scan set it.
  g->pgObjectIndex = kPGNone;
  select(liveObject(kPGBorder));
  EXPECT_EQ(afterSelectionChange(), kAll);
  EXPECT_EQ(g->pgObjectIndex, kPGBorder);
  // The object is read before the panel is refreshed, so the refresh shows the new record. The
  // last entry comes from the document's change, as with a plain path.
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"read object", "pg view 8", "pg view 16"}));
}

TEST_F(SelectionScan, WhenThePanelIsShownItRefreshesAnyway) {
  select(liveObject(kPGBorder));
  featureLog().clear();
  ASSERT_EQ(gPlugin->pgCtrlr->updatePGUIItems(kPGBorder, 1), kNoErr);
  // The caller's reason 1 is joined with the 8 of a live object that was read: 1 + 8 = 9.
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"read object", "pg view 9"}));
}

TEST_F(SelectionScan, TheLastOfSeveralLiveObjectsWins) {
  select(liveObject(kPGBorder));
  select(liveObject(kPGBorder));
  EXPECT_EQ(afterSelectionChange(), kAll);
  // Both objects are read, but the panel is refreshed once for the pair.
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"read object", "read object", "pg view 8", "pg view 16"}));
}

TEST_F(SelectionScan, ALiveObjectOfAnotherEffectEnablesNothing) {
  select(liveObject(kPGNeon));
  // The foreign object does not count as plain art either, so even Apply stays off.
  EXPECT_EQ(afterSelectionChange(), kNone);
  EXPECT_EQ(featureLog(), std::vector<std::string>{"pg view 16"});
}

TEST_F(SelectionScan, ACompoundPathCountsOnceThroughItsFirstPath) {
  AIArtHandle compound = made(kCompoundPathArt);
  path(compound, true);
  path(compound);
  select(compound);
  EXPECT_EQ(afterSelectionChange(), kNone) << "its plain second path is not looked at";

  // The same two kinds of path in the other order. The first compound is still selected, but it
  // adds nothing to the result.
  AIArtHandle plain = made(kCompoundPathArt);
  path(plain);
  path(plain, true);
  select(plain);
  EXPECT_EQ(afterSelectionChange(), kApply);
}

TEST_F(SelectionScan, TextEnablesApply) {
  select(textFrame());
  EXPECT_EQ(afterSelectionChange(), kApply);
}

TEST_F(SelectionScan, AGroupCountsOnlyThroughWhatItHolds) {
  AIArtHandle group = made(kGroupArt);
  path(group, true);
  select(group);
  EXPECT_EQ(afterSelectionChange(), kNone);
  // The clipping path is still in the group, so one plain path among its members is enough for
  // Apply. A compound path, by contrast, is judged by its first path.
  path(group);
  select(group);
  EXPECT_EQ(afterSelectionChange(), kApply);
}

TEST_F(SelectionScan, AnEffectOutsideTheTableFindsNoLiveObject) {
  select(liveObject(kPGBorder));
  featureLog().clear();
  // kPGCount and -1 lie just outside the table at either end. Both calls succeed without a log
  // entry, although a Border object is selected.
  EXPECT_EQ(gPlugin->pgCtrlr->updatePGUIItems(kPGCount, 0), kNoErr);
  EXPECT_EQ(gPlugin->pgCtrlr->updatePGUIItems(-1, 0), kNoErr);
  EXPECT_TRUE(featureLog().empty());
}

TEST_F(SelectionScan, AHostErrorStopsTheScanAndTheButtonsFoundSoFarStay) {
  select(path());
  // Added after the path is made and selected, so the failure meets only the scan.
  plugin.host.failures().add("GetArtType", kx_fourcc("Typ!"));
  EXPECT_EQ(gPlugin->pgCtrlr->updatePGUIItems(kPGBorder, 0), kx_fourcc("Typ!"));
  // The host's context must be given back on the error path too, so its depth returns to zero.
  EXPECT_EQ(plugin.host.appContextDepth(), 0u);
}

}  // namespace
