// Layers: the document's top-level containers, listed from the top of the
// stacking order down. Each layer holds its art in a layer group.
#pragma once
#include <cstddef>

#include "AITypes.h"

#define kAILayerSuite "AI Layer Suite"

typedef struct _t_AILayer* AILayerHandle;

struct AILayerSuite {
  AIErr (*CountLayers)(int32_t* count);
  // n from 0, the topmost layer.
  AIErr (*GetNthLayer)(int32_t n, AILayerHandle* layer);
  // New art placed without a reference object goes into the current layer.
  AIErr (*GetCurrentLayer)(AILayerHandle* layer);
  AIErr (*SetCurrentLayer)(AILayerHandle layer);
  // A new layer above (kPlaceAbove) or below (kPlaceBelow) base; with a null
  // base, at the top (kPlaceAboveAll) or the bottom (kPlaceBelowAll).
  AIErr (*InsertLayer)(AILayerHandle base, int16_t paintOrder, AILayerHandle* layer);
  // Deletes the layer with its art; the last layer cannot be deleted.
  AIErr (*DeleteLayer)(AILayerHandle layer);
  AIErr (*GetLayerTitle)(AILayerHandle layer, char* title, size_t capacity);
  AIErr (*SetLayerTitle)(AILayerHandle layer, const char* title);
  AIErr (*GetLayerVisible)(AILayerHandle layer, ASBoolean* visible);
  AIErr (*SetLayerVisible)(AILayerHandle layer, ASBoolean visible);
  AIErr (*GetLayerEditable)(AILayerHandle layer, ASBoolean* editable);
  AIErr (*SetLayerEditable)(AILayerHandle layer, ASBoolean editable);
  AIErr (*GetLayerGroup)(AILayerHandle layer, AIArtHandle* group);
};
