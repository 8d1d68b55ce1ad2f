// Trail's block text and defaults: the tags in order, what a missing tag
// gives, colours text cannot carry, and values held to the setters' ranges.
#include <cstring>
#include <string>

#include "AIDocument.h"
#include "LiveEffectDocument.h"
#include "core/Angles.h"
#include "core/BlockData.h"
#include "livegroups/trail/TrailPGBlock.h"

namespace {

// A record with the opacity ramp on and no cross hairs, then the block's lines over it.
TrailPGParams readBlock(const std::string& lines) {
  // Starting from the defaults means a line the reader skips or cannot parse shows up as the
  // default value of its field.
  TrailPGParams r = kTrailPGDefaults;
  // The reader gives 1 for both of these when R and S are missing, so starting at 0.25 and 0 shows
  // that it writes them rather than leaving them alone.
  r.opacity = AIReal(0.25);
  r.crossHairs_f = 0;
  // The marker is followed at once by the CR, so the block has an empty name. The string is a
  // local copy because the reader is handed a writable pointer to it.
  std::string text = "$\t\r" + lines;
  getPresetBlockData_TrailPG(text.data(), &r, 0);
  return r;
}

// Shares the writing half of the round trip, and the document whose colour model the reader
// consults for white.
class TrailBlock : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    // The model must be set before a block is read: the white given to a target that text cannot
    // carry then comes out as three colour, which expectWhite relies on.
    ASSERT_EQ(sAIDocument->SetDocumentColorModel(kDocRGBColorModel), kNoErr);
  }
  // Takes the record by value, so the constant defaults can be passed although the writer wants a
  // pointer it may write through. The zeroed buffer makes the returned string end where the
  // written text does.
  static std::string written(TrailPGParams r) {
    char text[kBlockDataSize] = {};
    setPresetBlockData_TrailPG(text, &r, 0);
    return text;
  }
};

// The tag is what stands between a CR and the next TAB, so the check holds the order of the lines
// without depending on their values.
TEST_F(TrailBlock, WritesTheTagsInTagOrderNotRecordOrder) {
  const std::string text = written(kTrailPGDefaults);
  std::string tags;
  // The CR that closes the text has nothing after it, which ends the loop; each earlier one begins
  // a line.
  for (size_t at = text.find('\r'); at + 1 < text.size(); at = text.find('\r', at + 1))
    tags += text.substr(at + 1, text.find('\t', at) - at - 1);
  EXPECT_EQ(tags, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_NE(text.find("\rK\t1.000000,1.000000\r"), std::string::npos);
  // The default offset as its two sides: a length of 100 pointing 45 degrees below the h axis, 100
  // x cos 45 = 70.710678.
  EXPECT_NE(text.find("\rQ\t70.710678,-70.710678\r"), std::string::npos);
  // A colour line is the kind followed by four components. Kind 0 is gray, and the components it
  // does not use are written as zeros.
  EXPECT_NE(text.find("\rG\t0,0.000000,0.000000,0.000000,0.000000\r"), std::string::npos);
}

// Each field is given a value that lies inside its setter's range, so nothing is held back on the
// way in and the values must return unchanged.
TEST_F(TrailBlock, ReadsBackWhatItWrote) {
  TrailPGParams r = kTrailPGDefaults;
  r.paintOrder = 0;
  r.step = 7;
  r.stepKind = 2;
  r.color1Mode = kTrailModeFill;
  r.color1.kind = kTrailObjectColor;
  r.color2 = rgb(0.25, 0.5, 0.75);
  r.hrzSize = AIReal(1.5);
  r.vrtSize = AIReal(-0.5);
  r.opacity = AIReal(0.5);
  // A missing S reads as 1, so getting 0 back shows that the line was written and read.
  r.crossHairs_f = 0;
  // substr(3) drops the "$", TAB and CR that open the written text, because readBlock puts the
  // same three in front itself.
  const TrailPGParams back = readBlock(written(r).substr(3));
  EXPECT_EQ(back.paintOrder, 0);
  EXPECT_EQ(back.step, 7);
  EXPECT_EQ(back.stepKind, 2);
  EXPECT_EQ(back.color1Mode, kTrailModeFill);
  EXPECT_EQ(back.color1.kind, kTrailObjectColor);
  EXPECT_EQ(back.color2.kind, kThreeColor);
  EXPECT_FLOAT_EQ(back.color2.c.rgb.blue, 0.75f);
  EXPECT_FLOAT_EQ(back.hrzSize, 1.5f);
  EXPECT_FLOAT_EQ(back.vrtSize, -0.5f);
  EXPECT_FLOAT_EQ(back.opacity, 0.5f);
  EXPECT_EQ(back.crossHairs_f, 0);
}

// One block and what must come of it. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores; check is a plain function pointer, so its lambda cannot
// capture.
struct ReadCase {
  const char* name;
  const char* lines;
  void (*check)(const TrailPGParams&);
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// its pointers.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class TrailBlockReads : public TrailBlock, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TrailBlockReads, AsTheSettersWouldHoldThem) { GetParam().check(readBlock(GetParam().lines)); }

// White is full light here, 1 in each component. It fits only the RGB document of this fixture: a
// gray white is 0, since gray counts ink.
void expectWhite(const AIColor& c) {
  EXPECT_EQ(c.kind, kThreeColor);
  EXPECT_FLOAT_EQ(c.c.rgb.red, 1);
  EXPECT_FLOAT_EQ(c.c.rgb.green, 1);
  EXPECT_FLOAT_EQ(c.c.rgb.blue, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Trail, TrailBlockReads,
    ::testing::Values(
        // Without H both targets are white in the document's model, G or not.
        ReadCase{"h_missing_whitens_g_too", "G\t0,0.5,0,0,0\rR\t0.5\rS\t0\r",
                 [](const TrailPGParams& r) {
                   // Read on its own, G would have given a gray of 0.5.
                   expectWhite(r.color1);
                   expectWhite(r.color2);
                   EXPECT_FLOAT_EQ(r.opacity, 0.5f);
                   EXPECT_EQ(r.crossHairs_f, 0);
                 }},
        ReadCase{"r_and_s_absent", "B\t0.5\rH\t6,0,0,0,0\r",
                 [](const TrailPGParams& r) {
                   // Kind 6 is no paint and is kept as it is, unlike the kinds that need a handle.
                   EXPECT_EQ(r.color2.kind, kNoneColor);
                   EXPECT_FLOAT_EQ(r.startTint, 0.5f);
                   EXPECT_FLOAT_EQ(r.opacity, 1);
                   EXPECT_EQ(r.crossHairs_f, 1);
                 }},
        ReadCase{"kind_minus_one_is_read", "G\t-1,0,0,0,0\rH\t-1,0,0,0,0\r",
                 [](const TrailPGParams& r) {
                   EXPECT_EQ(r.color1.kind, kTrailObjectColor);
                   EXPECT_EQ(r.color2.kind, kTrailObjectColor);
                 }},
        ReadCase{"process_and_gray_kept", "G\t1,0.1,0.2,0.3,0.4\rH\t0,0.25,0,0,0\r",
                 [](const TrailPGParams& r) {
                   EXPECT_EQ(r.color1.kind, kFourColor);
                   EXPECT_FLOAT_EQ(r.color1.c.f.black, 0.4f);
                   EXPECT_EQ(r.color2.kind, kGrayColor);
                   EXPECT_FLOAT_EQ(r.color2.c.g.gray, 0.25f);
                 }},
        // No handle survives text: a pattern, spot or gradient target is white.
        ReadCase{"pattern_spot_gradient_white", "G\t2,0,0,0,0\rH\t3,0,0,0,0\r",
                 [](const TrailPGParams& r) {
                   // H has to be present in these blocks. Without it both targets turn white
                   // whatever G holds, and the kinds would not be tested.
                   expectWhite(r.color1);
                   expectWhite(r.color2);
                   EXPECT_EQ(readBlock("G\t4,0,0,0,0\rH\t5,0,0,0,0\r").color1.kind, kThreeColor);
                 }},
        ReadCase{"kind_past_the_table_keeps_the_colour", "G\t7,0,0,0,0\rH\t0,1,0,0,0\r",
                 [](const TrailPGParams& r) { EXPECT_EQ(r.color1.kind, kGrayColor); }},
        ReadCase{"counts_held", "C\t0\rD\t7\rA\t2\rE\t9\rF\t-1\r",
                 [](const TrailPGParams& r) {
                   // A count is held to the nearest end, so 0 becomes 1, but a choice outside its
                   // table falls to a fixed value: stepKind 7 gives 1 although 2 is valid, and
                   // modes 9 and -1 both give the stored mode.
                   EXPECT_EQ(r.step, 1);
                   EXPECT_EQ(r.stepKind, 1);
                   EXPECT_EQ(r.paintOrder, 1);
                   EXPECT_EQ(r.color1Mode, kTrailModeStored);
                   EXPECT_EQ(r.color2Mode, kTrailModeStored);
                 }},
        // A count past 16 bits would wrap to a negative size of the step table.
        ReadCase{"step_held_before_its_16_bit_view", "C\t70000\r",
                 [](const TrailPGParams& r) { EXPECT_EQ(r.step, 1000); }},
        ReadCase{"reals_held", "B\t3\rI\t-1\rR\t2\rK\t400,-400\rM\t-5\rO\t99999\rN\t7\rJ\t1000\r",
                 [](const TrailPGParams& r) {
                   EXPECT_FLOAT_EQ(r.startTint, 1);
                   EXPECT_FLOAT_EQ(r.endTint, 0);
                   EXPECT_FLOAT_EQ(r.opacity, 1);
                   // The two ends of the size range differ by a hundredth, so 400 and -400 do not
                   // come back as opposites.
                   EXPECT_FLOAT_EQ(r.hrzSize, 327.67f);
                   EXPECT_FLOAT_EQ(r.vrtSize, -327.68f);
                   EXPECT_FLOAT_EQ(r.centerLen, 0);
                   EXPECT_FLOAT_EQ(r.offsetLen, 32768);
                   // The angle is held, not wrapped: 7 radians gives pi, where taking off a full
                   // turn would give about 0.717.
                   EXPECT_NEAR(r.offsetAngle, kPi, 1e-6);
                   EXPECT_NEAR(r.angle, radiansFromDegrees(32768), 1e-3);
                 }},
        // The vectors are never read: they are what the angles and lengths give.
        ReadCase{"vectors_made_from_angles_and_lengths",
                 "L\t3.14159265\rM\t10\rN\t1.57079633\rO\t50\rP\t3e38,-3e38\rQ\t1e30,1e30\r",
                 [](const TrailPGParams& r) {
                   // Length 10 at angle pi gives (10 cos pi, 10 sin pi) = (-10, 0); the 3e38 pair
                   // in P leaves no trace.
                   EXPECT_NEAR(r.centerVector.h, -10, 1e-4);
                   EXPECT_NEAR(r.centerVector.v, 0, 1e-4);
                   EXPECT_NEAR(r.offsetVector.h, 0, 1e-4);
                   EXPECT_NEAR(r.offsetVector.v, 50, 1e-4);
                   // With no angle or length in the block, the vectors follow from the defaults,
                   // and the 9,9 in Q is passed over.
                   const TrailPGParams kept = readBlock("P\t-7,7\rQ\t9,9\r");
                   EXPECT_NEAR(kept.offsetVector.h, 70.7107, 1e-3);
                   EXPECT_NEAR(kept.offsetVector.v, -70.7107, 1e-3);
                   EXPECT_NEAR(kept.centerVector.h, 0, 1e-6);
                 }},
        ReadCase{"inks_held", "G\t1,5,-1,0.5,1e30\rH\t5,-2,0.25,9,0\r",
                 [](const TrailPGParams& r) {
                   EXPECT_FLOAT_EQ(r.color1.c.f.cyan, 1);
                   EXPECT_FLOAT_EQ(r.color1.c.f.magenta, 0);
                   EXPECT_FLOAT_EQ(r.color1.c.f.yellow, 0.5f);
                   EXPECT_FLOAT_EQ(r.color1.c.f.black, 1);
                   EXPECT_FLOAT_EQ(r.color2.c.rgb.red, 0);
                   EXPECT_FLOAT_EQ(r.color2.c.rgb.green, 0.25f);
                   EXPECT_FLOAT_EQ(r.color2.c.rgb.blue, 1);
                 }},
        ReadCase{"garbled_values_leave_the_field", "C\tmany\rB\tnan\rG\tred\r",
                 [](const TrailPGParams& r) {
                   // These are the defaults readBlock began with. "nan" needs its own refusal,
                   // because the C library's number parsing accepts it.
                   EXPECT_EQ(r.step, 25);
                   EXPECT_FLOAT_EQ(r.startTint, 0.96f);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModelCase {
  int16_t model;
  AIColorTag kind;
};

// Built on the plain document fixture rather than TrailBlock, since each case picks its own colour
// model.
class TrailDefaults : public LiveEffectDocument, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(TrailDefaults, TargetWhiteInTheDocumentsModel) {
  ASSERT_EQ(sAIDocument->SetDocumentColorModel(GetParam().model), kNoErr);
  // Zeroed rather than copied from the defaults, so the values checked below can only come from
  // the setup call.
  TrailPGParams r{};
  std::snprintf(r.header.fileName, sizeof r.header.fileName, "KALDORIX4_PST_Trail_test.txt");
  ASSERT_EQ(setupDefaultParms_TrailPG(nullptr, &r), kNoErr);
  EXPECT_EQ(r.color1.kind, GetParam().kind);
  EXPECT_EQ(r.color2.kind, GetParam().kind);
  EXPECT_EQ(r.step, 25);
  EXPECT_NEAR(r.offsetVector.h, 70.7107, 1e-4);
  EXPECT_NEAR(r.offsetVector.v, -70.7107, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Models, TrailDefaults,
                         ::testing::Values(ModelCase{kDocGrayColorModel, kGrayColor},
                                           ModelCase{kDocRGBColorModel, kThreeColor},
                                           ModelCase{kDocCMYKColorModel, kFourColor}));

// Without a document there is no model: the targets stay gray white, which
// the generator adapts to any paint.
TEST_F(TrailBlock, DefaultsWithoutADocumentAreGrayWhite) {
  // SetUp had made the document RGB, so a model remembered from it would show up below as a three
  // colour white.
  plugin.host.closeDocument();
  TrailPGParams r{};
  std::snprintf(r.header.fileName, sizeof r.header.fileName, "KALDORIX4_PST_Trail_test.txt");
  ASSERT_EQ(setupDefaultParms_TrailPG(nullptr, &r), kNoErr);
  EXPECT_EQ(r.color1.kind, kGrayColor);
  EXPECT_FLOAT_EQ(r.color1.c.g.gray, 0);
  EXPECT_EQ(r.color2.kind, kGrayColor);
}

}  // namespace
