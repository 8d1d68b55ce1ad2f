// What the host knows of the front document's window: whether a document is
// open, its ruler units and colour model, how it is viewed, and how often it
// was redrawn.
#pragma once
#include <cmath>

#include "AITypes.h"

namespace kxhost {

struct DocumentWindow {
  bool open = false;
  int16_t rulerUnits = 0;
  int16_t colorModel = 1;
  // The document point (x, y) shows at ((x - h) zoom, (v - y) zoom), rounded.
  AIRealPoint viewOrigin = {0, 792};
  AIReal zoom = 1;
  int32_t redraws = 0;

  AIPoint toView(const AIRealPoint& p) const {
    return {static_cast<int32_t>(std::lround((p.h - viewOrigin.h) * zoom)),
            static_cast<int32_t>(std::lround((viewOrigin.v - p.v) * zoom))};
  }
};

}  // namespace kxhost
