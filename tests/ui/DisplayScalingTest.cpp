// Built once per build profile: each build takes the display scale its own way.
#include <cmath>
#include <limits>

#include "UiTest.h"
#include "core/BuildProfile.h"

namespace {

class DisplayScaling : public ::testing::TestWithParam<double> {};

// The plug-in is built by hand because the host's scale is a constructor argument.
TEST_P(DisplayScaling, FollowsTheBuildsRule) {
  InProcessPlugin plugin(GetParam());
  ASSERT_EQ(plugin.start(), kNoErr);
  AIPanelRef panel = nullptr;
  ASSERT_EQ(sAIPanel->Create(gPlugin->GetPluginRef(), "p", "t", 1, {1, 1}, false, nullptr, nullptr, &panel), kNoErr);
  // No case expects 7, so a call that leaves the scale untouched fails.
  gDisplayScaling = 7;
  EXPECT_EQ(cQVRUIUtils::setupDisplayScaling(panel, 0), kNoErr);
  double host = GetParam();
  // Zero, negative and infinite scales fall back to 1; a host scale of 2 stays 2 unless the
  // build's source is fixed at one.
  bool usable = std::isfinite(host) && host > 0;
  double expected = buildProfile().displayScaling == DisplayScalingSource::one || !usable ? 1 : host;
  EXPECT_EQ(gDisplayScaling, expected) << buildProfile().name;
}

INSTANTIATE_TEST_SUITE_P(HostScales, DisplayScaling,
                         ::testing::Values(1.0, 2.0, 0.0, -1.0, std::numeric_limits<double>::infinity()));

}  // namespace
