// Symbol path objects through the stand-in host: the symbols collected from
// the Symbols panel, apply, the symbol list in the object's dictionary,
// release with its question, expand, live update and the seed rule.
#include <cstring>

#include "support/ExpectNoError.h"
#include "SymbolPathDocument.h"
#include "core/LiveObjectData.h"
#include "document/Symbols.h"
#include "symbolpath/MetaBrushLiveObjects.h"
#include "symbolpath/MetaBrushSymbols.h"

namespace {

// The tests share the plugin's globals: the collected symbol entries and their count, and the
// working record. Collecting fills the entries, and apply writes them to each object's dictionary.
class SymbolPathObjects : public SymbolPathDocument {
 protected:
  void SetUp() override {
    SymbolPathDocument::SetUp();
    // This square is the artwork behind the symbols. It stays at the bottom of the layer, so layer
    // counts include it: two applied objects give three items.
    source_ = square(500, 500);
    gSymbolCount_Mbr = 0;
  }
  AIArtHandle square(AIReal left, AIReal bottom) {
    return newPath({corner(left, bottom), corner(left + 10, bottom), corner(left + 10, bottom + 10),
                    corner(left, bottom + 10)},
                   true);
  }
  // n symbols, the panel choosing those listed by number.
  std::vector<AISymbolHandle> defineSymbols(int n) {
    std::vector<AISymbolHandle> out;
    for (int i = 0; i < n; ++i) {
      AISymbolHandle s = nullptr;
      // The same square serves for each symbol, so the symbols differ only in handle and name, S0,
      // S1 and so on.
      EXPECT_EQ(kxhost::doc::defineSymbol(document(), document().resolve(source_), "S" + std::to_string(i), &s),
                kNoErr);
      out.push_back(s);
    }
    return out;
  }
  // Defining symbols chooses none of them. A test that leaves this call out has an empty choice in
  // the panel.
  void choose(const std::vector<AISymbolHandle>& symbols) { document().chooseSymbols(symbols); }
  static void select(AIArtHandle art, bool on = true) {
    ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, on ? kArtSelected : 0), kNoErr);
  }
  static std::vector<AIArtHandle> children(AIArtHandle container) {
    std::vector<AIArtHandle> out;
    AIArtHandle child = nullptr;
    // Walks from the top item down until the host gives a null sibling. New paths are placed on
    // top, so index 0 is the newest.
    for (expectNoError(sAIArt->GetArtFirstChild(container, &child)); child; expectNoError(sAIArt->GetArtSibling(child, &child)))
      out.push_back(child);
    return out;
  }
  static AIArtHandle editArt(AIArtHandle object) {
    AIArtHandle edit = nullptr;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtEditArt(object, &edit), kNoErr);
    return edit;
  }
  std::vector<AIArtHandle> layerArt() { return children(document().handle(document().currentLayer())); }
  // A host error counts as no, so an ordinary path can be asked too. An object of another effect
  // has a different group handle and is also refused.
  static bool isSymbolPath(AIArtHandle art) {
    AIPluginGroupHandle group = nullptr;
    return sAIPluginGroup->GetPluginArtPluginGroup(art, &group) == kNoErr && group == g->pgHandles[kPGSymbolPath];
  }
  // The symbols listed in the object's dictionary, by entry key number.
  std::vector<AISymbolHandle> storedSymbols(AIArtHandle object) {
    std::vector<AISymbolHandle> out;
    // Reads the dictionary directly instead of through the plugin's own reader, so a mistake
    // shared by the plugin's writer and reader cannot hide.
    const auto& dict = document().node(document().resolve(object)).dictionary;
    for (int i = 0; i < 16; ++i) {
      auto it = dict.find("MbrPG_SymbolEntry_" + std::to_string(i));
      if (it != dict.end()) out.push_back(std::get<AISymbolHandle>(it->second.value));
    }
    auto count = dict.find("MbrPG_SymbolCount");
    EXPECT_NE(count, dict.end());
    if (count != dict.end()) {
      // The stored count must match the entries found. Keys left from a longer list would break
      // this, as would a missing entry.
      EXPECT_EQ(std::get<int32_t>(count->second.value), int32_t(out.size()));
    }
    return out;
  }
  MetaBrushPGParams storedRecord(AIArtHandle object) {
    MetaBrushPGParams rec = kMetaBrushPGDefaults;
    // The kind of effect is not among the arguments of getPluginArtData, so the global index is
    // set to the symbol path's before the read.
    g->pgObjectIndex = kPGSymbolPath;
    EXPECT_EQ(getPluginArtData(object, &rec, 0), kNoErr);
    return rec;
  }
  // Questions are in this list as well as plain alerts, in the order they were shown.
  std::vector<std::string> alerts() {
    std::vector<std::string> out;
    for (const auto& a : plugin.host.user().shown()) out.push_back(a.text);
    return out;
  }
  // Collects the panel's symbols and wraps the selection, as the panel's Apply does.
  AIErr apply(int* answer = nullptr) {
    // Starts as yes, because with nothing to release no question is asked. Passing a null slot
    // instead would release without asking.
    int slot = 1;
    if (AIErr err = getSelectedSymbolPattern()) return err;
    // The symbols are collected before anything is released, so an empty choice ends here and
    // leaves existing objects alone.
    if (gSymbolCount_Mbr == 0) return kNoErr;
    if (AIErr err = releaseMetaBrush(0, answer ? answer : &slot)) return err;
    if ((answer ? *answer : slot) != 1) return kNoErr;
    return applyMetaBrush();
  }

  AIArtHandle source_ = nullptr;
};

// Two symbols exist but none is chosen. The helper stops before release and apply, so the alert
// must come from collecting the symbols.
TEST_F(SymbolPathObjects, NoSymbolChosenAsksForOneAndChangesNothing) {
  defineSymbols(2);
  AIArtHandle path = square(0, 0);
  select(path);
  ASSERT_EQ(apply(), kNoErr);
  EXPECT_EQ(gSymbolCount_Mbr, 0);
  EXPECT_EQ(alerts(), std::vector<std::string>{kNoSymbolAlert_Mbr});
  EXPECT_FALSE(isSymbolPath(layerArt()[0]));
}

TEST_F(SymbolPathObjects, SeventeenSymbolsChosenWarnAndTheFirstSixteenInDocumentOrderServe) {
  std::vector<AISymbolHandle> all = defineSymbols(17);
  // The choice is handed over backwards. The stored list still has to start with S0 and leave out
  // S16, although S16 was chosen first.
  choose({all.rbegin(), all.rend()});
  AIArtHandle path = square(0, 0);
  select(path);
  // Dictionary entries are counted references. The number is taken before apply and must be the
  // same after it, or entries have leaked.
  const size_t references = plugin.host.dictionaries().liveCount();
  ASSERT_EQ(apply(), kNoErr);
  EXPECT_EQ(alerts(), std::vector<std::string>{"The maximum number of Symbol is 16."});
  const AIArtHandle object = layerArt()[0];
  ASSERT_TRUE(isSymbolPath(object));
  EXPECT_EQ(storedSymbols(object), std::vector<AISymbolHandle>(all.begin(), all.begin() + 16));
  EXPECT_EQ(plugin.host.dictionaries().liveCount(), references) << "every entry reference was released";
  // The object wraps the path itself and not a copy of it, so the handle is unchanged.
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{path});
}

// The arranged count of 9 in the working record is stored as 0, while the other fields go in as
// they are. The seed of 4242 survives only while the repeat flag is on.
TEST_F(SymbolPathObjects, AppliedObjectsKeepTheWorkingRecordWithACountOfZeroAndTheSeedRule) {
  std::vector<AISymbolHandle> all = defineSymbols(2);
  choose(all);
  gMbrGpp->dragStyle = 2;
  gMbrGpp->arrangedCount = 9;
  gMbrGpp->seed = 4242;
  gMbrGpp->reProRandom_f = 1;
  AIArtHandle path = square(0, 0);
  select(path);
  ASSERT_EQ(apply(), kNoErr);
  const MetaBrushPGParams kept = storedRecord(layerArt()[0]);
  EXPECT_EQ(kept.dragStyle, 2);
  EXPECT_EQ(kept.arrangedCount, 0);
  EXPECT_EQ(kept.seed, 4242);

  // The flag is changed in the working record alone. Live update carries it to the object and,
  // with the flag off, draws a new seed.
  gMbrGpp->reProRandom_f = 0;
  select(layerArt()[0]);
  ASSERT_EQ(liveUpdateMetaBrush(), kNoErr);
  const MetaBrushPGParams drawn = storedRecord(layerArt()[0]);
  EXPECT_NE(drawn.seed, 4242);
  ASSERT_EQ(liveUpdateMetaBrush(), kNoErr);
  EXPECT_NE(storedRecord(layerArt()[0]).seed, drawn.seed) << "every live update draws anew";
  EXPECT_EQ(storedSymbols(layerArt()[0]), all) << "live update leaves the symbols";
}

// Two objects are released and applied again by one call, so the single question has to stand for
// both.
TEST_F(SymbolPathObjects, ReapplyingAsksOnceAndADeclineChangesNothing) {
  std::vector<AISymbolHandle> all = defineSymbols(3);
  choose(all);
  AIArtHandle a = square(0, 0), b = square(20, 0);
  select(a);
  select(b);
  ASSERT_EQ(apply(), kNoErr);
  std::vector<AIArtHandle> objects = layerArt();
  ASSERT_EQ(objects.size(), 3u);
  ASSERT_TRUE(isSymbolPath(objects[0]) && isSymbolPath(objects[1]));

  choose({all[2]});
  plugin.host.user().queueAnswer(false);
  // Neither yes nor no, so the checks below can tell that release wrote an answer.
  int answer = -1;
  ASSERT_EQ(apply(&answer), kNoErr);
  EXPECT_EQ(answer, 0);
  // The same handles, not just the same number of items: a decline must not release the objects
  // and build them again.
  EXPECT_EQ(layerArt(), objects);
  EXPECT_EQ(storedSymbols(objects[0]), all);

  plugin.host.user().queueAnswer(true);
  ASSERT_EQ(apply(&answer), kNoErr);
  EXPECT_EQ(answer, 1);
  const std::vector<AIArtHandle> again = layerArt();
  ASSERT_EQ(again.size(), 3u);
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(isSymbolPath(again[k]));
    // The first list had keys 0 to 2 and the new one has only key 0. If the old keys 1 and 2 were
    // still there, they would be read back here and the count would not fit.
    EXPECT_EQ(storedSymbols(again[k]), std::vector<AISymbolHandle>{all[2]}) << "no stale entry keys";
  }
  // The first apply found nothing to release and asked nothing. The declined and the accepted one
  // asked once each, so 2 is right where asking per object could give up to 4.
  int questions = 0;
  for (const auto& shown : plugin.host.user().shown())
    questions += shown.kind == kxhost::ShownAlert::Kind::question;
  EXPECT_EQ(questions, 2) << "one question per apply, not per object";
}

TEST_F(SymbolPathObjects, ReleaseWithoutASlotNeverAsksAndExpandKeepsTheResult) {
  choose(defineSymbols(1));
  AIArtHandle a = square(0, 0), b = square(20, 0);
  select(a);
  ASSERT_EQ(apply(), kNoErr);
  // Deselected so that the second apply takes only b. Afterwards b's object is at index 0, a's at
  // 1 and the symbols' square at 2.
  for (AIArtHandle each : layerArt()) select(each, false);
  select(b);
  ASSERT_EQ(apply(), kNoErr);
  std::vector<AIArtHandle> objects = layerArt();
  ASSERT_EQ(objects.size(), 3u);
  for (AIArtHandle o : objects) select(o, false);

  select(objects[1]);
  // The first argument picks release with 0 and expand with 1. The null slot means that no
  // question is put to the user.
  ASSERT_EQ(releaseMetaBrush(0, nullptr), kNoErr);
  std::vector<AIArtHandle> now = layerArt();
  ASSERT_EQ(now.size(), 3u);
  EXPECT_FALSE(sAIArt->ValidArt(objects[1], false));
  int16_t type = 0;
  ASSERT_EQ(sAIArt->GetArtType(now[1], &type), kNoErr);
  EXPECT_EQ(type, kPathArt) << "the source is back in the object's place";
  // The source put back is deselected and the other object selected, so that the expand below acts
  // on that object alone.
  select(now[1], false);
  select(objects[0]);
  // Nothing regenerates the result yet: expanding an empty result gives the
  // source back rather than losing it.
  ASSERT_EQ(releaseMetaBrush(1, nullptr), kNoErr);
  EXPECT_FALSE(sAIArt->ValidArt(objects[0], false));
  const std::vector<AIArtHandle> expanded = layerArt();
  ASSERT_EQ(expanded.size(), 3u);
  ASSERT_EQ(sAIArt->GetArtType(expanded[0], &type), kNoErr);
  EXPECT_EQ(type, kPathArt) << "the source is back in the object's place";
  // The other two items keep their handles and places, so expanding touched only the selected
  // object.
  EXPECT_EQ(std::vector<AIArtHandle>(expanded.begin() + 1, expanded.end()), (std::vector<AIArtHandle>{now[1], now[2]}));
  EXPECT_TRUE(plugin.host.user().shown().empty());
}

TEST_F(SymbolPathObjects, AnotherEffectInsideAGroupStopsTheApply) {
  choose(defineSymbols(1));
  AIArtHandle first = square(0, 0);
  AIArtHandle group = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  AIArtHandle border = nullptr;
  // The other effect sits one level down, so looking only at the selected items themselves would
  // miss it.
  ASSERT_EQ(sAIArt->NewArt(kPluginArt, kPlaceInsideOnTop, group, &border), kNoErr);
  ASSERT_EQ(sAIPluginGroup->UseAIPluginGroup(border, g->pgHandles[kPGBorder]), kNoErr);
  select(first);
  select(group);
  ASSERT_EQ(apply(), kNoErr);
  EXPECT_EQ(alerts().back(),
            "If you want to continue, please remove other Live effect that is already applied to the selected object.");
  // The group was placed on top and is still there under its own handle: it was not wrapped in a
  // symbol path.
  EXPECT_EQ(layerArt()[0], group);
}

// The stored count of 1000000 must not drive the loop. Keys 0 to 15 are tried: 0 and 2 are found,
// 1 is skipped, and 16 is beyond the range although it holds a symbol.
TEST_F(SymbolPathObjects, ReadingTheListStopsAtSixteenKeysAndSkipsAbsentOnes) {
  std::vector<AISymbolHandle> all = defineSymbols(3);
  AIArtHandle holder = square(0, 0);
  auto& dict = document().editDictionary(document().resolve(holder));
  dict["MbrPG_SymbolCount"] = kxhost::doc::EntryValue::integer(1000000);
  dict["MbrPG_SymbolEntry_0"] = kxhost::doc::EntryValue::symbol(all[0]);
  dict["MbrPG_SymbolEntry_2"] = kxhost::doc::EntryValue::symbol(all[2]);
  dict["MbrPG_SymbolEntry_16"] = kxhost::doc::EntryValue::symbol(all[1]);
  const size_t references = plugin.host.dictionaries().liveCount();
  ASSERT_EQ(getSymbolsFromMetaBrushPG(holder), kNoErr);
  EXPECT_EQ(gSymbolCount_Mbr, 2);
  AISymbolHandle second = nullptr;
  // Found entries are packed without gaps, so key 2 lands in slot 1 and the count is 2.
  ASSERT_EQ(sAIDictionary->EntryToSymbol(gSymbolEntry[1], &second), kNoErr);
  EXPECT_EQ(second, all[2]);
  // Reading leaves the entries held in the global list. The caller gives them back, and the
  // reference count then returns to its earlier value.
  releaseSymbolEntries_Mbr();
  EXPECT_EQ(plugin.host.dictionaries().liveCount(), references);

  // The count key still matters as a sign that a list exists. Without it the read fails with a
  // count of 0, even though keys 0 and 2 are present.
  dict.erase("MbrPG_SymbolCount");
  EXPECT_EQ(getSymbolsFromMetaBrushPG(holder), kNoSuchKeyErr);
  EXPECT_EQ(gSymbolCount_Mbr, 0);
}

// A failed question to the Symbols panel or the symbol list ends the
// collection with an error; none is taken as fewer symbols chosen. The panel
// names whether a symbol is chosen without an error of its own: a symbol it
// counted and did not name is kCantHappenErr.
TEST_F(SymbolPathObjects, AFailedSymbolQueryIsAnErrorNeverFewerSymbols) {
  const std::vector<AISymbolHandle> all = defineSymbols(3);
  choose(all);
  // The skip is the number of calls that succeed before one fails. GetNthSymbol with 1 fails on
  // the second symbol; IsSymbolSelected with 2 fails on the third of three chosen ones.
  const struct {
    const char* function;
    int skip;
    AIErr expected;
  } cases[] = {
      {"CountSelectedSymbols", 0, kOutOfMemoryErr},
      {"CountSymbols", 0, kOutOfMemoryErr},
      {"GetNthSymbol", 1, kOutOfMemoryErr},
      {"IsSymbolSelected", 0, kCantHappenErr},
      {"IsSymbolSelected", 2, kCantHappenErr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " after " + std::to_string(c.skip));
    plugin.host.failures().add(c.function, kOutOfMemoryErr, c.skip);
    EXPECT_EQ(getSelectedSymbolPattern(), c.expected);
    // Cleared inside the loop, so that one case's failure cannot reach the next case or the final
    // collection, which must find all three symbols again.
    plugin.host.failures().clear();
  }
  ASSERT_EQ(getSelectedSymbolPattern(), kNoErr);
  EXPECT_EQ(gSymbolCount_Mbr, 3);
}

TEST_F(SymbolPathObjects, AnEntryThatCannotBeReadIsAnErrorNotAnAbsentSymbol) {
  const std::vector<AISymbolHandle> all = defineSymbols(2);
  choose(all);
  AIArtHandle path = square(0, 0);
  select(path);
  ASSERT_EQ(apply(), kNoErr);
  const AIArtHandle object = layerArt()[0];
  ASSERT_TRUE(isSymbolPath(object));
  const size_t references = plugin.host.dictionaries().liveCount();
  // The first Get succeeds and the second fails, so the read breaks off partway.
  plugin.host.failures().add("Get", kOutOfMemoryErr, 1);
  EXPECT_EQ(getSymbolsFromMetaBrushPG(object), kOutOfMemoryErr);
  // The release is needed after a failed read too, since entries taken before the error may still
  // be held.
  releaseSymbolEntries_Mbr();
  EXPECT_EQ(plugin.host.dictionaries().liveCount(), references);
}

TEST_F(SymbolPathObjects, AnAppliedObjectUndoesDuplicatesAndSavesWithItsSymbols) {
  std::vector<AISymbolHandle> all = defineSymbols(2);
  choose(all);
  AIArtHandle path = square(0, 0);
  select(path);
  // The idle call closes the undo step in which the path was made. The one undo below then takes
  // back both the duplicate and the apply but leaves the path.
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  ASSERT_EQ(apply(), kNoErr);
  const AIArtHandle object = layerArt()[0];
  AIArtHandle copy = nullptr;
  ASSERT_EQ(sAIArt->DuplicateArt(object, kPlaceAbove, object, &copy), kNoErr);
  // The duplicate carries its own dictionary with the full symbol list.
  EXPECT_EQ(storedSymbols(copy), all);
  ASSERT_EQ(sAIUndo->UndoChanges(), kNoErr);
  const std::vector<AIArtHandle> back = layerArt();
  ASSERT_EQ(back.size(), 2u);
  // Undo brings the original path out of the object and back to the layer under its old handle,
  // while the object's handle is no longer valid.
  EXPECT_EQ(back[0], path);
  EXPECT_FALSE(sAIArt->ValidArt(object, false));
}

}  // namespace
