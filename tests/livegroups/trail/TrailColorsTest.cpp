// Trail's two colour menus: every button in gray, RGB and process documents,
// colours taken from the current style (unpainted, gradient, negative,
// spot), the picker taken and cancelled, and a document without a model.
#include <functional>
#include <optional>
#include <string>

#include "AICustomColor.h"
#include "AIDocument.h"
#include "AIGradient.h"
#include "LiveEffectDocument.h"
#include "livegroups/trail/TrailColors.h"
#include "livegroups/trail/TrailPGBlock.h"

namespace {

// Only the kind is set and the rest stays zero, so a gradient made this way has no gradient
// handle.
AIColor colorOfKind(int32_t kind) {
  AIColor color{};
  color.kind = static_cast<AIColorTag>(kind);
  return color;
}

struct Expected {
  int32_t kind1, mode1, kind2, mode2;
  double first1 = -1;  // the first component of color1, when it matters
};

struct MenuCase {
  const char* name;
  int16_t model;
  std::vector<int> kinds;  // clicked in order; the last one's answer is checked
  bool option;
  bool changed;
  Expected expected;
};

// Lets the test framework print a failing case by its name.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

// Kinds 1 to 5 act on color1 and 6 to 10 on color2, while 11 swaps the two together with their
// modes. Tests either run the table below or first arrange the host's style, picker or failures
// and then make single choices.
class TrailColorMenu : public LiveEffectDocument, public ::testing::WithParamInterface<MenuCase> {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    record = kTrailPGDefaults;
    // Two different kinds of colour, so a swap or a write to the wrong target shows in the kind
    // alone.
    record.color1 = gray(0.5);
    record.color2 = four(0, 0, 0, 0.5);
  }
  void currentStyle(bool fillPaint, const AIColor& fill, bool strokePaint, const AIColor& stroke) {
    AIPathStyle style{};
    // Starts from the style in force, so that only the paint switches and the two colours change.
    ASSERT_EQ(sAIPathStyle->GetCurrentPathStyle(&style, nullptr, nullptr), kNoErr);
    style.fillPaint = fillPaint;
    style.fill.color = fill;
    style.strokePaint = strokePaint;
    style.stroke.color = stroke;
    ASSERT_EQ(sAIPathStyle->SetCurrentPathStyle(&style, nullptr), kNoErr);
  }
  // A process magenta spot colour at that tint.
  AIColor spot(AIReal tint) {
    // Made on first use and kept for the rest of the test, so colours of different tints refer to
    // one spot colour.
    if (!spotHandle) {
      AICustomColor c{};
      c.kind = kCustomFourColor;
      c.c.f = {0, 1, 0, 0};
      EXPECT_EQ(sAICustomColor->NewCustomColor(&c, "Spot", &spotHandle), kNoErr);
    }
    AIColor color{};
    color.kind = kCustomColor;
    color.c.c = {spotHandle, tint};
    return color;
  }
  // One choice of the menus, which the host answers: whether it changed the record.
  bool chosen(int kind, bool option) {
    bool changed = false;
    // Expects success, so tests of a failing choice call setupToColor_Tra directly.
    EXPECT_EQ(setupToColor_Tra(record, kind, option, changed), kNoErr);
    return changed;
  }
  AICustomColorHandle spotHandle = nullptr;
  TrailPGParams record{};
};

TEST_P(TrailColorMenu, SetsTheTargetsAndModes) {
  const MenuCase& c = GetParam();
  ASSERT_EQ(sAIDocument->SetDocumentColorModel(c.model), kNoErr);
  bool changed = false;
  for (int kind : c.kinds) ASSERT_EQ(setupToColor_Tra(record, kind, c.option, changed), kNoErr);
  EXPECT_EQ(changed, c.changed);
  EXPECT_EQ(record.color1.kind, c.expected.kind1);
  EXPECT_EQ(record.color1Mode, c.expected.mode1);
  EXPECT_EQ(record.color2.kind, c.expected.kind2);
  EXPECT_EQ(record.color2Mode, c.expected.mode2);
  if (c.expected.first1 >= 0) {
    // Gray, red and cyan share the first place in the colour union, so reading cyan serves all
    // three models.
    EXPECT_FLOAT_EQ(record.color1.c.f.cyan, AIReal(c.expected.first1));
  }
}

constexpr int16_t kGray = kDocGrayColorModel, kRGB = kDocRGBColorModel, kCMYK = kDocCMYKColorModel;
constexpr int32_t kObj = kTrailObjectColor;

// White's first component is 0 in gray and process colour but 1 in RGB; black in gray is 1. After
// 2 and 7 the modes are 0 and 1, which 11 exchanges to 1 and 0. After 10, the swap brings the
// empty stroke target to color1 and the starting gray to color2. Kinds 0 and 12 leave the record
// alone.
INSTANTIATE_TEST_SUITE_P(
    Trail, TrailColorMenu,
    ::testing::Values(
        MenuCase{"white_gray", kGray, {3}, false, true, {kGrayColor, 2, kFourColor, 2, 0}},
        MenuCase{"white_rgb", kRGB, {3}, false, true, {kThreeColor, 2, kFourColor, 2, 1}},
        MenuCase{"white_cmyk", kCMYK, {3}, false, true, {kFourColor, 2, kFourColor, 2, 0}},
        MenuCase{"black_gray", kGray, {4}, false, true, {kGrayColor, 2, kFourColor, 2, 1}},
        MenuCase{"black_rgb", kRGB, {4}, false, true, {kThreeColor, 2, kFourColor, 2, 0}},
        MenuCase{"stroke_black_cmyk", kCMYK, {9}, false, true, {kGrayColor, 2, kFourColor, 2}},
        MenuCase{"stroke_white_rgb", kRGB, {8}, false, true, {kGrayColor, 2, kThreeColor, 2}},
        MenuCase{"objects_then_swap", kRGB, {2, 7, 11}, false, true, {kObj, 1, kObj, 0}},
        MenuCase{"fill_none", kRGB, {5}, false, true, {kNoneColor, 3, kFourColor, 2}},
        MenuCase{"stroke_none_then_swap", kRGB, {10, 11}, false, true, {kNoneColor, 3, kGrayColor, 2}},
        MenuCase{"kind_outside_the_menus", kRGB, {0}, false, false, {kGrayColor, 2, kFourColor, 2}},
        MenuCase{"kind_past_swap", kRGB, {12}, false, false, {kGrayColor, 2, kFourColor, 2}}),
    [](const auto& info) { return std::string(info.param.name); });


// White and black need the document's model: without it the target stays
// as it was and the host's error is answered.
TEST_F(TrailColorMenu, WhiteOrBlackWithoutTheDocumentsModelChangesNothing) {
  record.color1 = record.color2 = rgb(1, 0.5, 0);
  record.color1Mode = kTrailModeFill;
  record.color2Mode = kTrailModeStroke;
  for (int kind : {3, 4, 8, 9}) {
    // Added again for each kind, so that each of the four calls meets the error.
    plugin.host.failures().add("GetDocumentColorModel", kOutOfMemoryErr);
    // Starts true, so the false below shows that the call itself clears the flag.
    bool changed = true;
    EXPECT_EQ(setupToColor_Tra(record, kind, false, changed), kOutOfMemoryErr) << kind;
    EXPECT_FALSE(changed) << kind;
    for (const AIColor& target : {record.color1, record.color2}) {
      EXPECT_EQ(target.kind, kThreeColor) << kind;
      EXPECT_FLOAT_EQ(target.c.rgb.green, 0.5f) << kind;
    }
    EXPECT_EQ(record.color1Mode, kTrailModeFill) << kind;
    EXPECT_EQ(record.color2Mode, kTrailModeStroke) << kind;
  }
}

TEST_F(TrailColorMenu, TakesTheCurrentStylesColours) {
  ASSERT_EQ(sAIDocument->SetDocumentColorModel(kDocRGBColorModel), kNoErr);
  // The document is RGB but the stroke is gray, and it is stored as gray without conversion.
  currentStyle(true, rgb(1, 0.5, 0), true, gray(0.25));
  EXPECT_TRUE(chosen(1, false));
  EXPECT_EQ(record.color1.kind, kThreeColor);
  EXPECT_FLOAT_EQ(record.color1.c.rgb.green, 0.5f);
  EXPECT_EQ(record.color1Mode, kTrailModeStored);
  EXPECT_TRUE(chosen(6, false));
  EXPECT_EQ(record.color2.kind, kGrayColor);
  EXPECT_FLOAT_EQ(record.color2.c.g.gray, 0.25f);
}

TEST_F(TrailColorMenu, AnUnpaintedFillSetsTheModeNone) {
  record.color1Mode = kTrailModeFill;
  currentStyle(false, rgb(1, 0, 0), true, gray(1));
  EXPECT_TRUE(chosen(1, false));
  // The colour becomes the object-colour marker here, whereas the menu's own choice of none, kind
  // 5, stores kNoneColor.
  EXPECT_EQ(record.color1.kind, kTrailObjectColor);
  EXPECT_EQ(record.color1Mode, kTrailModeNone);
}

TEST_F(TrailColorMenu, AGradientOrNegativeColourChangesNothing) {
  AIColor gradient = colorOfKind(kGradient);
  // This colour is put into the document's current style, so it gets a real gradient, unlike the
  // bare kind handed to the picker further down.
  ASSERT_EQ(sAIGradient->NewGradient(&gradient.c.b.gradient), kNoErr);
  gradient.c.b.matrix = {1, 0, 0, 1, 0, 0};
  record.color1Mode = kTrailModeFill;
  record.color2Mode = kTrailModeStroke;
  currentStyle(true, gradient, true, rgb(-0.5, 0, 0));
  // The answer is true although neither the targets nor their modes change: the first stays gray
  // and the second process colour.
  EXPECT_TRUE(chosen(1, false));
  EXPECT_TRUE(chosen(6, false));
  EXPECT_EQ(record.color1.kind, kGrayColor);
  EXPECT_EQ(record.color1Mode, kTrailModeFill);
  EXPECT_EQ(record.color2.kind, kFourColor);
  EXPECT_EQ(record.color2Mode, kTrailModeStroke);
}

// The host's conversion applies the tint; it is not applied a second time.
TEST_F(TrailColorMenu, ASpotColourIsTakenAsItsProcessColour) {
  // A half tint gives magenta 0.5; applying the tint twice would give 0.25.
  for (const auto& [tint, magenta] : {std::pair{1.0f, 1.0f}, std::pair{0.5f, 0.5f}}) {
    currentStyle(true, spot(AIReal(tint)), false, gray(0));
    EXPECT_TRUE(chosen(1, false));
    EXPECT_EQ(record.color1.kind, kFourColor) << tint;
    EXPECT_FLOAT_EQ(record.color1.c.f.magenta, magenta) << tint;
  }
}

TEST_F(TrailColorMenu, ThePickerStartsInTheModelAndCanBeCancelled) {
  ASSERT_EQ(sAIDocument->SetDocumentColorModel(kDocRGBColorModel), kNoErr);
  plugin.host.user().queueColorChoice(rgb(1, 0, 0));
  EXPECT_TRUE(chosen(1, true));
  EXPECT_EQ(record.color1.kind, kThreeColor);
  EXPECT_FLOAT_EQ(record.color1.c.rgb.red, 1);
  EXPECT_EQ(record.color1Mode, kTrailModeStored);
  // An empty choice stands for cancelling, and color2 stays as SetUp left it.
  plugin.host.user().queueColorChoice(std::nullopt);
  EXPECT_FALSE(chosen(6, true));
  EXPECT_EQ(record.color2.kind, kFourColor);
  // A picked spot colour is kept as its process colour, a gradient not at all.
  plugin.host.user().queueColorChoice(spot(1));
  EXPECT_TRUE(chosen(6, true));
  EXPECT_EQ(record.color2.kind, kFourColor);
  EXPECT_FLOAT_EQ(record.color2.c.f.magenta, 1);
  plugin.host.user().queueColorChoice(colorOfKind(kGradient));
  // A gradient from the picker answers false, whereas one in the current style answers true with
  // the record untouched.
  EXPECT_FALSE(chosen(6, true));
  EXPECT_EQ(record.color2.kind, kFourColor);
}

// The two choices meet the closed document differently. Black needs the document's model, so kind
// 4 answers an error and keeps color1 and its mode. Kind 6 answers success without a current style
// to read and stores a process white.
TEST_F(TrailColorMenu, WithoutADocumentBlackChangesNothingAndAStyleErrorGivesProcessWhite) {
  plugin.host.closeDocument();
  record.color1Mode = kTrailModeFill;
  bool changed = true;
  EXPECT_NE(setupToColor_Tra(record, 4, false, changed), kNoErr);
  EXPECT_FALSE(changed);
  EXPECT_EQ(record.color1.kind, kGrayColor);
  EXPECT_FLOAT_EQ(record.color1.c.g.gray, 0.5f);
  EXPECT_EQ(record.color1Mode, kTrailModeFill);
  record.color2Mode = kTrailModeStroke;
  EXPECT_TRUE(chosen(6, false));
  EXPECT_EQ(record.color2.kind, kFourColor);
  // SetUp gave color2 a black of 0.5, so 0 shows that white was really written, though the kind is
  // the same.
  EXPECT_FLOAT_EQ(record.color2.c.f.black, 0);
  EXPECT_EQ(record.color2Mode, kTrailModeStored);
}

}  // namespace
