// Art objects: the document's tree of groups, paths and other art. Handles stay
// valid while their art exists; a handle of disposed art is refused with
// kInvalidArtErr by every call (an undo that brings the art back makes it
// valid again). Children are listed from the top of the stacking order down.
#pragma once
#include <cstddef>

#include "AIErrors.h"
#include "AILayer.h"

#define kAIArtSuite "AI Art Suite"

typedef struct _t_AIArt ArtObject;  // ArtObject* is an AIArtHandle
typedef struct _t_AIDictionary* AIDictionaryRef;

constexpr AIErr kInvalidArtErr = kx_fourcc("ART?");    // disposed or foreign art
constexpr AIErr kWrongArtTypeErr = kx_fourcc("TYP?");  // the call does not apply to this kind
constexpr AIErr kCantPlaceArtErr = kx_fourcc("PLC?");  // no such place for the art

enum AIArtType : int16_t {
  kAnyArt = -1,  // in matching specifications only
  kUnknownArt = 0,
  kGroupArt = 1,
  kPathArt = 2,
  kCompoundPathArt = 3,
  kTextArt = 4,  // the old text kind, kept as it is
  kPlacedArt = 5,
  kRasterArt = 6,
  kMeshArt = 7,
  kMysteryPathArt = 8,  // path-like: a path style and geometry, inside other objects
  kStyledPathArt = 9,   // path-like as well
  kPluginArt = 10,
  kForeignArt = 11,
  kTextFrameArt = 12,
  kSymbolArt = 13,
};

// Where new or moved art goes, relative to a reference object (the prep art).
enum AIPaintOrder : int16_t {
  kPlaceAbove = 1,
  kPlaceBelow = 2,
  kPlaceInsideOnTop = 3,
  kPlaceInsideOnBottom = 4,
  kPlaceAboveAll = 5,  // top of the current layer; no reference
  kPlaceBelowAll = 6,  // bottom of the current layer; no reference
};

enum AIArtUserAttr : int32_t {
  kArtSelected = 0x0001,
  kArtLocked = 0x0002,
  kArtHidden = 0x0004,
  kArtFullySelected = 0x0008,
  kArtGuide = 0x0020,
  kArtIsClipMask = 0x1000,
};

// Bounds options of GetArtTransformBounds.
enum AIBoundsOption : int32_t {
  kVisibleBounds = 0,        // the stroke included, as GetArtBounds
  kNoStrokeBounds = 0x0002,  // the tight bounds of the curves
  kControlBounds = 0x0004,   // anchors and handles
};

struct AIArtSuite {
  // kGroupArt, kPathArt, kCompoundPathArt and kPluginArt can be made. With a
  // null prep, kPlaceAbove and kPlaceInsideOnTop mean the top of the current
  // layer, kPlaceBelow and kPlaceInsideOnBottom its bottom. New path and
  // compound path art takes the document's current style: until something
  // sets it, a white fill (gray 0) and a black stroke 1 point wide.
  AIErr (*NewArt)(int16_t type, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt) KX_NODISCARD;
  // Disposes the art with everything inside it. Layer groups cannot be disposed.
  AIErr (*DisposeArt)(AIArtHandle art) KX_NODISCARD;
  AIErr (*ReorderArt)(AIArtHandle art, int16_t paintOrder, AIArtHandle prep) KX_NODISCARD;
  // A deep copy: style, attributes, dictionary, tags and plug-in data included.
  AIErr (*DuplicateArt)(AIArtHandle art, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt) KX_NODISCARD;
  // Null at the top: a layer group has no parent.
  AIErr (*GetArtParent)(AIArtHandle art, AIArtHandle* parent) KX_NODISCARD;
  // The topmost child, or null. Plug-in art shows no children: its edit and
  // result art are reached through the plug-in group suite.
  AIErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child) KX_NODISCARD;
  AIErr (*GetArtLastChild)(AIArtHandle art, AIArtHandle* child) KX_NODISCARD;
  // The next object below, or null.
  AIErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling) KX_NODISCARD;
  AIErr (*GetArtPriorSibling)(AIArtHandle art, AIArtHandle* sibling) KX_NODISCARD;
  AIErr (*GetArtType)(AIArtHandle art, int16_t* type) KX_NODISCARD;
  // *attr receives the attributes of whichAttr that are set. A container is
  // selected when anything inside it is, fully selected when everything is.
  AIErr (*GetArtUserAttr)(AIArtHandle art, int32_t whichAttr, int32_t* attr) KX_NODISCARD;
  // Sets the attributes of whichAttr to those in attr. Selecting a container
  // selects everything inside it; selecting a path (with kArtSelected or
  // kArtFullySelected in attr) selects all of its segments.
  AIErr (*SetArtUserAttr)(AIArtHandle art, int32_t whichAttr, int32_t attr) KX_NODISCARD;
  // The visible bounds: the stroke included, half its width outside a centred
  // stroke. Empty art gives a zero rectangle.
  AIErr (*GetArtBounds)(AIArtHandle art, AIRealRect* bounds) KX_NODISCARD;
  // The bounds of the art transformed by matrix (null: none), by AIBoundsOption.
  AIErr (*GetArtTransformBounds)(AIArtHandle art, const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds) KX_NODISCARD;
  // True while the art exists in the document.
  ASBoolean (*ValidArt)(AIArtHandle art, ASBoolean searchAllLayerLists);
  AIErr (*IsArtLayerGroup)(AIArtHandle art, ASBoolean* isLayerGroup) KX_NODISCARD;
  // The layer the art lies on; for art inside plug-in art (its edit or result
  // art) the plug-in art's layer.
  AIErr (*GetLayerOfArt)(AIArtHandle art, AILayerHandle* layer) KX_NODISCARD;
  AIErr (*GetArtName)(AIArtHandle art, char* name, size_t capacity) KX_NODISCARD;
  AIErr (*SetArtName)(AIArtHandle art, const char* name) KX_NODISCARD;
  // The art's own dictionary, created empty on first use. The reference is
  // counted: the caller releases it through the dictionary suite.
  AIErr (*GetDictionary)(AIArtHandle art, AIDictionaryRef* dictionary) KX_NODISCARD;
  AIErr (*HasDictionary)(AIArtHandle art, ASBoolean* has) KX_NODISCARD;
};
