// The view of the front document: document coordinates (points, y up) against
// view coordinates (pixels, y down). The stand-in has one view.
#pragma once
#include "AITypes.h"

#define kAIDocumentViewSuite "AI Document View Suite"

typedef struct _t_AIDocumentView* AIDocumentViewHandle;

enum AIDocumentViewStyle : int16_t {
  kArtworkOutlineViewStyle = 0x0001,
  kArtworkPreviewViewStyle = 0x0002,
};

struct AIDocumentViewSuite {
  // A null view is the front view. Fails with 'DOC?' without a document.
  AIErr (*ArtworkPointToViewPoint)(AIDocumentViewHandle view, const AIRealPoint* artPoint, AIPoint* viewPoint) KX_NODISCARD;
  AIErr (*CountDocumentViews)(int32_t* count) KX_NODISCARD;
  AIErr (*GetNthDocumentView)(int32_t n, AIDocumentViewHandle* view) KX_NODISCARD;
  AIErr (*GetShowGuides)(AIDocumentViewHandle view, ASBoolean* show) KX_NODISCARD;
  AIErr (*SetShowGuides)(AIDocumentViewHandle view, ASBoolean show) KX_NODISCARD;
  AIErr (*GetDocumentViewStyle)(AIDocumentViewHandle view, int16_t* style) KX_NODISCARD;
  // The bits of mask take their values from style.
  AIErr (*SetDocumentViewStyle)(AIDocumentViewHandle view, int16_t style, int16_t mask) KX_NODISCARD;
  // What the view shows, in document coordinates (top above bottom).
  AIErr (*GetDocumentViewBounds)(AIDocumentViewHandle view, AIRealRect* bounds) KX_NODISCARD;
};
