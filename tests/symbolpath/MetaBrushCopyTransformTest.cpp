// A placed copy reshaped and repainted: anchors distorted and mapped, the
// component rule on every colour kind, gradients, spot colours, patterns,
// opacity and stroke width.
#include "ScriptedRandom.h"
#include "SymbolPathDocument.h"
#include "symbolpath/MetaBrushCopyTransform.h"

namespace {

AIColor four(AIReal c, AIReal m, AIReal y, AIReal k) {
  AIColor color{};
  color.kind = kFourColor;
  color.c.f = {c, m, y, k};
  return color;
}
// Only three components are given here. The fourth slot of the four-colour layout means nothing
// for this kind, so comparisons must stop after three.
AIColor three(AIReal r, AIReal g, AIReal b) {
  AIColor color{};
  color.kind = kThreeColor;
  color.c.rgb = {r, g, b};
  return color;
}
// Gray counts as ink, 0 for white and 1 for black: a gray of 0.25 turns into 0.75 per channel in
// RGB.
AIColor grayInk(AIReal g) {
  AIColor color{};
  color.kind = kGrayColor;
  color.c.g.gray = g;
  return color;
}

class CopyTransform : public SymbolPathDocument {
 protected:
  // The functions under test read the fade level, the copy's scale and the working record from
  // globals rather than from arguments. They are set again before each test, after the base
  // fixture's own setup. A level of 1 and a scale of 1 leave opacity and stroke width as they are.
  void SetUp() override {
    SymbolPathDocument::SetUp();
    gFade_Mbr = 1;
    gCurrentScale_Mbr = {1, 1};
    clearRandomSlots_Mbr();
    gMbrGpp->fadeColor = four(0, 0, 0, 0);
  }
  // Anchors run 0 (0,0), 1 (10,0), 2 (10,10), 3 (0,10), and tests index segments in that order.
  // The style is read first and then changed, so fields not set here keep what the host gave the
  // path. Both paints are switched on because an unpainted fill is not recoloured.
  AIArtHandle square(const AIColor& fill, const AIColor& stroke, AIReal width = 2) {
    AIArtHandle path = newPath({corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)}, true);
    AIPathStyle style{};
    EXPECT_EQ(sAIPathStyle->GetPathStyle(path, &style), kNoErr);
    style.fillPaint = style.strokePaint = true;
    style.fill.color = fill;
    style.stroke.color = stroke;
    style.stroke.width = width;
    EXPECT_EQ(sAIPathStyle->SetPathStyle(path, &style), kNoErr);
    return path;
  }
  // A helper that returns a value cannot use the ASSERT macros, so a failed read is recorded and
  // an empty style comes back.
  static AIPathStyle styleOf(AIArtHandle path) {
    AIPathStyle style{};
    EXPECT_EQ(sAIPathStyle->GetPathStyle(path, &style), kNoErr);
    return style;
  }
  // With the defaults the anchors stay where they are, which leaves colour and stroke width as the
  // only things a test sees change. The colour changes come from the fixture's three fields below.
  // A test that wants the pattern flag passes its own variable; otherwise a local one takes it.
  AIErr run(AIArtHandle path, short* pattern = nullptr, const AIRealMatrix& m = {1, 0, 0, 1, 0, 0},
            AIRealPoint distortion = {0, 0}) {
    short flag = 0;
    return transformPath_Mbr(path, &m, &distortion, &cmyk, &rgb, &grayChange, 0, pattern ? pattern : &flag);
  }
  // The components differ from one another, so a change added to the wrong component gives a wrong
  // sum.
  AIFourColorStyle cmyk{0.1f, 0.2f, 0.3f, 0.4f};
  AIThreeColorStyle rgb{0.1f, 0.2f, 0.3f};
  AIGrayColorStyle grayChange{0.5f};
};

// The expected colour carries its kind as well as its components, so a case can also state that
// the kind must not change.
struct RuleCase {
  const char* name;
  int16_t fadeKind;
  uint8_t fadeColorSW, colorFill;
  double level;
  AIColor target, fill, want;
};

class ComponentRule : public CopyTransform, public ::testing::WithParamInterface<RuleCase> {};

// Calls the colour functions straight on a style with no art behind it. The switches, fade colour
// and level go into the globals first, because the functions take only the style and the change.
TEST_P(ComponentRule, ChangesThenFadesThenClamps) {
  const RuleCase& c = GetParam();
  gMbrGpp->fadeKind = c.fadeKind;
  gMbrGpp->fadeColorSW_f = c.fadeColorSW;
  gMbrGpp->colorFill_f = c.colorFill;
  gMbrGpp->fadeColor = c.target;
  gFade_Mbr = c.level;
  AIPathStyle style{};
  style.fillPaint = true;
  style.fill.color = c.fill;
  // Each function is called only for a fill of its own kind; the kind is checked against the
  // expected one afterwards.
  if (c.fill.kind == kFourColor) transFillFourColor(&style, &cmyk);
  if (c.fill.kind == kThreeColor) transFillThreeColor(&style, &rgb);
  EXPECT_EQ(style.fill.color.kind, c.want.kind);
  // The components lie one after another from the start of the union, so one pointer walks both
  // CMYK and RGB colours.
  const AIReal* got = &style.fill.color.c.f.cyan;
  const AIReal* want = &c.want.c.f.cyan;
  for (int i = 0; i < (c.want.kind == kThreeColor ? 3 : 4); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << i;
}

// ChangeAdded gives 0.2 + 0.1 = 0.3 for cyan. HeldToOne gives 0.95 + 0.1 = 1.05, held to 1.
// FadedTowardWhite at level 0.25 keeps a quarter of the distance from the fade colour: 0 + 0.8 *
// 0.25 = 0.2. With the fade colour on, an RGB fill facing a CMYK fade colour gets neither change
// nor fade; with it off, the fill is changed, 0.2 + 0.1 = 0.3, and the level of 0.25 plays no
// part.
INSTANTIATE_TEST_SUITE_P(
    CopyTransform, ComponentRule,
    ::testing::Values(
        RuleCase{"ChangeAdded", 0, 0, 1, 1, four(0, 0, 0, 0), four(0.2f, 0.2f, 0.2f, 0.2f),
                 four(0.3f, 0.4f, 0.5f, 0.6f)},
        RuleCase{"HeldToOne", 0, 0, 1, 1, four(0, 0, 0, 0), four(0.95f, 0.9f, 0.1f, 0.8f), four(1, 1, 0.4f, 1)},
        RuleCase{"ChangesOff", 0, 0, 0, 1, four(0, 0, 0, 0), four(0.2f, 0.2f, 0.2f, 0.2f),
                 four(0.2f, 0.2f, 0.2f, 0.2f)},
        RuleCase{"FadedTowardWhite", 1, 1, 0, 0.25, four(0, 0, 0, 0), four(0.8f, 0.4f, 0, 1),
                 four(0.2f, 0.1f, 0, 0.25f)},
        RuleCase{"OtherKindUntouched", 1, 1, 1, 0.25, four(0, 0, 0, 0), three(0.2f, 0.4f, 0.6f),
                 three(0.2f, 0.4f, 0.6f)},
        RuleCase{"FadeColourOffChangesAll", 1, 0, 1, 0.25, four(0, 0, 0, 0), three(0.2f, 0.4f, 0.6f),
                 three(0.3f, 0.6f, 0.9f)}),
    [](const auto& info) { return std::string(info.param.name); });

// The empty style has its fill paint off. Although fill changes are on, cyan stays 0.2 instead of
// becoming 0.3.
TEST_F(CopyTransform, AnUnpaintedFillKeepsItsColour) {
  gMbrGpp->colorFill_f = 1;
  AIPathStyle style{};
  style.fill.color = four(0.2f, 0.2f, 0.2f, 0.2f);
  transFillFourColor(&style, &cmyk);
  EXPECT_FLOAT_EQ(style.fill.color.c.f.cyan, 0.2f);
}

// The kind of the fade colour decides the model a gray is turned into. Ink 0.25 becomes 0.75 in
// each channel, and the RGB change then gives 0.85, 0.95 and 1.05, the last held to 1.
TEST_F(CopyTransform, AGrayTakesTheFadeColoursModelBeforeItsChange) {
  gMbrGpp->colorFill_f = 1;
  gMbrGpp->fadeColor = three(1, 1, 1);
  AIArtHandle path = square(grayInk(0.25f), grayInk(1));
  ASSERT_EQ(run(path), kNoErr);
  const AIColor fill = styleOf(path).fill.color;
  ASSERT_EQ(fill.kind, kThreeColor);
  EXPECT_NEAR(fill.c.rgb.red, 0.85, 1e-6);
  EXPECT_NEAR(fill.c.rgb.green, 0.95, 1e-6);
  EXPECT_NEAR(fill.c.rgb.blue, 1, 1e-6);
  EXPECT_EQ(styleOf(path).stroke.color.kind, kGrayColor) << "stroke changes are off";

  // With a gray fade colour the fill stays gray and takes the gray change instead: 0.25 + 0.5 =
  // 0.75.
  gMbrGpp->fadeColor = grayInk(0);
  AIArtHandle grayPath = square(grayInk(0.25f), grayInk(1));
  ASSERT_EQ(run(grayPath), kNoErr);
  EXPECT_EQ(styleOf(grayPath).fill.color.kind, kGrayColor);
  EXPECT_FLOAT_EQ(styleOf(grayPath).fill.color.c.g.gray, 0.75f);
}

// A draw r moves an anchor by (2r - 1) times the amplitude, and the matrix comes after. Anchor 0
// goes from h 0 to 4, then to 2 * 4 + 100 = 108; in the opposite order it would end at 104.
TEST_F(CopyTransform, AnchorsMoveWithTheirHandlesThenTheMatrixMapsThem) {
  AIArtHandle path = square(grayInk(0), grayInk(1));
  ScriptedRandom random({1.0, 0.5, 0.75, 0.25});
  ASSERT_EQ(run(path, nullptr, {2, 0, 0, 1, 100, 0}, {4, 2}), kNoErr);
  EXPECT_EQ(ScriptedRandom::draws(), 8u) << "two per anchor";
  const std::vector<AIPathSegment> s = segmentsOf(path);
  // Anchor 0 draws 1 then 0.5: dx 1, dy 0.
  EXPECT_FLOAT_EQ(s[0].p.h, 2 * (0 + 4) + 100);
  EXPECT_FLOAT_EQ(s[0].p.v, 0);
  // The handle has to travel with its anchor, or a corner would turn into a curve.
  EXPECT_FLOAT_EQ(s[0].in.h, s[0].p.h);
  // Anchor 1 draws 0.75 then 0.25: dx 0.5, dy -0.5.
  EXPECT_FLOAT_EQ(s[1].p.h, 2 * (10 + 2) + 100);
  EXPECT_FLOAT_EQ(s[1].p.v, -1);
}

// Two numbers per anchor are used up even when the amplitude is 0, so switching distortion off
// does not shift the random sequence for whatever draws next.
TEST_F(CopyTransform, NoAmplitudeStillTakesTheDraws) {
  AIArtHandle path = square(grayInk(0), grayInk(1));
  ScriptedRandom random({0.9});
  ASSERT_EQ(run(path), kNoErr);
  EXPECT_EQ(ScriptedRandom::draws(), 8u);
  EXPECT_FLOAT_EQ(segmentsOf(path)[2].p.h, 10);
}

// A mirrored copy has a negative scale, but a width cannot be negative: 2 * 1.5 = 3. With the
// stroke flag off, the second run leaves 3 where another scaling would give 4.5.
TEST_F(CopyTransform, TheStrokeWidthFollowsTheCopysScale) {
  gCurrentScale_Mbr = {-1.5f, 1};
  AIArtHandle path = square(grayInk(0), grayInk(1), 2);
  ASSERT_EQ(run(path), kNoErr);
  EXPECT_FLOAT_EQ(styleOf(path).stroke.width, 3);
  gMbrGpp->stroke_f = 0;
  ASSERT_EQ(run(path), kNoErr);
  EXPECT_FLOAT_EQ(styleOf(path).stroke.width, 3);
}

// The level multiplies the opacity the art already has, so calls build on each other: 0.5 * 0.4 =
// 0.2. The next call starts from 0.2, and level 3 would give 0.6 if it were not held to 1.
TEST_F(CopyTransform, OpacityFadesWithTheLevel) {
  AIArtHandle path = square(grayInk(0), grayInk(1));
  ASSERT_EQ(sAIBlendStyle->SetOpacity(path, 0.5f), kNoErr);
  gFade_Mbr = 0.4;
  ASSERT_EQ(transOpaque_Mbr(path), kNoErr);
  AIReal opacity = 0;
  ASSERT_EQ(sAIBlendStyle->GetOpacity(path, &opacity), kNoErr);
  EXPECT_FLOAT_EQ(opacity, 0.2f);
  gFade_Mbr = 3;
  ASSERT_EQ(transOpaque_Mbr(path), kNoErr);
  ASSERT_EQ(sAIBlendStyle->GetOpacity(path, &opacity), kNoErr);
  EXPECT_FLOAT_EQ(opacity, 0.2f) << "a level above 1 counts as 1";
}

// The tint is applied before the change: cyan 0.2 * 0.5 = 0.1, plus 0.1, is 0.2, and black 0.8 *
// 0.5 = 0.4, plus 0.4, is 0.8. The path ends up with a plain CMYK fill and no longer refers to the
// spot colour.
TEST_F(CopyTransform, ASpotColourIsChangedAsItsProcessColour) {
  gMbrGpp->colorFill_f = 1;
  AICustomColor spot{};
  spot.kind = kCustomFourColor;
  spot.c.f = {0.2f, 0.4f, 0.6f, 0.8f};
  AICustomColorHandle handle = nullptr;
  ASSERT_EQ(sAICustomColor->NewCustomColor(&spot, "Spot", &handle), kNoErr);
  AIColor fill{};
  fill.kind = kCustomColor;
  fill.c.c = {handle, 0.5f};
  AIArtHandle path = square(fill, grayInk(1));
  ASSERT_EQ(run(path), kNoErr);
  const AIColor got = styleOf(path).fill.color;
  ASSERT_EQ(got.kind, kFourColor);
  EXPECT_NEAR(got.c.f.cyan, 0.1 + 0.1, 1e-6);
  EXPECT_NEAR(got.c.f.black, 0.4 + 0.4, 1e-6);
}

// The pattern's own matrix has to follow the copy, so its tx goes from 0 to 7. The flag is the
// caller's way of learning that a pattern was met; it starts at 0 here so that the 1 can only come
// from the call.
TEST_F(CopyTransform, APatternIsMappedAndFlaggedNeverRecoloured) {
  gMbrGpp->colorFill_f = 1;
  AIColor fill{};
  fill.kind = kPattern;
  fill.c.p.pattern = document().editResources().patterns.add({"Dots", grayInk(0.5f)});
  fill.c.p.transform = {1, 0, 0, 1, 0, 0};
  AIArtHandle path = square(fill, grayInk(1));
  short flag = 0;
  ASSERT_EQ(run(path, &flag, {1, 0, 0, 1, 7, 0}), kNoErr);
  EXPECT_EQ(flag, 1);
  const AIColor got = styleOf(path).fill.color;
  EXPECT_EQ(got.kind, kPattern);
  EXPECT_FLOAT_EQ(got.c.p.transform.tx, 7);
}

TEST_F(CopyTransform, AGradientGetsItsStopsChangedAndIsReusedOnTheNextRun) {
  gMbrGpp->colorFill_f = 1;
  AIGradientHandle sky = nullptr;
  ASSERT_EQ(sAIGradient->NewGradient(&sky), kNoErr);
  ASSERT_EQ(sAIGradient->SetGradientName(sky, "Sky"), kNoErr);
  ASSERT_EQ(sAIGradient->SetGradientType(sky, kRadialGradient), kNoErr);
  AIGradientStop first{}, second{};
  ASSERT_EQ(sAIGradient->GetNthGradientStop(sky, 0, &first), kNoErr);
  ASSERT_EQ(sAIGradient->GetNthGradientStop(sky, 1, &second), kNoErr);
  first.color = four(0.1f, 0, 0, 0);
  second.color = four(0.5f, 0, 0, 0);
  ASSERT_EQ(sAIGradient->SetNthGradientStop(sky, 0, &first), kNoErr);
  ASSERT_EQ(sAIGradient->SetNthGradientStop(sky, 1, &second), kNoErr);
  const AIGradientStop middle{0.5f, 50, four(0.3f, 0, 0, 0), 1};
  // Inserting at index 1 pushes the second stop to index 2, which is why both end stops are
  // written first.
  ASSERT_EQ(sAIGradient->InsertGradientStop(sky, 1, &middle), kNoErr);
  AIColor fill{};
  fill.kind = kGradient;
  fill.c.b = {sky, {1, 0, 0, 1, 0, 0}};

  // Each pass starts from a new path filled with the unchanged source gradient, so both runs ask
  // for the same result.
  for (int pass = 0; pass < 2; ++pass) {
    AIArtHandle path = square(fill, grayInk(1));
    ASSERT_EQ(run(path), kNoErr);
    int32_t count = 0;
    ASSERT_EQ(sAIGradient->CountGradients(&count), kNoErr);
    // The two are Sky itself and the one made from it. A gradient made for each copy would give 3
    // on the second pass.
    EXPECT_EQ(count, 2) << "the second run reuses the first run's gradient";
    const AIGradientHandle made = styleOf(path).fill.color.c.b.gradient;
    ASSERT_NE(made, sky);
    char name[32];
    ASSERT_EQ(sAIGradient->GetGradientName(made, name, sizeof name), kNoErr);
    EXPECT_STREQ(name, "Sky 2");
    int16_t type = 0, stops = 0;
    ASSERT_EQ(sAIGradient->GetGradientType(made, &type), kNoErr);
    EXPECT_EQ(type, kRadialGradient);
    ASSERT_EQ(sAIGradient->GetGradientStopCount(made, &stops), kNoErr);
    ASSERT_EQ(stops, 3);
    // Cyan goes from 0.1, 0.3 and 0.5 to these values by the change of 0.1. Black goes from 0 to
    // 0.4 in each stop.
    const double want[] = {0.2, 0.4, 0.6};
    for (int16_t i = 0; i < 3; ++i) {
      AIGradientStop stop{};
      ASSERT_EQ(sAIGradient->GetNthGradientStop(made, i, &stop), kNoErr);
      EXPECT_NEAR(stop.color.c.f.cyan, want[i], 1e-6) << i;
      EXPECT_NEAR(stop.color.c.f.black, 0.4, 1e-6) << i;
    }
  }
}

}  // namespace
