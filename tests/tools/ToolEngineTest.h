// The core started in-process, so that g and the host suites exist, with the
// drivers' output buffer allocated as the tools allocate it.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"

class ToolEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plugin_ = new InProcessPlugin;
    ASSERT_EQ(plugin_->start(), kNoErr);
    void* block = nullptr;
    ASSERT_EQ(
        sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * kSegmentBufferCount, "g buffer for segments", &block),
        kNoErr);
    g->segmentBuffer = static_cast<AIPathSegment*>(block);
  }
  static void TearDownTestSuite() {
    ASSERT_EQ(sAIBlockAlloc->DisposeBlock(g->segmentBuffer), kNoErr);
    g->segmentBuffer = nullptr;
    ASSERT_EQ(plugin_->host.quitApplication(), kNoErr);
    delete plugin_;
    plugin_ = nullptr;
  }
  // The host the suites answer from: its failures can be injected.
  static kxhost::Host& host() { return plugin_->host; }

 private:
  static inline InProcessPlugin* plugin_ = nullptr;
};

// A table's expected point for a point outside the tool's area.
inline constexpr double kOutside = NAN;

// What an area tool's point procedure answered for a point moved from `in`
// to `out`: the expected point (h, v), or with h kOutside that the point
// lies outside the area and stayed.
inline void expectMappedOrOutside(AIErr answer, AIRealPoint in, AIRealPoint out, double h, double v, double slack) {
  if (std::isnan(h)) {
    EXPECT_EQ(answer, kx_fourcc("ooTa"));
    EXPECT_EQ(out.h, in.h);
    EXPECT_EQ(out.v, in.v);
    return;
  }
  ASSERT_EQ(answer, kNoErr);
  EXPECT_NEAR(out.h, h, slack);
  EXPECT_NEAR(out.v, v, slack);
}

template <class Param>
class ToolEngineParamTest : public ToolEngineTest, public ::testing::WithParamInterface<Param> {};
