// Drawing over the document view inside an annotation message. Coordinates are
// view coordinates; colours have 16-bit components.
#pragma once
#include "AIAnnotator.h"

#define kAIAnnotatorDrawerSuite "AI Annotator Drawer Suite"

struct AIRGBColor {
  uint16_t red;
  uint16_t green;
  uint16_t blue;
};

struct AIAnnotatorDrawerSuite {
  AIErr (*SetColor)(AIAnnotatorDrawer* drawer, const AIRGBColor* color) KX_NODISCARD;
  AIErr (*SetLineWidth)(AIAnnotatorDrawer* drawer, AIReal width) KX_NODISCARD;
  AIErr (*SetFontPreset)(AIAnnotatorDrawer* drawer, int32_t preset) KX_NODISCARD;
  // The rectangle the UTF-8 text takes when drawn from the point.
  AIErr (*GetTextBounds)(AIAnnotatorDrawer* drawer, const char* text, const AIPoint* at, AIRect* bounds) KX_NODISCARD;
  AIErr (*FillRect)(AIAnnotatorDrawer* drawer, const AIRect* rect) KX_NODISCARD;
  AIErr (*DrawTextAligned)(AIAnnotatorDrawer* drawer, const char* text, int32_t horizontal, int32_t vertical,
                           const AIRect* rect) KX_NODISCARD;
  // One outline of pieceCount cubic pieces: the start point, then two handles
  // and an end point per piece (3 pieceCount + 1 points).
  AIErr (*DrawBeziers)(AIAnnotatorDrawer* drawer, const AIPoint* points, int32_t pieceCount, ASBoolean fill) KX_NODISCARD;
};
