// A document in the in-process host for the Warp, Wave and Lens effects: the
// application started (so that the effect controllers exist), rectangles to
// run on, and the effects applied through the effect menu as a person does.
// The engine tests also run with single-precision reals (CS6), so coordinates
// are compared within a tolerance that holds for both.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectPointExpectations.h"
#include "appkit/Application.h"
#include "appkit/ModalScript.h"
#include "core/DocumentPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "effects/LensEffectCtrlr.h"
#include "effects/WarpEffectCtrlr.h"
#include "effects/WaveEffectCtrlr.h"

struct EffectNames {
  const char* name;   // the registered name, also the menu item's
  const char* title;  // the dialog's title
};
inline constexpr EffectNames kWarpEffect = {"KALDORIX5_Warp", "KALDORIX5: Warp Effect"};
inline constexpr EffectNames kWaveEffect = {"KALDORIX5_Wave", "KALDORIX5: Wave Effect"};
inline constexpr EffectNames kLensEffect = {"KALDORIX5_Lens", "KALDORIX5: Lens Effect"};

class DistortionEffectTest : public DocumentPlugin {
 protected:
  void SetUp() override {
    DocumentPlugin::SetUp();
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
  }
  WarpEffectCtrlr* warp() { return dynamic_cast<WarpEffectCtrlr*>(gPlugin->effectCtrlrs[kEffectWarp]); }
  WaveEffectCtrlr* wave() { return dynamic_cast<WaveEffectCtrlr*>(gPlugin->effectCtrlrs[kEffectWave]); }
  LensEffectCtrlr* lens() { return dynamic_cast<LensEffectCtrlr*>(gPlugin->effectCtrlrs[kEffectLens]); }

  AIArtHandle rectangle(AIReal left, AIReal bottom, AIReal right, AIReal top, AIArtHandle into = nullptr) {
    return newPath({corner(left, bottom), corner(left, top), corner(right, top), corner(right, bottom)}, true, into);
  }
  AIArtHandle group(AIArtHandle into = nullptr) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kGroupArt, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &made), kNoErr);
    return made;
  }
  void select(AIArtHandle art) { ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, kArtFullySelected), kNoErr); }
  void selectOnly(AIArtHandle art) {
    for (kxhost::doc::ArtId layer : document().layers()) document().setUserAttr(layer, kArtSelected, 0);
    select(art);
  }

  kxhost::doc::ArtId id(AIArtHandle art) { return document().resolve(art); }
  static void queue(appkit::ModalScript script) { appkit::Application::shared().queueModal(std::move(script)); }
  // The effect applied to the selection, the dialog run by the script.
  AIErr apply(const EffectNames& effect, appkit::ModalScript script) {
    queue(std::move(script));
    return plugin.host.chooseMenuItem(effect.name);
  }
  AIErr apply(const EffectNames& effect) { return apply(effect, appkit::ModalScript(effect.title).click("okBtn")); }
  // The paths of the art's live-effect result, in document order.
  std::vector<std::vector<AIPathSegment>> resultPaths(AIArtHandle art) {
    std::vector<std::vector<AIPathSegment>> paths;
    collect(document().node(id(art)).liveEffectResult, paths);
    return paths;
  }

 private:
  void collect(kxhost::doc::ArtId art, std::vector<std::vector<AIPathSegment>>& paths) {
    if (art == kxhost::doc::kNoArt) return;
    const auto& node = document().node(art);
    if (node.kind == kPathArt) paths.push_back(node.geometry->segments);
    for (kxhost::doc::ArtId child = node.first; child != kxhost::doc::kNoArt; child = document().node(child).next)
      collect(child, paths);
  }
};

inline bool sameSegments(const std::vector<AIPathSegment>& a, const std::vector<AIPathSegment>& b,
                         double tolerance = 0) {
  if (a.size() != b.size()) return false;
  auto near = [tolerance](const AIRealPoint& x, const AIRealPoint& y) {
    return std::abs(x.h - y.h) <= tolerance && std::abs(x.v - y.v) <= tolerance;
  };
  for (size_t k = 0; k < a.size(); ++k)
    if (!near(a[k].p, b[k].p) || !near(a[k].in, b[k].in) || !near(a[k].out, b[k].out)) return false;
  return true;
}
