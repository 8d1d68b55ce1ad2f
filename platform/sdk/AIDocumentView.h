// The view of the front document: document coordinates (points, y up) against
// view coordinates (pixels, y down).
#pragma once
#include "AITypes.h"

#define kAIDocumentViewSuite "AI Document View Suite"

typedef struct _t_AIDocumentView* AIDocumentViewHandle;

struct AIDocumentViewSuite {
  // A null view is the front view. Fails with 'DOC?' without a document.
  AIErr (*ArtworkPointToViewPoint)(AIDocumentViewHandle view, const AIRealPoint* artPoint, AIPoint* viewPoint);
};
