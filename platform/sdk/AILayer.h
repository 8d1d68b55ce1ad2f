// Layers: the document's top-level containers, listed from the top of the
// stacking order down. Each layer holds its art in a layer group.
#pragma once
#include <cstddef>

#include "AITypes.h"

#define kAILayerSuite "AI Layer Suite"

typedef struct _t_AILayer* AILayerHandle;

struct AILayerSuite {
  AIErr (*CountLayers)(int32_t* count) KX_NODISCARD;
  // n from 0, the topmost layer.
  AIErr (*GetNthLayer)(int32_t n, AILayerHandle* layer) KX_NODISCARD;
  // New art placed without a reference object goes into the current layer.
  AIErr (*GetCurrentLayer)(AILayerHandle* layer) KX_NODISCARD;
  AIErr (*SetCurrentLayer)(AILayerHandle layer) KX_NODISCARD;
  // A new layer above (kPlaceAbove) or below (kPlaceBelow) base; with a null
  // base, at the top (kPlaceAboveAll) or the bottom (kPlaceBelowAll).
  AIErr (*InsertLayer)(AILayerHandle base, int16_t paintOrder, AILayerHandle* layer) KX_NODISCARD;
  // Deletes the layer with its art; the last layer cannot be deleted.
  AIErr (*DeleteLayer)(AILayerHandle layer) KX_NODISCARD;
  AIErr (*GetLayerTitle)(AILayerHandle layer, char* title, size_t capacity) KX_NODISCARD;
  AIErr (*SetLayerTitle)(AILayerHandle layer, const char* title) KX_NODISCARD;
  AIErr (*GetLayerVisible)(AILayerHandle layer, ASBoolean* visible) KX_NODISCARD;
  AIErr (*SetLayerVisible)(AILayerHandle layer, ASBoolean visible) KX_NODISCARD;
  AIErr (*GetLayerEditable)(AILayerHandle layer, ASBoolean* editable) KX_NODISCARD;
  AIErr (*SetLayerEditable)(AILayerHandle layer, ASBoolean editable) KX_NODISCARD;
  AIErr (*GetLayerGroup)(AILayerHandle layer, AIArtHandle* group) KX_NODISCARD;
};
