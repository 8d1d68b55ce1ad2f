// The work bound on what the effects make: each live effect run just at and
// just past it, and the Fractalize filter, which past it changes nothing. The
// bound is lowered to what the run makes, so the edge is reached on small art.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DistortionEffectTestSupport.h"
#include "livegroups/common/WorkBound.h"

namespace {

constexpr EffectNames kFractalizeEffect = {"KALDORIX4", "KALDORIX5: Fractalize Effect"};
constexpr char kFractalizeFilter[] = "TvLm Fractalize Filter";
constexpr char kFilterTitle[] = "KALDORIX5: Fractalize Filter";

struct BoundRun {
  const char* name;
  EffectNames effect;
};

void PrintTo(const BoundRun& c, std::ostream* os) { *os << c.name; }

int64_t anchorsOf(const std::vector<std::vector<AIPathSegment>>& paths) {
  int64_t anchors = 0;
  for (const auto& path : paths) anchors += int64_t(path.size());
  return anchors;
}

class EffectWorkBound : public DistortionEffectTest, public ::testing::WithParamInterface<BoundRun> {
 protected:
  // Two rectangles in a group, the group selected.
  AIArtHandle twoRectangles() {
    AIArtHandle art = group();
    rectangle(0, 0, 200, 100, art);
    rectangle(40, 20, 160, 60, art);
    select(art);
    return art;
  }
};

TEST_P(EffectWorkBound, ALiveRunPastTheBoundAnswersOutOfMemoryAndDrawsNothing) {
  AIArtHandle art = twoRectangles();
  ASSERT_EQ(apply(GetParam().effect), kNoErr);
  const int64_t made = anchorsOf(resultPaths(art));
  ASSERT_GT(made, 8) << "the effect adds anchors";
  {
    const ScopedAnchorBound bound{double(made)};
    EXPECT_EQ(plugin.host.runAllLiveEffects(), kNoErr);
    EXPECT_EQ(anchorsOf(resultPaths(art)), made);
  }
  {
    const ScopedAnchorBound bound{double(made - 1)};
    EXPECT_EQ(plugin.host.runAllLiveEffects(), kOutOfMemoryErr);
    EXPECT_EQ(anchorsOf(resultPaths(art)), 0);
  }
  AIArtHandle first = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(art, &first), kNoErr);
  EXPECT_EQ(segmentsOf(first).size(), 4u) << "the source stays";
  EXPECT_EQ(plugin.host.runAllLiveEffects(), kNoErr);
  EXPECT_EQ(anchorsOf(resultPaths(art)), made);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectWorkBound,
                         ::testing::Values(BoundRun{"Fractalize", kFractalizeEffect}, BoundRun{"Warp", kWarpEffect},
                                           BoundRun{"Wave", kWaveEffect}, BoundRun{"Lens", kLensEffect}),
                         [](const auto& info) { return std::string(info.param.name); });

class FractalizeFilterBound : public DistortionEffectTest {
 protected:
  void SetUp() override {
    DistortionEffectTest::SetUp();
    plugin.host.menuConditions = [this] { return plugin.host.documentMenuFacts(); };
  }
  // Two selected lines fractalized by the filter with the bound at anchors;
  // the filter's answer and the lines' anchors after it.
  AIErr filter(double anchors, std::vector<size_t>& sizes) {
    plugin.host.newDocument();
    AIArtHandle a = newPath({corner(0, 0), corner(100, 0)}, false);
    AIArtHandle b = newPath({corner(0, 50), corner(100, 50)}, false);
    select(a);
    select(b);
    const ScopedAnchorBound bound{anchors};
    queue(appkit::ModalScript(kFilterTitle).click("okBtn"));
    const AIErr err = plugin.host.chooseMenuItem(kFractalizeFilter);
    sizes = {segmentsOf(a).size(), segmentsOf(b).size()};
    return err;
  }
};

TEST_F(FractalizeFilterBound, PastTheBoundTheFilterChangesNothing) {
  std::vector<size_t> sizes;
  ASSERT_EQ(filter(kMaxAnchorsPerRegeneration, sizes), kNoErr);
  const double made = double(sizes[0] + sizes[1]);
  ASSERT_GT(made, 4);
  EXPECT_EQ(filter(made, sizes), kNoErr);
  EXPECT_EQ(double(sizes[0] + sizes[1]), made);
  EXPECT_EQ(filter(made - 1, sizes), kOutOfMemoryErr);
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 2})) << "the line done first is put back";
}

}  // namespace
