// The current document's settings: ruler units and colour model.
#pragma once
#include "AIErrors.h"

#define kAIDocumentSuite "AI Document Suite"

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
  kDocRGBColorModel = 1,
  kDocCMYKColorModel = 2,
};

struct AIDocumentSuite {
  AIErr (*GetDocumentRulerUnits)(int16_t* units);
  // An unknown code is refused with kBadParameterErr. A change is announced
  // with the ruler-unit notification once the current message returns.
  AIErr (*SetDocumentRulerUnits)(int16_t units);
  AIErr (*GetDocumentColorModel)(int16_t* model);
  AIErr (*SetDocumentColorModel)(int16_t model);
  // Asks for the view to be redrawn; counted by the stand-in.
  AIErr (*RedrawDocument)();
};
