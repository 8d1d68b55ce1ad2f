// One art object of the document tree. Its content is kept in aspects that the
// undo log snapshots separately (properties, geometry, segment selection,
// dictionary), so that an undo step costs what changed. Properties, a path's
// geometry and its segment selection are shared with duplicates and snapshots
// (the dictionary with duplicates) until one of them changes, so duplicating
// and undoing cost a reference per object, neither its anchors nor its style.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "AIArt.h"
#include "AIPathStyle.h"
#include "ArtDictionary.h"
#include "CoordinateBound.h"
#include "CopyOnWrite.h"
#include "DictionaryValue.h"

typedef struct _t_AIPluginGroup* AIPluginGroupHandle;

namespace kxhost::doc {

using ArtId = uint32_t;
constexpr ArtId kNoArt = 0xFFFFFFFF;

struct ArtTag {
  std::string name;
  std::string type;  // "string", "integer", "boolean" or "real"
  std::variant<std::string, int32_t, ASBoolean, AIReal> value;
};

// The data of plug-in art: its class and the bytes the plug-in stores in it.
struct PluginObjectData {
  AIPluginGroupHandle pluginGroup = nullptr;
  AIReal version = 0;
  std::vector<char> bytes;
};

// A live effect the host keeps attached to art: the effect's registered name,
// its parameters, and what the effect keeps of its own for the instance.
struct LiveEffectInstance {
  std::string effect;
  Dictionary parameters;
  Dictionary instanceInfo;
};

// A new field goes into its list in RecordFields.h, which the build checks.
struct ArtProps {
  int32_t attributes = 0;  // own AIArtUserAttr bits; containers derive their selection
  AIPathStyle style{};
  int32_t strokeAlignment = 0;  // AIStrokeAlignment
  // Paths: the stroke's width at each anchor; empty for the style's width.
  std::vector<AIReal> widthProfile;
  AIReal opacity = 1;
  bool clipped = false;  // a clipping group
  std::string name;
  std::vector<ArtTag> tags;
  // Opaque art, symbol instances and text frames: where the object's own space lies on the page,
  // and the box it fills there.
  AIRealMatrix matrix{1, 0, 0, 1, 0, 0};
  // A symbol instance: its symbol, drawn through matrix.
  AISymbolHandle symbol = nullptr;
  AIRealPoint size{0, 0};
  std::string text;  // text frames: the text; opaque art: a label
  AIReal fontSize = 12;
  PluginObjectData plugin;
  // In the order they run: each works on what the one before made.
  std::vector<LiveEffectInstance> liveEffects;
};

struct PathGeometry {
  std::vector<AIPathSegment> segments;
  bool closed = false;
  CoordinateBound bound;
};

// No coordinate of the geometry is larger in magnitude: the bound kept with
// it while it holds, else infinity.
inline AIReal coordinateBound(const CopyOnWrite<PathGeometry>& geometry) {
  if (geometry->segments.empty()) return 0;
  return geometry->bound.stamp == geometry.stamp() ? geometry->bound.most : std::numeric_limits<AIReal>::infinity();
}

using SegmentSelection = std::vector<int16_t>;  // AIPathSegmentSelection per segment

struct ArtNode {
  int16_t kind = kUnknownArt;
  bool layerGroup = false;
  ArtId parent = kNoArt;
  ArtId first = kNoArt;  // the topmost child
  ArtId last = kNoArt;
  ArtId prev = kNoArt;  // the sibling above
  ArtId next = kNoArt;  // the sibling below
  // Plug-in art: its edit and result groups, outside its child list.
  ArtId edit = kNoArt;
  ArtId result = kNoArt;

  CopyOnWrite<ArtProps> props;
  CopyOnWrite<PathGeometry> geometry;
  CopyOnWrite<SegmentSelection> segmentSelection;
  ArtDictionary dictionary;
  bool hasDictionary = false;

  // Plug-in art waiting for its update message (no part of undo).
  bool markedForUpdate = false;
  // Art with live effects: the detached tree they made, drawn in its place
  // (no part of undo).
  ArtId liveEffectResult = kNoArt;

  // The undo context in which each aspect was last snapshot, and in which the
  // node was made (content changes of new art need no snapshot).
  uint64_t createdEpoch = 0;
  uint64_t propsEpoch = 0;
  uint64_t geometryEpoch = 0;
  uint64_t selectionEpoch = 0;
  uint64_t dictionaryEpoch = 0;
};

inline bool isContainerKind(int16_t kind) { return kind == kGroupArt || kind == kCompoundPathArt; }
inline bool hasPathGeometry(int16_t kind) {
  return kind == kPathArt || kind == kMysteryPathArt || kind == kStyledPathArt;
}
inline bool hasPathStyle(int16_t kind) { return hasPathGeometry(kind) || kind == kCompoundPathArt; }

}  // namespace kxhost::doc
