// The front document, as far as the plug-in asks about it.
#pragma once
#include "AITypes.h"

#define kAIDocumentSuite "AI Document Suite"

#define kAIDocumentOpenedNotifier "AI Document Opened Notifier"
#define kAIDocumentClosedNotifier "AI Document Closed Notifier"
#define kAIDocumentChangedNotifier "AI Document Changed Notifier"
#define kAIDocumentRulerUnitChangedNotifier "AI Document Ruler Unit Changed Notifier"
#define kAIDocumentColorModelChangedNotifier "AI Document Color Model Changed Notifier"

typedef struct _t_AIDocument* AIDocumentHandle;

// Ruler units: 0 points, 1 inches, 2 centimetres, 3 millimetres, 4 picas, 5 pixels.
// Colour models: 0 gray, 1 three-colour (RGB), 2 four-colour (process).
struct AIDocumentSuite {
  // Each fails with kNoDocumentErr ('DOC?') when no document is open.
  AIErr (*GetDocument)(AIDocumentHandle* document);
  AIErr (*GetDocumentRulerUnits)(int16_t* units);
  AIErr (*GetDocumentColorModel)(int16_t* model);
  AIErr (*RedrawDocument)();
};
