// Art dictionaries with typed entries, free dictionaries, entries and art tags.
#include "DocumentFixture.h"

namespace {

// Writes and reads entries through one dictionary reference that stays open for the whole test.
// SetUp makes a path and takes its dictionary, and TearDown expects to release that reference
// successfully, so a test must not give it up itself. SetUp commits nothing, so a test that undoes
// has to commit first if it wants to keep the path.
class Dictionaries : public DocumentTest {
 protected:
  void SetUp() override {
    owner = newRect(0, 0, 1, 1);
    ASSERT_EQ(art.GetDictionary(owner, &dict), kNoErr);
  }
  void TearDown() override { EXPECT_EQ(dictionary.Release(dict), kNoErr); }
  AIArtHandle owner = nullptr;
  AIDictionaryRef dict = nullptr;
};

TEST_F(Dictionaries, KeepEachTypeAndRefuseTheOthers) {
  // The fractions used here are exact in binary, so the values read back can be compared with
  // plain equality.
  AIRealPoint point{1.5, -2};
  ASSERT_EQ(dictionary.SetIntegerEntry(dict, "int", -7), kNoErr);
  ASSERT_EQ(dictionary.SetBooleanEntry(dict, "bool", true), kNoErr);
  ASSERT_EQ(dictionary.SetRealEntry(dict, "real", 0.25), kNoErr);
  ASSERT_EQ(dictionary.SetStringEntry(dict, "text", "hello"), kNoErr);
  ASSERT_EQ(dictionary.SetPointEntry(dict, "point", &point), kNoErr);
  ASSERT_EQ(dictionary.SetArtEntry(dict, "art", owner), kNoErr);
  int32_t i = 0;
  ASBoolean b = false;
  AIReal r = 0;
  char text[8];
  AIRealPoint p{};
  AIArtHandle a = nullptr;
  EXPECT_EQ(dictionary.GetIntegerEntry(dict, "int", &i), kNoErr);
  EXPECT_EQ(i, -7);
  EXPECT_EQ(dictionary.GetBooleanEntry(dict, "bool", &b), kNoErr);
  EXPECT_TRUE(b);
  EXPECT_EQ(dictionary.GetRealEntry(dict, "real", &r), kNoErr);
  EXPECT_EQ(r, 0.25);
  EXPECT_EQ(dictionary.GetStringEntry(dict, "text", text, sizeof text), kNoErr);
  EXPECT_STREQ(text, "hello");
  EXPECT_EQ(dictionary.GetPointEntry(dict, "point", &p), kNoErr);
  EXPECT_EQ(p.h, 1.5);
  EXPECT_EQ(dictionary.GetArtEntry(dict, "art", &a), kNoErr);
  EXPECT_EQ(a, owner);
  // A key that exists with another type gives a different error from a key that doesn't exist.
  EXPECT_EQ(dictionary.GetIntegerEntry(dict, "text", &i), kEntryTypeErr);
  EXPECT_EQ(dictionary.GetIntegerEntry(dict, "missing", &i), kNoSuchKeyErr);
  // "hello" needs six bytes with its terminator, so it fits the buffer of eight but not the stated
  // size of three.
  EXPECT_EQ(dictionary.GetStringEntry(dict, "text", text, 3), kOutputTooShortErr);
  int32_t count = 0;
  ASSERT_EQ(dictionary.Size(dict, &count), kNoErr);
  // Six keys were set, and the failed lookups above must not have added one.
  EXPECT_EQ(count, 6);
  char key[8];
  EXPECT_EQ(dictionary.GetNthKey(dict, 0, key, sizeof key), kNoErr);
  // "art" was set last but comes first in the alphabet, so the index doesn't follow the order of
  // insertion.
  EXPECT_STREQ(key, "art");
}

TEST_F(Dictionaries, EntriesAreCountedValues) {
  AIEntryRef entry = nullptr;
  ASSERT_EQ(dictionary.EntryFromInteger(16, &entry), kNoErr);
  ASSERT_EQ(dictionary.Set(dict, "MbrPG_SymbolCount", entry), kNoErr);
  ASSERT_EQ(dictionary.EntryRelease(entry), kNoErr);
  // The caller held a single reference, so a second release is refused even though the dictionary
  // still has the value.
  EXPECT_EQ(dictionary.EntryRelease(entry), kBadParameterErr);
  AIEntryRef read = nullptr;
  // Get hands out a reference of its own, which has to be released below like one from
  // EntryFromInteger.
  ASSERT_EQ(dictionary.Get(dict, "MbrPG_SymbolCount", &read), kNoErr);
  int32_t value = 0, type = 0;
  EXPECT_EQ(dictionary.EntryGetType(read, &type), kNoErr);
  EXPECT_EQ(type, kIntegerEntry);
  EXPECT_EQ(dictionary.EntryToInteger(read, &value), kNoErr);
  EXPECT_EQ(value, 16);
  AIReal wrong = 0;
  // Entries are not converted: an integer is refused as a real, although the value would fit.
  EXPECT_EQ(dictionary.EntryToReal(read, &wrong), kEntryTypeErr);
  ASSERT_EQ(dictionary.EntryRelease(read), kNoErr);
  EXPECT_EQ(dictionary.Get(dict, "nothing", &read), kNoSuchKeyErr);
}

TEST_F(Dictionaries, OfDisposedArtAreRefusedAndComeBackWithIt) {
  ASSERT_EQ(dictionary.SetIntegerEntry(dict, "kept", 1), kNoErr);
  // Keeps the path and its entry out of the undo below, which is meant to take back only the
  // disposal.
  document.undo().commit();
  ASSERT_EQ(art.DisposeArt(owner), kNoErr);
  int32_t value = 0;
  // The reference itself is still held. It is refused because the art behind it is disposed, and
  // it works again after the undo without being fetched anew.
  EXPECT_EQ(dictionary.GetIntegerEntry(dict, "kept", &value), kInvalidArtErr);
  ASSERT_EQ(undo.UndoChanges(), kNoErr);
  EXPECT_EQ(dictionary.GetIntegerEntry(dict, "kept", &value), kNoErr);
  EXPECT_EQ(value, 1);
}

TEST_F(Dictionaries, FreeOnesLiveUntilTheirLastRelease) {
  AIDictionaryRef free = nullptr;
  ASSERT_EQ(dictionary.CreateDictionary(&free), kNoErr);
  ASSERT_EQ(dictionary.SetRealEntry(free, "bendRatio", 0.5), kNoErr);
  // The count goes from one to two here. The first release leaves one, so the entry is still
  // readable, the second ends the dictionary, and the third is refused.
  ASSERT_EQ(dictionary.AddRef(free), kNoErr);
  EXPECT_EQ(dictionary.Release(free), kNoErr);
  EXPECT_TRUE(dictionary.IsKnown(free, "bendRatio"));
  EXPECT_EQ(dictionary.Release(free), kNoErr);
  EXPECT_EQ(dictionary.Release(free), kBadParameterErr);
}

TEST_F(DocumentTest, ArtTagsHaveATypeAndAreMissedCleanly) {
  const AIArtTagSuite& tags = kxhost::kArtTagSuite;
  AIArtHandle g = newGroup();
  char value[64];
  EXPECT_EQ(tags.GetTag(g, "TvLm_KALDORIX4_TagName", "string", value, sizeof value), kTagNotFoundErr);
  ASSERT_EQ(tags.SetTag(g, "TvLm_KALDORIX4_TagName", "string", "TvLm_KALDORIX4_PG_WGr"), kNoErr);
  ASSERT_EQ(tags.GetTag(g, "TvLm_KALDORIX4_TagName", "string", value, sizeof value), kNoErr);
  EXPECT_STREQ(value, "TvLm_KALDORIX4_PG_WGr");
  int32_t number = 0;
  EXPECT_EQ(tags.GetTag(g, "TvLm_KALDORIX4_TagName", "integer", &number, sizeof number), kTagTypeErr);
  // An unknown type is refused and stores nothing, which is why the count below is two: the name
  // tag and "n".
  EXPECT_EQ(tags.SetTag(g, "x", "colour", "red"), kBadParameterErr);
  const int32_t three = 3;
  // An integer is passed by its address, while a string is passed as the character pointer itself.
  ASSERT_EQ(tags.SetTag(g, "n", "integer", &three), kNoErr);
  int32_t count = 0;
  ASSERT_EQ(tags.CountTags(g, &count), kNoErr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(tags.RemoveTag(g, "n"), kNoErr);
  EXPECT_EQ(tags.RemoveTag(g, "n"), kTagNotFoundErr);
}

}  // namespace
