// Symbols of the stand-in host: definitions outside the layers, instances,
// their bounds, expansion and drawing, dictionary entries, the Symbols
// panel's selection, and new gradient names.
#include "DocumentFixture.h"
#include "document/Symbols.h"
#include "svg/SvgWriter.h"

namespace {

// Adds the symbol suites and the bounds helpers to the document fixture.
class Symbols : public DocumentTest {
 protected:
  const AISymbolSuite& symbols = kxhost::kSymbolSuite;
  const AISymbolPaletteSuite& palette = kxhost::kSymbolPaletteSuite;

  // A failed definition is recorded without ending the test, and the caller then gets a null
  // handle.
  AISymbolHandle define(AIArtHandle source, const char* name) {
    AISymbolHandle made = nullptr;
    EXPECT_EQ(symbols.NewSymbol(source, name, &made), kNoErr);
    return made;
  }
  // Measures without the stroke by default, so the expected numbers are those of the path's own
  // points and do not depend on line widths.
  AIRealRect bounds(AIArtHandle a, int32_t flags = kNoStrokeBounds) {
    AIRealRect r{};
    EXPECT_EQ(art.GetArtTransformBounds(a, nullptr, flags, &r), kNoErr);
    return r;
  }
  static void expectRect(const AIRealRect& r, double left, double bottom, double right, double top) {
    EXPECT_NEAR(r.left, left, 1e-4);
    EXPECT_NEAR(r.bottom, bottom, 1e-4);
    EXPECT_NEAR(r.right, right, 1e-4);
    EXPECT_NEAR(r.top, top, 1e-4);
  }
};

// Defining a symbol copies the source art. The same square can therefore serve two symbols and
// stay in the layer, while the symbols' copies appear neither among the layer's children nor in
// the selection.
TEST_F(Symbols, AreListedInTheOrderMadeWithUniqueNamesAndTheirArtOutsideTheLayers) {
  AIArtHandle square = newRect(0, 0, 10, 10);
  select(square);
  AISymbolHandle a = define(square, "Square");
  AISymbolHandle b = define(square, "Other");
  AISymbolHandle refused = nullptr;
  // A name already in use and an empty name are both refused, and the output handle is left null.
  EXPECT_EQ(symbols.NewSymbol(square, "Square", &refused), kBadParameterErr);
  EXPECT_EQ(symbols.NewSymbol(square, "", &refused), kBadParameterErr);
  EXPECT_EQ(refused, nullptr);

  int32_t count = 0;
  ASSERT_EQ(symbols.CountSymbols(&count), kNoErr);
  ASSERT_EQ(count, 2);
  AISymbolHandle nth = nullptr;
  ASSERT_EQ(symbols.GetNthSymbol(1, &nth), kNoErr);
  EXPECT_EQ(nth, b);
  // Indexes start at 0, so with two symbols 2 is the first one out of range.
  EXPECT_EQ(symbols.GetNthSymbol(2, &nth), kBadParameterErr);
  char name[16];
  ASSERT_EQ(symbols.GetSymbolName(a, name, sizeof name), kNoErr);
  EXPECT_STREQ(name, "Square");
  // The source stays; only it is in the layer, and it is the only selected art.
  EXPECT_EQ(children(layerGroup()).size(), 1u);
  // The two entries are the square and the layer's group, which is listed because it contains it.
  EXPECT_EQ(selectedArt().size(), 2u);

  AIArtHandle copy = nullptr;
  ASSERT_EQ(symbols.CopySymbolArt(a, kPlaceAbove, square, &copy), kNoErr);
  EXPECT_EQ(children(layerGroup()), (std::vector<AIArtHandle>{copy, square}));
  expectRect(bounds(copy), 0, 0, 10, 10);
  // The square was selected when the symbol was defined, but that selection does not come along
  // into the copy.
  EXPECT_EQ(attrs(copy) & kArtSelected, 0);
}

// An instance has no geometry of its own; its bounds are those of the symbol's art passed through
// the instance's matrix, so they follow both a transform of the instance and a replacement of the
// art.
TEST_F(Symbols, InstancesTakeTheirSymbolsBoundsThroughTheirMatrix) {
  AIArtHandle square = newRect(0, 0, 10, 20);
  AISymbolHandle s = define(square, "S");
  AIArtHandle instance = nullptr;
  ASSERT_EQ(symbols.NewInstance(s, kPlaceAbove, square, &instance), kNoErr);
  int16_t type = 0;
  ASSERT_EQ(art.GetArtType(instance, &type), kNoErr);
  EXPECT_EQ(type, kSymbolArt);
  expectRect(bounds(instance), 0, 0, 10, 20);

  const AIRealMatrix twiceAndAway{2, 0, 0, 2, 100, 50};
  ASSERT_EQ(transform.TransformArt(instance, &twiceAndAway, 1, kTransformObjects), kNoErr);
  // The symbol's art spans 10 by 20, so the right edge is 2 * 10 + 100 = 120 and the top is 2 * 20
  // + 50 = 90.
  expectRect(bounds(instance), 100, 50, 120, 90);

  AISymbolHandle of = nullptr;
  ASSERT_EQ(symbols.GetSymbolOfInstance(instance, &of), kNoErr);
  EXPECT_EQ(of, s);
  EXPECT_EQ(symbols.GetSymbolOfInstance(square, &of), kWrongArtTypeErr);

  // A new art changes every instance.
  AIArtHandle wide = newRect(0, 0, 30, 5);
  // The instance keeps its matrix when the symbol's art is replaced: the new 30 by 5 rect gives 2
  // * 30 + 100 = 160 and 2 * 5 + 50 = 60.
  ASSERT_EQ(symbols.SetSymbolArt(s, wide), kNoErr);
  expectRect(bounds(instance), 100, 50, 160, 60);
}

TEST_F(Symbols, ExpandPutsTheTransformedArtInTheInstancesPlace) {
  AIArtHandle square = newRect(0, 0, 10, 10);
  AISymbolHandle s = define(square, "S");
  AIArtHandle instance = nullptr;
  ASSERT_EQ(symbols.NewInstance(s, kPlaceAbove, square, &instance), kNoErr);
  // Scales only the height, by 3, and moves right by 40, so the 10 by 10 square should come out
  // from 40 to 50 across and from 0 to 30 up.
  const AIRealMatrix shift{1, 0, 0, 3, 40, 0};
  ASSERT_EQ(transform.TransformArt(instance, &shift, 1, kTransformObjects), kNoErr);

  ASSERT_EQ(kxhost::kExpandSuite.Expand(instance, kExpandPluginArt, 1), kNoErr);
  EXPECT_TRUE(art.ValidArt(instance, false)) << "only kExpandSymbolInstances expands instances";
  ASSERT_EQ(kxhost::kExpandSuite.Expand(instance, kExpandSymbolInstances, 1), kNoErr);
  EXPECT_FALSE(art.ValidArt(instance, false));
  std::vector<AIArtHandle> layer = children(layerGroup());
  ASSERT_EQ(layer.size(), 2u);
  // The square is still below, so the expanded art took the instance's place in the order. It is a
  // bare path directly in the layer, with no group wrapped around it.
  EXPECT_EQ(layer[1], square);
  int16_t type = 0;
  ASSERT_EQ(art.GetArtType(layer[0], &type), kNoErr);
  EXPECT_EQ(type, kPathArt);
  expectRect(bounds(layer[0]), 40, 0, 50, 30);
}

// Follows a symbol into a dictionary and back while balancing each reference it takes: the entry
// made, the entry read and the dictionary itself are all released before the count is compared.
TEST_F(Symbols, TravelInDictionariesAsEntries) {
  AISymbolHandle s = define(newRect(0, 0, 10, 10), "S");
  AIArtHandle holder = newRect(0, 0, 1, 1);
  // Counted before the dictionary is asked for, so the comparison at the end covers that reference
  // as well.
  const size_t before = host.dictionaries().liveCount();
  AIDictionaryRef dict = nullptr;
  ASSERT_EQ(art.GetDictionary(holder, &dict), kNoErr);
  AIEntryRef entry = nullptr;
  ASSERT_EQ(dictionary.EntryFromSymbol(s, &entry), kNoErr);
  ASSERT_EQ(dictionary.Set(dict, "sym", entry), kNoErr);
  // Releasing the entry right after `Set` is fine because the dictionary keeps what it was given;
  // the read below still finds it.
  ASSERT_EQ(dictionary.EntryRelease(entry), kNoErr);

  AIEntryRef read = nullptr;
  ASSERT_EQ(dictionary.Get(dict, "sym", &read), kNoErr);
  int32_t type = 0;
  ASSERT_EQ(dictionary.EntryGetType(read, &type), kNoErr);
  EXPECT_EQ(type, kSymbolEntry);
  AISymbolHandle back = nullptr;
  ASSERT_EQ(dictionary.EntryToSymbol(read, &back), kNoErr);
  EXPECT_EQ(back, s);
  int32_t number = 0;
  // An entry is not converted to another type: asking a symbol entry for an integer is an error.
  EXPECT_EQ(dictionary.EntryToInteger(read, &number), kEntryTypeErr);
  ASSERT_EQ(dictionary.EntryRelease(read), kNoErr);
  ASSERT_EQ(dictionary.Release(dict), kNoErr);
  EXPECT_EQ(host.dictionaries().liveCount(), before);
  EXPECT_EQ(dictionary.EntryFromSymbol(nullptr, &entry), kBadParameterErr);
}

TEST_F(Symbols, ThePanelReportsTheChosenSymbols) {
  AIArtHandle source = newRect(0, 0, 10, 10);
  AISymbolHandle a = define(source, "A"), b = define(source, "B"), c = define(source, "C");
  // The symbols are passed out of their list order, with `b` left out, so the answers have to
  // depend on which symbols were chosen and not on position.
  document.chooseSymbols({c, a});
  int32_t count = 0;
  ASSERT_EQ(palette.CountSelectedSymbols(&count), kNoErr);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(palette.IsSymbolSelected(a));
  EXPECT_FALSE(palette.IsSymbolSelected(b));
  EXPECT_TRUE(palette.IsSymbolSelected(c));
}

TEST_F(Symbols, TheSvgDrawsAnInstanceAsItsSymbolsArtThroughItsMatrix) {
  AIArtHandle square = newRect(0, 0, 10, 10);
  AISymbolHandle s = define(square, "S");
  // With the source gone, the path found in the SVG can come only from the symbol's own copy of
  // the art.
  ASSERT_EQ(art.DisposeArt(square), kNoErr);
  AIArtHandle instance = nullptr;
  ASSERT_EQ(symbols.NewInstance(s, kPlaceInsideOnTop, nullptr, &instance), kNoErr);
  const AIRealMatrix shift{2, 0, 0, 2, 30, 40};
  ASSERT_EQ(transform.TransformArt(instance, &shift, 1, kTransformObjects), kNoErr);
  // Turning the y axis over changes the sign of the vertical shift, 40 to -40, while the scale of
  // 2 stays the same on both axes.
  const std::string svg = kxhost::documentSvg(document);
  // Flipped: y up in the document, down in SVG.
  EXPECT_NE(svg.find("<g class=\"symbol-instance\" transform=\"matrix(2 0 0 2 30 -40)\">"), std::string::npos)
      << svg;
  const size_t group = svg.find("symbol-instance");
  ASSERT_NE(svg.find("<path", group), std::string::npos);
  // Both searches have to end at the same position, so the first path after the instance's opening
  // tag is exactly this one. Its coordinates reach 10 and not 20, since the matrix on the group
  // does the scaling. Each corner's control points lie on the corner itself, which makes the
  // curves straight lines.
  EXPECT_EQ(svg.find("<path d=\"M0 0 C0 0 10 0 10 0 C10 0 10 -10 10 -10 C10 -10 0 -10 0 -10 C0 -10 0 0 0 0 Z\""),
            svg.find("<path", group))
      << svg;
}

// The name a new one is derived from, and the name expected.
struct NameCase {
  const char* old;
  const char* want;
};

class NewGradientNames : public DocumentTest, public ::testing::WithParamInterface<NameCase> {};

// A number at the end of the given name is dropped before counting, so "Sky" and "Sky 2" both lead
// to "Sky 4" once 2 and 3 are taken. Counting starts at 2 and the bare name is not offered even
// when it is free: "Dusk" gives "Dusk 3" because "Dusk 2" exists, and "Dawn" gives "Dawn 2".
TEST_P(NewGradientNames, TakeTheFirstFreeNumber) {
  const AIGradientSuite& gradients = kxhost::kGradientSuite;
  for (const char* taken : {"Sky", "Sky 2", "Sky 3", "Dusk 2"}) {
    AIGradientHandle g = nullptr;
    ASSERT_EQ(gradients.NewGradient(&g), kNoErr);
    ASSERT_EQ(gradients.SetGradientName(g, taken), kNoErr);
  }
  char name[32];
  ASSERT_EQ(gradients.NewGradientName(GetParam().old, name, sizeof name), kNoErr);
  EXPECT_STREQ(name, GetParam().want);
  // Even the shortest expected name, " 2", needs three bytes with its terminator, so two are too
  // few in every case.
  char tiny[2];
  EXPECT_EQ(gradients.NewGradientName(GetParam().old, tiny, sizeof tiny), kOutputTooShortErr);
}

// The cases are named by index because the gradient names contain spaces or are empty, which test
// names may not.
INSTANTIATE_TEST_SUITE_P(Document, NewGradientNames,
                         ::testing::Values(NameCase{"Sky", "Sky 4"}, NameCase{"Sky 2", "Sky 4"},
                                           NameCase{"Dusk", "Dusk 3"}, NameCase{"Dawn", "Dawn 2"},
                                           NameCase{"", " 2"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
