// Geometry is finite (document/Finite.h): every suite call that
// would store an infinity or a NaN answers the bad-parameter error and leaves
// the document as it was, to the bit of its file; so do transforms, outlines
// and expanded instances whose result would pass the largest real. Art next
// to the largest real saves and opens again, and its SVG frame stays finite.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "AIExpand.h"
#include "DocumentFixture.h"
#include "ErrorFunction.h"
#include "docfile/DocumentFile.h"
#include "document/Symbols.h"
#include "document/WidthProfile.h"
#include "suites/PluginArt.h"
#include "svg/SvgWriter.h"

namespace {

using kxhost::doc::ArtId;

// Kept as a double, so the rows cast what they derive from it back to AIReal.
constexpr double kMax = std::numeric_limits<AIReal>::max();

// The rows below reach the fixture's art and suites.
class Finite : public DocumentTest {
 public:
  using DocumentTest::corner;
  using DocumentTest::dictionary;
  using DocumentTest::document;
  using DocumentTest::newGroup;
  using DocumentTest::newRect;
  using DocumentTest::path;
  using DocumentTest::select;
  using DocumentTest::style;
  using DocumentTest::transform;

  // Sets up one object for each kind of call in the tables: a path with a gradient fill, a spot
  // color, a plug-in object, and two dictionaries. All of it is made before a test takes its
  // records, so the comparison there covers the call alone.
  Finite() {
    rect = newRect(0, 0, 10, 10);
    AIPathStyle s{};
    EXPECT_EQ(style.GetPathStyle(rect, &s), kNoErr);
    EXPECT_EQ(kxhost::kGradientSuite.NewGradient(&gradient), kNoErr);
    s.fill.color.kind = kGradient;
    // The gradient has to exist before the style can name it. The matrix is the identity, so a row
    // that changes one of its values starts from a finite one.
    s.fill.color.c.b = {gradient, {1, 0, 0, 1, 0, 0}};
    EXPECT_EQ(style.SetPathStyle(rect, &s), kNoErr);
    // One dictionary stands alone and the other belongs to the path, since an entry can be stored
    // in either and both must refuse a bad real.
    EXPECT_EQ(dictionary.CreateDictionary(&free), kNoErr);
    EXPECT_EQ(art.GetDictionary(rect, &dict), kNoErr);
    AICustomColor spot{};
    spot.kind = kCustomFourColor;
    spot.c.f = {0.5, 0, 0, 0};
    EXPECT_EQ(kxhost::kCustomColorSuite.NewCustomColor(&spot, "Spot", &custom), kNoErr);
    ArtId made;
    EXPECT_EQ(document.newArt(kPluginArt, kPlaceAboveAll, kxhost::doc::kNoArt, &made), kNoErr);
    plugin = document.handle(made);
  }
  // Gives back the references taken by CreateDictionary and GetDictionary in the constructor, one
  // Release for each.
  ~Finite() override {
    EXPECT_EQ(dictionary.Release(dict), kNoErr);
    EXPECT_EQ(dictionary.Release(free), kNoErr);
  }

  // Everything the document holds, as its file writes it.
  std::string records() { return kxhost::documentRecords(document, {}); }

  AIPathStyle rectStyle() {
    AIPathStyle s{};
    EXPECT_EQ(style.GetPathStyle(rect, &s), kNoErr);
    return s;
  }
  // Reads the style, lets the caller change it and writes it back, so the field changed is the
  // only thing that can make the suite refuse. The error is returned unchecked because the caller
  // expects either outcome.
  AIErr setStyle(const std::function<void(AIPathStyle&)>& change) {
    AIPathStyle s = rectStyle();
    change(s);
    return style.SetPathStyle(rect, &s);
  }
  // An existing stop as the base for the gradient rows, which then spoil a single real in it.
  AIGradientStop stop() {
    AIGradientStop s{};
    EXPECT_EQ(kxhost::kGradientSuite.GetNthGradientStop(gradient, 0, &s), kNoErr);
    return s;
  }

  AIArtHandle rect = nullptr;
  AIArtHandle plugin = nullptr;
  AIGradientHandle gradient = nullptr;
  AICustomColorHandle custom = nullptr;
  AIDictionaryRef free = nullptr;
  AIDictionaryRef dict = nullptr;
};

// One call that takes a real to store, given a value that is not finite: the
// suites' calls from the plug-in, and the width profile kxhost sets.
struct Refusal {
  const char* name;
  // Takes the fixture as an argument because the table is built once while each test has a fixture
  // of its own. The value is an argument too, so the same call can be run with a finite one.
  ErrorFunction<AIErr(Finite&, AIReal)> call;
};

// Each row puts the value in one place and keeps the rest of the call valid. The places vary on
// purpose: first and last elements of an array, fields the style does not use at present, and
// values that are copied only under a flag or a color kind.
const Refusal kRefusals[] = {
    {"SetPathSegmentsAnchor",
     [](Finite& f, AIReal bad) {
       AIPathSegment s = Finite::corner(1, 2);
       s.p.h = bad;
       return f.path.SetPathSegments(f.rect, 1, 1, &s);
     }},
    {"SetPathSegmentsInHandle",
     [](Finite& f, AIReal bad) {
       AIPathSegment s = Finite::corner(1, 2);
       s.in.v = bad;
       return f.path.SetPathSegments(f.rect, 0, 1, &s);
     }},
    {"SetPathSegmentsOutHandleOfTheWholePath",
     [](Finite& f, AIReal bad) {
       // The bad value is in the last of five segments, so the refusal must come before the four
       // finite ones replace the path.
       std::vector<AIPathSegment> s(5, Finite::corner(3, 4));
       s[4].out.h = bad;
       return f.path.SetPathSegments(f.rect, 0, 5, s.data());
     }},
    {"InsertPathSegments",
     [](Finite& f, AIReal bad) {
       AIPathSegment s[2] = {Finite::corner(1, 2), Finite::corner(bad, 2)};
       return f.path.InsertPathSegments(f.rect, 0, 2, s);
     }},
    {"TransformArtMatrix",
     [](Finite& f, AIReal bad) {
       const AIRealMatrix m{1, 0, 0, 1, bad, 0};
       return f.transform.TransformArt(f.rect, &m, 1, kTransformObjects);
     }},
    {"TransformArtMatrixOfPaintsOnly",
     [](Finite& f, AIReal bad) {
       // Only the paints are to be transformed here, so the check cannot rest on the path's own
       // points coming out infinite.
       const AIRealMatrix m{bad, 0, 0, 1, 0, 0};
       return f.transform.TransformArt(f.rect, &m, 1, kTransformFillGradients);
     }},
    {"TransformArtLineScale",
     [](Finite& f, AIReal bad) {
       // The matrix is the identity, which leaves the line scale as the only bad input.
       const AIRealMatrix m{1, 0, 0, 1, 0, 0};
       return f.transform.TransformArt(f.rect, &m, bad, kTransformObjects | kScaleLines);
     }},
    {"SetPathStyleStrokeWidth", [](Finite& f, AIReal bad) { return f.setStyle([&](auto& s) { s.stroke.width = bad; }); }},
    {"SetPathStyleUnusedDashEntry",
     [](Finite& f, AIReal bad) { return f.setStyle([&](auto& s) { s.stroke.dash.array[kMaxDashComponents - 1] = bad; }); }},
    {"SetPathStyleDashOffset", [](Finite& f, AIReal bad) { return f.setStyle([&](auto& s) { s.stroke.dash.offset = bad; }); }},
    {"SetPathStyleMiterLimit", [](Finite& f, AIReal bad) { return f.setStyle([&](auto& s) { s.stroke.miterLimit = bad; }); }},
    {"SetPathStyleResolution", [](Finite& f, AIReal bad) { return f.setStyle([&](auto& s) { s.resolution = bad; }); }},
    {"SetPathStyleGradientMatrix",
     [](Finite& f, AIReal bad) { return f.setStyle([&](auto& s) { s.fill.color.c.b.matrix.ty = bad; }); }},
    {"SetPathStyleStrokeColor",
     [](Finite& f, AIReal bad) {
       // The kind is set along with the components, since it decides which member of the color is
       // read.
       return f.setStyle([&](auto& s) {
         s.stroke.color.kind = kThreeColor;
         s.stroke.color.c.rgb = {0, bad, 0};
       });
     }},
    {"SetPathStyleSpotTint",
     [](Finite& f, AIReal bad) {
       return f.setStyle([&](auto& s) {
         s.stroke.color.kind = kCustomColor;
         s.stroke.color.c.c = {f.custom, bad};
       });
     }},
    {"SetCurrentPathStyleMappedWidth",
     [](Finite& f, AIReal bad) {
       // The map marks the width alone, so the other fields of the style are not to be applied and
       // the refusal must come from a mapped value.
       AIPathStyle s = f.rectStyle();
       s.stroke.width = bad;
       AIPathStyleMap map{};
       map.width = true;
       return f.style.SetCurrentPathStyle(&s, &map);
     }},
    {"SetTagReal",
     [](Finite& f, AIReal bad) { return kxhost::kArtTagSuite.SetTag(f.rect, "weight", "real", &bad); }},
    {"SetRealEntryOfArt", [](Finite& f, AIReal bad) { return f.dictionary.SetRealEntry(f.dict, "r", bad); }},
    {"SetRealEntryOfAFreeDictionary", [](Finite& f, AIReal bad) { return f.dictionary.SetRealEntry(f.free, "r", bad); }},
    {"SetPointEntry",
     [](Finite& f, AIReal bad) {
       const AIRealPoint p{0, bad};
       return f.dictionary.SetPointEntry(f.dict, "p", &p);
     }},
    {"EntryFromReal",
     [](Finite& f, AIReal bad) {
       // With a finite value the call makes an entry, which the row releases again; with a bad one
       // the entry is expected to stay null.
       AIEntryRef entry = nullptr;
       const AIErr err = f.dictionary.EntryFromReal(bad, &entry);
       if (entry) { EXPECT_EQ(f.dictionary.EntryRelease(entry), kNoErr); }
       return err;
     }},
    {"SetNthGradientStop",
     [](Finite& f, AIReal bad) {
       AIGradientStop s = f.stop();
       s.rampPoint = bad;
       return kxhost::kGradientSuite.SetNthGradientStop(f.gradient, 0, &s);
     }},
    {"InsertGradientStop",
     [](Finite& f, AIReal bad) {
       AIGradientStop s = f.stop();
       s.color.c.g.gray = bad;
       return kxhost::kGradientSuite.InsertGradientStop(f.gradient, 1, &s);
     }},
    {"NewCustomColor",
     [](Finite&, AIReal bad) {
       // The name differs from the fixture's spot color, so a clash of names cannot be what
       // refuses the call.
       AICustomColor c{};
       c.kind = kCustomThreeColor;
       c.c.rgb = {bad, 0, 0};
       AICustomColorHandle made = nullptr;
       return kxhost::kCustomColorSuite.NewCustomColor(&c, "Other", &made);
     }},
    {"SetCustomColor",
     [](Finite& f, AIReal bad) {
       AICustomColor c{};
       c.kind = kCustomFourColor;
       c.c.f = {0, 0, 0, bad};
       return kxhost::kCustomColorSuite.SetCustomColor(f.custom, &c);
     }},
    {"SetPluginArtVersion",
     [](Finite& f, AIReal bad) {
       return kxhost::setPluginArtVersion(f.plugin, bad);
     }},
    {"SetWidthProfile",
     [](Finite& f, AIReal bad) {
       return kxhost::doc::setWidthProfile(f.document, f.document.resolve(f.rect), {1, 3, bad, 1});
     }},
};

const AIReal kNotFinite[] = {std::numeric_limits<AIReal>::infinity(), -std::numeric_limits<AIReal>::infinity(),
                             std::numeric_limits<AIReal>::quiet_NaN()};

class SuiteRefusals : public Finite, public ::testing::WithParamInterface<std::tuple<Refusal, AIReal>> {};

// Runs once for each pair of row and value. Comparing the whole document's records, not just the
// object called on, also catches a change left anywhere else, such as a new color or stop.
TEST_P(SuiteRefusals, AnswerTheBadParameterErrorAndStoreNothing) {
  const auto& [refusal, bad] = GetParam();
  const std::string before = records();
  EXPECT_EQ(refusal.call(*this, bad), kBadParameterErr);
  EXPECT_EQ(records(), before);
}

// NaN is tested first because every ordered comparison with it is false, so bad > 0 would send it
// to the MinusInfinity name. The row SetTagReal gives SetTagRealNaN, for example.
std::string refusalName(const ::testing::TestParamInfo<std::tuple<Refusal, AIReal>>& info) {
  const AIReal bad = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).name) + (std::isnan(bad) ? "NaN" : bad > 0 ? "Infinity" : "MinusInfinity");
}

INSTANTIATE_TEST_SUITE_P(Host, SuiteRefusals, ::testing::Combine(::testing::ValuesIn(kRefusals), ::testing::ValuesIn(kNotFinite)),
                         refusalName);

// The same calls with finite values are taken, so that each row above tests
// the value alone.
TEST_P(SuiteRefusals, TakeTheSameCallWithAFiniteValue) {
  // The value of the pair is ignored, so this check runs three times for each row with the same
  // result.
  const Refusal& refusal = std::get<0>(GetParam());
  // Compared as std::string because == on two character pointers compares addresses. The rows are
  // picked by name, so renaming one of them in the table without changing it here would call it
  // with 2 instead.
  if (std::string(refusal.name) == "SetPathStyleSpotTint" || std::string(refusal.name) == "NewCustomColor") {
    EXPECT_EQ(refusal.call(*this, 0.5f), kNoErr);
    return;
  }
  EXPECT_EQ(refusal.call(*this, 2), kNoErr);
}

// A step whose every input is finite but whose result is not: set applies
// what the row starts from, step is the call the host refuses.
struct Overflow {
  const char* name;
  // Runs in two stages: set prepares the art, which must succeed, and returns the step to be
  // refused. The step captures the fixture by reference and handles by value, so it must run while
  // that fixture lives.
  std::function<ErrorFunction<AIErr()>(Finite&)> set;
};

const Overflow kOverflows[] = {
    {"AnchorsScaledPastTheLargestReal",
     [](Finite& f) {
       // Both sides of the rectangle lie at half the largest real, which is finite; scaled by 4
       // they would be at twice the largest.
       AIArtHandle far = f.newRect(AIReal(kMax / 2), 0, AIReal(kMax / 2), 1);
       return [&f, far] {
         const AIRealMatrix m{4, 0, 0, 1, 0, 0};
         return f.transform.TransformArt(far, &m, 1, kTransformObjects);
       };
     }},
    {"AnchorMovedPastTheLargestReal",
     [](Finite& f) {
       // One side would move to one and a half times the largest real while the other, at minus
       // the largest, would move to a finite place. A check of a single anchor is therefore not
       // enough.
       AIArtHandle far = f.newRect(AIReal(-kMax), 0, AIReal(kMax), 1);
       return [&f, far] {
         const AIRealMatrix m{1, 0, 0, 1, AIReal(kMax / 2), 0};
         return f.transform.TransformArt(far, &m, 1, kTransformObjects);
       };
     }},
    {"LastMemberOfAGroup",
     [](Finite& f) {
       // The two members on top scale without trouble and only the one at the bottom overflows, 2
       // times the largest real. The members that could be transformed must be left alone too.
       AIArtHandle group = f.newGroup();
       f.newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
       f.newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
       f.newRect(0, 0, 1, AIReal(kMax), kPlaceInsideOnBottom, group);
       return [&f, group] {
         const AIRealMatrix m{1, 0, 0, 2, 0, 0};
         return f.transform.TransformArt(group, &m, 1, kTransformObjects);
       };
     }},
    {"GradientMatrix",
     [](Finite& f) {
       // Brings the fill's matrix to the largest real without moving the path. In the step the
       // path's own points stay small, 10 becoming 40, and only the paint's matrix overflows, yet
       // the path may not move either.
       const AIRealMatrix m{AIReal(kMax), 0, 0, 1, 0, 0};
       EXPECT_EQ(f.transform.TransformArt(f.rect, &m, 1, kTransformFillGradients), kNoErr);
       return [&f] {
         const AIRealMatrix n{4, 0, 0, 1, 0, 0};
         return f.transform.TransformArt(f.rect, &n, 1, kTransformObjects | kTransformFillGradients);
       };
     }},
    {"StrokeWidthScaled",
     [](Finite& f) {
       // Half the largest real is a valid width; a line scale of 4 makes it twice the largest,
       // while the identity matrix keeps the anchors where they are.
       EXPECT_EQ(f.setStyle([](auto& s) { s.stroke.width = AIReal(kMax / 2); }), kNoErr);
       return [&f] {
         const AIRealMatrix m{1, 0, 0, 1, 0, 0};
         return f.transform.TransformArt(f.rect, &m, 4, kTransformObjects | kScaleLines);
       };
     }},
    {"OpaqueArtMatrix",
     [](Finite& f) {
       ArtId placed;
       EXPECT_EQ(f.document.newArt(kPlacedArt, kPlaceAboveAll, kxhost::doc::kNoArt, &placed), kNoErr);
       // Set on the node itself. Such art has no anchors to test in this row, so it is the product
       // of the two matrices, 4 times half the largest real, that must be found infinite.
       f.document.editProps(placed).matrix = {AIReal(kMax / 2), 0, 0, 1, 0, 0};
       AIArtHandle handle = f.document.handle(placed);
       return [&f, handle] {
         const AIRealMatrix m{4, 0, 0, 1, 0, 0};
         return f.transform.TransformArt(handle, &m, 1, kTransformObjects);
       };
     }},
    {"TextOutlines",
     [](Finite& f) {
       // The group holds one text that can be outlined and, below it, one whose matrix takes any
       // outline point beyond 1 past the largest real. Both texts must remain as they were, not
       // just the one that fails.
       AIArtHandle group = f.newGroup();
       ArtId near, far;
       EXPECT_EQ(f.document.newArt(kTextFrameArt, kPlaceInsideOnTop, f.document.resolve(group), &near), kNoErr);
       EXPECT_EQ(f.document.newArt(kTextFrameArt, kPlaceInsideOnBottom, f.document.resolve(group), &far), kNoErr);
       f.document.editProps(near).text = f.document.editProps(far).text = "Far";
       f.document.editProps(far).matrix = {AIReal(kMax), 0, 0, 1, 0, 0};
       // The call takes a pointer to the handle, and a lambda's copy is const unless the lambda is
       // mutable.
       return [group]() mutable { return kxhost::kArtConverterSuite.ConvertToOutlines(&group); };
     }},
    {"ExpandedSymbolInstance",
     [](Finite& f) {
       // The art is 4 wide and the instance scales it by the largest real. All finite reals span
       // only twice that, so the expanded art cannot fit wherever the symbol has its origin.
       ArtId source = f.document.resolve(f.newRect(0, 0, 4, 1));
       AISymbolHandle symbol = nullptr;
       EXPECT_EQ(kxhost::doc::defineSymbol(f.document, source, "Box", &symbol), kNoErr);
       ArtId instance;
       EXPECT_EQ(kxhost::doc::newSymbolInstance(f.document, symbol, kPlaceAboveAll, kxhost::doc::kNoArt, &instance),
                 kNoErr);
       f.document.editProps(instance).matrix = {AIReal(kMax), 0, 0, 1, 0, 0};
       AIArtHandle handle = f.document.handle(instance);
       return [handle] { return kxhost::kExpandSuite.Expand(handle, kExpandSymbolInstances, 1); };
     }},
};

class OverflowRefusals : public Finite, public ::testing::WithParamInterface<Overflow> {};

TEST_P(OverflowRefusals, AnswerTheBadParameterErrorAndChangeNothing) {
  // The set stage changes the document, so the records are taken after it; taken earlier, they
  // would differ even when the step is refused as it should be.
  const ErrorFunction<AIErr()> step = GetParam().set(*this);
  const std::string before = records();
  EXPECT_EQ(step(), kBadParameterErr);
  EXPECT_EQ(records(), before);
}

INSTANTIATE_TEST_SUITE_P(Host, OverflowRefusals, ::testing::ValuesIn(kOverflows),
                         [](const auto& info) { return std::string(info.param.name); });

// Art up to the largest real is kept, moved where it stays finite, saved and
// opened again; the SVG's frame and size are finite however far it reaches.
TEST_F(Finite, ArtAtTheLargestRealSavesAndOpensAgainInAFiniteFrame) {
  AIArtHandle far = newRect(AIReal(-kMax), AIReal(-kMax), AIReal(kMax), AIReal(kMax));
  // A move by 1 is far below the spacing of reals this large, so the sum rounds back to the same
  // finite value. The row that moves by half the largest real shows the other case.
  const AIRealMatrix m{1, 0, 0, 1, 1, -1};
  ASSERT_EQ(transform.TransformArt(far, &m, 1, kTransformObjects), kNoErr);
  AIPathStyle s{};
  ASSERT_EQ(style.GetPathStyle(far, &s), kNoErr);
  // The stroke reaches beyond anchors that are already at the limit, so a frame computed in AIReal
  // arithmetic has no room left for it.
  s.stroke.width = 1000;
  ASSERT_EQ(style.SetPathStyle(far, &s), kNoErr);
  const std::string file = kxhost::documentFile(document, {});
  // An infinity or NaN written as text would contain one of these, so the search covers every
  // number in the file, not just the frame.
  EXPECT_EQ(file.find("inf"), std::string::npos);
  EXPECT_EQ(file.find("nan"), std::string::npos);
  // Cuts out the opening svg tag, from its name up to but not including the first closing bracket
  // after it.
  const std::string frame = file.substr(file.find("<svg "), file.find('>', file.find("<svg ")) - file.find("<svg "));
  EXPECT_NE(frame.find("viewBox=\"-"), std::string::npos) << frame;
  auto opened = kxhost::readDocumentFile(file, {});
  ASSERT_NE(opened, nullptr);
  // Saving the opened document must give the same text again, which shows that the extreme values
  // survive both writing and reading.
  EXPECT_EQ(kxhost::documentFile(*opened, {}), file);
}

}  // namespace
