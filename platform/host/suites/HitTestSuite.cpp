/*
 * Looks for a curve near a point and returns the finding as a heap object that the caller reads
 * and then releases. A miss is a success too: it gives a ref with type kNothingHit and a null
 * object, which has to be released as well.
 */
#include "../SuiteSupport.h"
#include "../document/CurveHits.h"
#include "DocumentSuites.h"

struct _t_AIHitRef {
  AIToolHitData data;
};

namespace kxhost {

extern const AIHitTestSuite kHitTestSuite = {
    [](AIArtHandle art, const AIRealPoint* point, int32_t request, AIHitRef* hit) {
      if (!point || !hit) return kBadParameterErr;
      *hit = nullptr;
      if (request != kCurveHitRequest) return kBadParameterErr;
      return withDocument("HitTest", [&](doc::Document& d) -> AIErr {
        doc::ArtId within = doc::kNoArt;
        // Null art leaves within at kNoArt, while a handle that does not resolve is an error and
        // does not widen the search.
        if (art && (within = d.resolve(art)) == doc::kNoArt) return kInvalidArtErr;
        const doc::CurveHit found = doc::hitCurve(d, within, *point, kAIHitTolerance);
        AIToolHitData data{found.type, nullptr, found.segment, found.point, static_cast<AIReal>(found.t)};
        if (found.type != kNothingHit) data.object = d.handle(found.path);
        *hit = new _t_AIHitRef{data};
        return kNoErr;
      });
    },
    [](AIHitRef hit, AIToolHitData* data) {
      if (!hit || !data) return kBadParameterErr;
      *data = hit->data;
      return kNoErr;
    },
    [](AIHitRef hit) {
      delete hit;
      return kNoErr;
    },
};

}  // namespace kxhost
