/*
 * Answers how wide a path's stroke is at a point along one segment, from its width profile where
 * one fits and from its plain stroke width otherwise.
 */
#include <algorithm>

#include "../SuiteSupport.h"
#include "DocumentSuites.h"

namespace kxhost {

extern const AIBeautifulStrokesSuite kBeautifulStrokesSuite = {
    [](AIArtHandle path, int16_t segment, AIReal t, AIReal, AIReal* width) {
      if (!width) return kBadParameterErr;
      return withArt("GetWidthAtPoint", path, [&](doc::Document& d, doc::ArtId id) -> AIErr {
        const doc::ArtNode& n = d.node(id);
        if (!doc::hasPathGeometry(n.kind)) return kWrongArtTypeErr;
        const size_t count = n.geometry->segments.size();
        if (segment < 0 || size_t(segment) >= count) return kBadParameterErr;
        const std::vector<AIReal>& profile = n.props->widthProfile;
        // A profile counts only with one width per anchor.
        if (profile.size() != count) {
          *width = n.props->style.strokePaint ? n.props->style.stroke.width : 0;
          return kNoErr;
        }
        const double at = std::clamp(double(t), 0.0, 1.0);
        // The modulo pairs the last anchor with the first: widths 2 and 6 give 3 at t 0.25 on
        // segment 0, and 5 on segment 1.
        const double from = profile[segment], to = profile[(segment + 1) % count];
        *width = AIReal(from + (to - from) * at);
        return kNoErr;
      });
    },
};

}  // namespace kxhost
