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

enum AIRulerUnits : int16_t {
  kPointsUnits = 0,
  kInchesUnits = 1,
  kCentimetersUnits = 2,
  kMillimetersUnits = 3,
  kPicasUnits = 4,
  kPixelsUnits = 5,
};

enum AIDocumentColorModel : int16_t {
  kDocGrayColorModel = 0,
  kDocRGBColorModel = 1,   // three-colour
  kDocCMYKColorModel = 2,  // four-colour (process)
};

struct AIDocumentSuite {
  // Each fails with kNoDocumentErr ('DOC?') when no document is open.
  AIErr (*GetDocument)(AIDocumentHandle* document) KX_NODISCARD;
  AIErr (*GetDocumentRulerUnits)(int16_t* units) KX_NODISCARD;
  AIErr (*GetDocumentColorModel)(int16_t* model) KX_NODISCARD;
  AIErr (*RedrawDocument)() KX_NODISCARD;
  // An unknown code is refused with kBadParameterErr. A change is announced
  // with its notification once the current message returns.
  AIErr (*SetDocumentRulerUnits)(int16_t units) KX_NODISCARD;
  AIErr (*SetDocumentColorModel)(int16_t model) KX_NODISCARD;
};
