// Annotators: a plug-in draws over the document view. While an annotator is
// active the host sends it ("AI Annotation", "AI Draw") at every redraw of the
// view and ("AI Annotation", "AI Invalidate") when the view changes.
#pragma once
#include "AIDocumentView.h"
#include "SPMessages.h"

#define kAIAnnotatorSuite "AI Annotator Suite"
#define kCallerAIAnnotation "AI Annotation"
#define kSelectorAIDrawAnnotation "AI Draw"
#define kSelectorAIInvalAnnotation "AI Invalidate"

typedef struct _t_AIAnnotatorDrawer AIAnnotatorDrawer;

struct AIAnnotatorMessage {
  SPMessageData d;
  AIAnnotatorHandle annotator;
  AIDocumentViewHandle view;
  AIAnnotatorDrawer* drawer;  // for drawing, through the annotator drawer suite
};

struct AIAnnotatorSuite {
  // Names are unique; a name in use or null arguments fail with kBadParameterErr.
  // A new annotator is active.
  AIErr (*AddAnnotator)(SPPluginRef self, const char* name, AIAnnotatorHandle* annotator) KX_NODISCARD;
  AIErr (*SetAnnotatorActive)(AIAnnotatorHandle annotator, ASBoolean active) KX_NODISCARD;
  // Asks for a redraw of the view rectangle; a null view means every view.
  AIErr (*InvalAnnotationRect)(AIDocumentViewHandle view, const AIRect* rect) KX_NODISCARD;
};
