// An undo that takes back a symbol's definition tells the plug-ins, as the
// definition itself did, so that what draws the symbol is drawn anew.
#include <utility>
#include <vector>

#include "AINotifier.h"
#include "AISymbol.h"
#include "FakePlugin.h"
#include "suites/DocumentSuites.h"

namespace {

// Fixture that records what the plug-in is told about symbols. Start-up subscribes to the symbol
// set notifier, and the message handler unpacks each notice into `notices`. Tests call host.idle()
// after a change or an undo and look at the list afterwards.
class SymbolUndoNotice : public HostWithFakePlugin {
 protected:
  void SetUp() override {
    plugin.onStartup = [&] {
      AINotifierHandle notifier = nullptr;
      return notifiers->AddNotifier(plugin.self, "symbols", kAIArtSymbolSetChangedNotifier, &notifier);
    };
    plugin.onMessage = [&](const FakePlugin::Received& r, void* message) {
      // Other messages reach the same handler and carry other data, so the selector has to be
      // checked before the pointer is cast.
      if (r.selector != kSelectorAINotify) return kNoErr;
      const auto* data = static_cast<const AISymbolSetChangeNotifierData*>(static_cast<AINotifierMessage*>(message)->notifyData);
      // `symbols` and `changes` are parallel arrays of `count` entries. They are copied out as
      // pairs, so the list does not depend on the notice's data after the handler returns.
      for (int32_t i = 0; data && i < data->count; ++i) notices.emplace_back(data->symbols[i], data->changes[i]);
      return kNoErr;
    };
    ASSERT_EQ(plugin.attach(), kNoErr);
    host.newDocument();
    square = newRect(0, 0, 10, 10);
    bar = newRect(0, 0, 40, 5);
    // Ends the step that drew the two shapes, so an undo in a test takes back that test's edit and
    // not the drawing.
    ASSERT_EQ(host.idle(), kNoErr);
  }

  // Makes a closed path with its corners in the order bottom left, bottom right, top right, top
  // left. Both control points of a segment lie on its anchor, which makes the sides straight.
  AIArtHandle newRect(AIReal left, AIReal bottom, AIReal right, AIReal top) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(kxhost::kArtSuite.NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), kNoErr);
    const AIPathSegment s[4] = {{{left, bottom}, {left, bottom}, {left, bottom}, true},
                                {{right, bottom}, {right, bottom}, {right, bottom}, true},
                                {{right, top}, {right, top}, {right, top}, true},
                                {{left, top}, {left, top}, {left, top}, true}};
    EXPECT_EQ(kxhost::kPathSuite.SetPathSegments(made, 0, 4, s), kNoErr);
    EXPECT_EQ(kxhost::kPathSuite.SetPathClosed(made, true), kNoErr);
    return made;
  }

  const AINotifierSuite* notifiers = plugin.suite<AINotifierSuite>(kAINotifierSuite, 5);
  const AISymbolSuite* symbols = plugin.suite<AISymbolSuite>(kAISymbolSuite, 2);
  AIArtHandle square = nullptr, bar = nullptr;
  // Grows until a test clears it, so clear it before each step whose notices are checked alone.
  std::vector<std::pair<AISymbolHandle, int32_t>> notices;
};

using Notices = std::vector<std::pair<AISymbolHandle, int32_t>>;

TEST_F(SymbolUndoNotice, IsPostedForEveryDefinitionAnUndoTakesBack) {
  AISymbolHandle symbol = nullptr;
  ASSERT_EQ(symbols->NewSymbol(square, "Square", &symbol), kNoErr);
  // Keeps making and redefining the symbol in separate undo steps, which the two undos below take
  // back one at a time.
  ASSERT_EQ(host.idle(), kNoErr);
  ASSERT_EQ(symbols->SetSymbolArt(symbol, bar), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  // One entry after two edits: making the symbol added nothing to the list, redefining it did.
  EXPECT_EQ(notices, (Notices{{symbol, kSymbolChanged}}));

  notices.clear();
  ASSERT_TRUE(host.undoLastStep());
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(notices, (Notices{{symbol, kSymbolChanged}})) << "the redefinition taken back";

  notices.clear();
  ASSERT_TRUE(host.undoLastStep());
  ASSERT_EQ(host.idle(), kNoErr);
  // Undoing the creation is reported as a deletion. The handle is compared as a value here and no
  // longer used to reach a symbol.
  EXPECT_EQ(notices, (Notices{{symbol, kSymbolDeleted}})) << "the new symbol taken back";
}

TEST_F(SymbolUndoNotice, IsNotPostedForAnUndoOfOtherChanges) {
  ASSERT_EQ(kxhost::kArtSuite.DisposeArt(bar), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  ASSERT_TRUE(host.undoLastStep());
  ASSERT_EQ(host.idle(), kNoErr);
  // The list was never cleared, so this also shows that the set-up and the disposal itself posted
  // no symbol notice.
  EXPECT_TRUE(notices.empty());
}

}  // namespace
