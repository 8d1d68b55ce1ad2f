// The core started in-process with an open document, the live-effect index
// at the 3D path and its working record at a kind's defaults, and helpers to
// look at live 3D paths.
#pragma once
#include <string>
#include <vector>

#include "AIArtTag.h"
#include "ThreeDRecord.h"
#include "livegroups/LiveEffectDocument.h"
#include "core/LiveObjectRelease.h"
#include "threed/_3DTransObject.h"

class LiveThreeDDocument : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    useKind(k3DTwist);
  }
  void useKind(int16_t kind) {
    g->currentPGIndex = kPG3DPath;
    *g3DTGpp = defaultRecord(kind);
  }
  static bool tagged(AIArtHandle art) {
    char value[64] = {};
    return sAIArtTag->GetTag(art, kWorkGroupTagName, "string", value, sizeof value) == kNoErr &&
           std::string(value) == kWorkGroupTagValue;
  }
  // The one live 3D path on the layer, or null.
  AIArtHandle onlyObject() {
    const auto art = layerArt();
    if (art.size() != 1 || typeOf(art[0]) != kPluginArt || classOf(art[0]) != g->pgHandles[kPG3DPath]) return nullptr;
    return art[0];
  }
  AIArtHandle workGroupOf(AIArtHandle object) {
    const auto inside = children(editArt(object));
    return inside.size() == 1 ? inside[0] : nullptr;
  }
  // The paths under art, depth first, top first.
  std::vector<AIArtHandle> pathsUnder(AIArtHandle art) {
    std::vector<AIArtHandle> out;
    if (typeOf(art) == kPathArt) return {art};
    for (AIArtHandle child : children(art))
      for (AIArtHandle p : pathsUnder(child)) out.push_back(p);
    return out;
  }
  int32_t selectedAttr(AIArtHandle art) {
    int32_t attr = 0;
    EXPECT_EQ(sAIArt->GetArtUserAttr(art, kArtSelected, &attr), kNoErr);
    return attr;
  }
};
