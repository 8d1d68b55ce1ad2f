// The core started in-process, so that g and the host suites exist, with the
// drivers' output buffer allocated as the tools allocate it.
#pragma once
#include <gtest/gtest.h>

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
    sAIBlockAlloc->DisposeBlock(g->segmentBuffer);
    g->segmentBuffer = nullptr;
    plugin_->host.quitApplication();
    delete plugin_;
    plugin_ = nullptr;
  }

 private:
  static inline InProcessPlugin* plugin_ = nullptr;
};

template <class Param>
class ToolEngineParamTest : public ToolEngineTest, public ::testing::WithParamInterface<Param> {};
