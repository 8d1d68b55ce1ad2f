// Every number of a script is checked as a real of the build that runs it (the
// CS6 build's reals are single precision): a number past the largest fails
// its line, naming it, and the document is left as it was, saves and opens.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ScriptTest.h"
#include "appkit/Clock.h"

namespace {

// A number just past the largest real of this build, and one just short of it.
#if KX_REAL_IS_FLOAT
constexpr const char* kPast = "1e39";
constexpr const char* kNear = "3e38";
#else
constexpr const char* kPast = "1e309";
constexpr const char* kNear = "1.7e308";
#endif

// PAST and NEAR in a line stand for those numbers.
std::string withNumbers(std::string text) {
  for (const auto& [mark, number] : {std::pair{"PAST", kPast}, std::pair{"NEAR", kNear}})
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, 4, number);
  return text;
}

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Numbers : public HostScript {
 protected:
  bool run(const std::string& text) { return HostScript::run(withNumbers(text)); }
  // The document as saved, then opened again: what it held is what it holds.
  std::string savedAndOpened(const std::string& name) {
    const std::string file = (home.path() / name).string();
    EXPECT_TRUE(run("save \"" + file + "\"\nopen \"" + file + "\"\nsave \"" + file + ".again.svg\"\n"))
        << output.str();
    EXPECT_EQ(contents(file + ".again.svg"), contents(file));
    return contents(file);
  }
};

struct RefusedLine {
  const char* name;
  const char* line;
  const char* report;  // after "line 1: "
};

const RefusedLine kPastLines[] = {
    {"RectWidth", "rect r 0 0 PAST 1", "a width 'PAST' lies past the largest real of this build"},
    {"EllipseRadius", "ellipse e 0 0 PAST 1", "a radius 'PAST' lies past the largest real of this build"},
    {"PolygonRadius", "polygon g 0 0 5 PAST", "a radius 'PAST' lies past the largest real of this build"},
    {"StarCentre", "star s PAST 0 5 2 1", "a centre x 'PAST' lies past the largest real of this build"},
    {"PathData", "path q \"M 0 0 L PAST 0\"",
     "path data: the number at character 9 lies past the largest real of this build"},
    {"TextPlace", "text t PAST 0 \"Hi\"", "an x 'PAST' lies past the largest real of this build"},
    {"TextSize", "text t 0 0 \"Hi\" PAST", "a size 'PAST' lies past the largest real of this build"},
    {"PlacedWidth", "placed pl 0 0 PAST 1", "a width 'PAST' lies past the largest real of this build"},
    {"StrokeWidth", "style near width=PAST", "a length 'PAST' lies past the largest real of this build"},
    {"Dash", "style near dash=1,PAST", "a dash length 'PAST' lies past the largest real of this build"},
    {"GradientStop", "gradient gr linear 0:#000000 PAST:#ffffff",
     "an offset 'PAST' lies past the largest real of this build"},
    {"Profile", "profile line 2 PAST", "a width 'PAST' lies past the largest real of this build"},
    {"InstancePlace", "instance i S PAST 0", "an x 'PAST' lies past the largest real of this build"},
    {"InstanceCarriedPastTheLargest", "instance i F -NEAR 0",
     "the instance 'i' lies past the largest real of this build"},
    {"Move", "move near PAST 0", "a distance 'PAST' lies past the largest real of this build"},
    {"Scale", "scale near PAST", "a scale 'PAST' lies past the largest real of this build"},
    {"Rotate", "rotate near PAST", "an angle 'PAST' lies past the largest real of this build"},
    {"MouseEvent", "mouse down PAST 0", "a coordinate 'PAST' lies past the largest real of this build"},
    {"DragEnd", "drag 0 0 0 PAST", "a coordinate 'PAST' lies past the largest real of this build"},
    {"DragAcrossThePlane", "drag -NEAR 0 NEAR 0", "the drag's span lies past the largest real of this build"},
};

class PastTheLargest : public Numbers, public ::testing::WithParamInterface<RefusedLine> {};

TEST_P(PastTheLargest, FailsItsLineAndTheDocumentStaysAsItWasAndOpensAgain) {
  ASSERT_TRUE(run("rect near 0 0 10 10\npath line \"M 0 0 L 10 0\"\nsymbol S near\n"
                  "rect far NEAR 0 1 1\nsymbol F far\n"))
      << output.str();
  const std::string before = savedAndOpened("before.svg");
  EXPECT_FALSE(run(GetParam().line));
  EXPECT_EQ(output.str(), withNumbers(std::string("line 1: ") + GetParam().report + "\n"));
  EXPECT_EQ(savedAndOpened("after.svg"), before);
}

INSTANTIATE_TEST_SUITE_P(Kxhost, PastTheLargest, ::testing::ValuesIn(kPastLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Every number with a range is checked at its line against what the code that
// takes it can hold, the range named at both ends; the document is left as
// it was.
const RefusedLine kOutOfRangeLines[] = {
    {"ClockPastItsNanoseconds", "clock 1e30", "SECONDS must be a number from 0 to 9223372036, not 1e30"},
    {"ClockPastItsLastSecond", "clock 9223372037", "SECONDS must be a number from 0 to 9223372036, not 9223372037"},
    {"ClockBefore1970", "clock -1", "SECONDS must be a number from 0 to 9223372036, not -1"},
    {"PolygonSidesPastAPath", "polygon p 0 0 16383 50", "the sides must be a whole number from 3 to 10000, not 16383"},
    {"PolygonSidesTooFew", "polygon p 0 0 2 50", "the sides must be a whole number from 3 to 10000, not 2"},
    {"StarPoints", "star s 0 0 10001 5 2", "the points must be a whole number from 2 to 10000, not 10001"},
    {"StarPointsFraction", "star s 0 0 4.5 5 2", "the points must be a whole number from 2 to 10000, not 4.5"},
    {"DragSteps", "drag 0 0 1 1 steps 10001", "steps must be a whole number from 1 to 10000, not 10001"},
    {"WaitTicks", "wait 1000001", "ticks must be a whole number from 0 to 1000000, not 1000001"},
    {"GradientOffsetAbove", "gradient gr linear 0:#000000 101:#ffffff",
     "an offset must be a number from 0 to 100, not 101"},
    {"GradientOffsetBelow", "gradient gr linear -1:#000000 1:#ffffff",
     "an offset must be a number from 0 to 100, not -1"},
    {"InterpolationWeight", "interpolate Effect near line 1.5", "T must be a number from 0 to 1, not 1.5"},
    {"Opacity", "style near opacity=1.5", "opacity 1.5 is outside 0 to 1"},
    {"ColourComponent", "style near fill=rgb(0, 0, -0.5)", "colour component -0.5 is outside 0 to 1"},
    {"StrokeWidth", "style near width=-1", "width cannot be negative"},
    {"DashLength", "style near dash=1,-2", "a dash length cannot be negative: '-2'"},
    {"ProfileWidth", "profile line 1 -1", "a width cannot be negative: '-1'"},
};

class OutOfRange : public Numbers, public ::testing::WithParamInterface<RefusedLine> {};

TEST_P(OutOfRange, FailsItsLineNamingTheRangeAndTheDocumentStaysAsItWas) {
  ASSERT_TRUE(run("rect near 0 0 10 10\npath line \"M 0 0 L 10 0\"\nsymbol S near\n")) << output.str();
  const std::string before = savedAndOpened("before.svg");
  EXPECT_FALSE(run(GetParam().line));
  EXPECT_EQ(output.str(), std::string("line 1: ") + GetParam().report + "\n");
  EXPECT_EQ(savedAndOpened("after.svg"), before);
}

INSTANTIATE_TEST_SUITE_P(Kxhost, OutOfRange, ::testing::ValuesIn(kOutOfRangeLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The ends of each range are taken.
TEST_F(Numbers, TheEndsOfARangeAreTaken) {
  EXPECT_TRUE(run("clock 9223372036\nclock 0\npolygon p 0 0 10000 50\nstar s 0 0 2 5 2\n"
                  "gradient gr linear 0:#000000 100:#ffffff\nwait 1000000\n"))
      << output.str();
  appkit::Clock::release();
}

// A word that is no number stays one, however it overflows or not.
TEST_F(Numbers, InfinityAndNaNAreNoNumbers) {
  for (const char* word : {"inf", "-inf", "nan", "infinity"}) {
    EXPECT_FALSE(run(std::string("rect r 0 0 ") + word + " 1\n"));
    EXPECT_EQ(output.str(), std::string("line 1: expected a width, found '") + word + "'\n");
  }
}

// The widths of a profile up to the largest real are kept, saved and opened.
TEST_F(Numbers, AProfileUpToTheLargestRealIsKeptSavedAndOpened) {
  ASSERT_TRUE(run("path line \"M 0 0 L 10 0\"\nprofile line 0 NEAR\n")) << output.str();
  const std::string saved = savedAndOpened("profiled.svg");
  EXPECT_EQ(saved.find("nan"), std::string::npos);
  EXPECT_EQ(saved.find("inf"), std::string::npos);
}

}  // namespace
