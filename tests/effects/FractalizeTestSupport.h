// A document in the in-process host and a Fractalize record to run on it. The
// same tests run with double and with single-precision reals (CS6), so every
// coordinate is compared within a tolerance that holds for both.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "EffectPointExpectations.h"
#include "appkit/Clock.h"
#include "core/DocumentPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "effects/FractalizeEffectCtrlr.h"
#include "effects/FractalFilterParams.h"
#include "effects/FractalizeLimits.h"

inline constexpr char kFilterTitle[] = "KALDORIX5: Fractalize Filter";

class FractalizeTest : public DocumentPlugin {
 protected:
  void TearDown() override {
    DocumentPlugin::TearDown();
    appkit::Clock::release();
  }
  static FractalFilterParams record(int32_t generator = 1, int32_t level = 1, AIReal density = 0) {
    FractalFilterParams r{};
    setFractalDefaults(r);
    r.generator = generator;
    r.level = level;
    r.density = density;
    return r;
  }
  AIArtHandle line(AIReal x0, AIReal y0, AIReal x1, AIReal y1) {
    return newPath({corner(x0, y0), corner(x1, y1)}, false);
  }
  AIArtHandle square(AIReal size) {
    return newPath({corner(0, 0), corner(0, size), corner(size, size), corner(size, 0)}, true);
  }
};

// The same with the application started, so that the effect controllers exist,
// and the menus enabled from the document as a person sees them.
class FractalizeAppTest : public FractalizeTest {
 protected:
  void SetUp() override {
    FractalizeTest::SetUp();
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
    plugin.host.menuConditions = [this] { return plugin.host.documentMenuFacts(); };
  }
  FractalizeEffectCtrlr* controller() {
    return dynamic_cast<FractalizeEffectCtrlr*>(gPlugin->effectCtrlrs[kEffectFractalize]);
  }
  AIArtHandle selectedLine() {
    AIArtHandle path = line(0, 0, 100, 0);
    EXPECT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtFullySelected), kNoErr);
    return path;
  }
};
