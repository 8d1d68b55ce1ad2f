// The core started in-process by a stand-in host with an open document, so
// that the core's helpers work on real art through the suites they hold.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "InProcessPlugin.h"
#include "framework/Suites.h"

class DocumentPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    plugin.host.newDocument();
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  kxhost::doc::Document& document() { return *plugin.host.document(); }

  static AIPathSegment corner(AIReal h, AIReal v) { return {{h, v}, {h, v}, {h, v}, true}; }

  AIArtHandle newPath(const std::vector<AIPathSegment>& segments, bool closed, AIArtHandle into = nullptr) {
    AIArtHandle path = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kPathArt, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &path), kNoErr);
    EXPECT_EQ(sAIPath->SetPathSegments(path, 0, int16_t(segments.size()), segments.data()), kNoErr);
    EXPECT_EQ(sAIPath->SetPathClosed(path, closed), kNoErr);
    return path;
  }
  std::vector<AIPathSegment> segmentsOf(AIArtHandle path) {
    int16_t n = 0;
    EXPECT_EQ(sAIPath->GetPathSegmentCount(path, &n), kNoErr);
    std::vector<AIPathSegment> out(n);
    if (n) { EXPECT_EQ(sAIPath->GetPathSegments(path, 0, n, out.data()), kNoErr); }
    return out;
  }

  InProcessPlugin plugin;
};
