/*
 * Calls the static helpers of cQVRUIUtils directly and compares results with fixed numbers. The
 * length cases flow from a table through one parameterised test: ruler units go into g, text and
 * bounds into the evaluator, and an error, a value and a text to show come back. The remaining
 * tests set the held keys on the shared application, or move a hosted panel and read its window's
 * frame.
 */
#include <string>

#include "UiTest.h"
#include "appkit/Application.h"

namespace {

// Bounds and values are in points whatever the ruler units; these decide the unit of a bare number
// and of the text shown.
struct Expression {
  int16_t rulerUnits;
  std::string text;
  double min;
  double max;
  double before;
  double after;
  const char* shown;
  AIErr err;
};

class EvaluatedLengths : public UiTest, public ::testing::WithParamInterface<Expression> {};

TEST_P(EvaluatedLengths, AreClampedStoredAndShownInRulerUnits) {
  const Expression& e = GetParam();
  // The evaluator takes no unit argument, so g must hold the units before the call.
  g->docRulerUnits = e.rulerUnits;
  // Passed in and out: a refused text must leave the old number here.
  double value = e.before;
  std::string shown;
  EXPECT_EQ(cQVRUIUtils::evaluateExpression(e.text, e.min, e.max, 4, shown, value), e.err);
  EXPECT_NEAR(value, e.after, 1e-9);
  EXPECT_EQ(shown, e.shown);
}

// "5 in" is 360 pt, clamped to 100 pt and shown as 100 / 72 = 1.3889 in. A refused text skips the
// clamp too: 5000 stays although the maximum is 1000.
INSTANTIATE_TEST_SUITE_P(Texts, EvaluatedLengths,
                         ::testing::Values(Expression{0, "2 cm", 0, 4000, 0, 2 * 72 / 2.54, "56.6929 pt", kNoErr},
                                           Expression{0, "5000", 0, 4000, 0, 4000, "4000 pt", kNoErr},
                                           Expression{0, "-3", 0, 4000, 9, 0, "0 pt", kNoErr},
                                           Expression{1, "5 in", 0, 100, 0, 100, "1.3889 in", kNoErr},
                                           Expression{2, "2", -1000, 1000, 0, 2 * 72 / 2.54, "2 cm", kNoErr},
                                           Expression{3, " 7 pt ", 0, 4000, 0, 7, "2.4694 mm", kNoErr},
                                           // Text that is no number keeps the value and shows it again.
                                           Expression{0, "abc", 0, 4000, 12.5, 12.5, "12.5 pt", kNotANumberErr},
                                           Expression{0, "", 0, 4000, 12.5, 12.5, "12.5 pt", kNotANumberErr},
                                           Expression{0, "5000 km", 0, 1000, 5000, 5000, "5000 pt", kNotANumberErr},
                                           Expression{0, std::string(128, '1'), 0, 4000, 3, 3, "3 pt",
                                                      kNotANumberErr}));

TEST_F(UiTest, TheBridgeReadsTheKeysHeld) {
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::option);
  EXPECT_TRUE(cQVRUIUtils::isOptionKeyPressed());
  EXPECT_FALSE(cQVRUIUtils::isCommandKeyPressed());
  // Setting flags replaces the earlier ones, so option counts as released here.
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::command | appkit::ModifierFlag::shift);
  EXPECT_FALSE(cQVRUIUtils::isOptionKeyPressed());
  EXPECT_TRUE(cQVRUIUtils::isCommandKeyPressed());
}

TEST_F(UiTest, TheBridgeMovesPanelsAndSeedsFromTheClock) {
  AIPanelRef panel = makePanel("moved");
  EXPECT_EQ(cQVRUIUtils::Move(panel, {40, 60}), kNoErr);
  EXPECT_EQ(hosted(panel).window().frame().origin.x, 40);
  // A null panel is accepted and reported as success.
  EXPECT_EQ(cQVRUIUtils::Move(nullptr, {40, 60}), kNoErr);
  int seed = cQVRUIUtils::getSeedByTime();
  EXPECT_GE(seed, 0);
  EXPECT_LT(seed, 1000000000);
}

}  // namespace
