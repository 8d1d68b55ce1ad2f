/*
 * Applies a plug-in's matrix to one art object: a null matrix is refused, then doc::transformArt
 * does the work and supplies the result code.
 */
#include "../SuiteSupport.h"
#include "DocumentSuites.h"
#include "document/ArtGeometry.h"

namespace kxhost {

extern const AITransformArtSuite kTransformArtSuite = {
    [](AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t flags) {
      if (!matrix) return kBadParameterErr;
      return withArt("TransformArt", art, [&](doc::Document& d, doc::ArtId id) {
        return doc::transformArt(d, id, *matrix, lineScale, flags);
      });
    },
};

}  // namespace kxhost
