/*
 * Fills the table for listing, inserting, deleting and changing layers. A layer is an art node
 * marked layerGroup, and its handle is that node's art handle cast to another type. withLayer
 * casts it back, checks it and passes the id on, and layerHandle does the reverse for answers.
 * Visibility and editability are stored the other way round, as hidden and locked attribute bits.
 */
#include "../SuiteSupport.h"
#include "DocumentSuites.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;
using doc::kNoArt;

AILayerHandle layerHandle(const Document& d, ArtId group) { return reinterpret_cast<AILayerHandle>(d.handle(group)); }

template <typename F>
[[nodiscard]] AIErr withLayer(const char* call, AILayerHandle layer, F&& f) {
  return withDocument(call, [&](Document& d) -> AIErr {
    ArtId id = d.resolve(reinterpret_cast<AIArtHandle>(layer));
    // Any art handle could arrive here after a cast, so resolving is not enough: the node must
    // also be a layer group.
    if (id == kNoArt || !d.node(id).layerGroup) return kBadParameterErr;
    return f(d, id);
  });
}

// The attribute serves as the mask, so the layer's other attribute bits stay as they are. The
// value is the bit itself to set it and 0 to clear it.
[[nodiscard]] AIErr setFlag(const char* call, AILayerHandle layer, int32_t attribute, bool set) {
  return withLayer(call, layer, [&](Document& d, ArtId id) {
    d.setUserAttr(id, attribute, set ? attribute : 0);
    return kNoErr;
  });
}

// Answers true when the bit is not set, the opposite of what setFlag takes. A layer without
// kArtHidden is visible.
[[nodiscard]] AIErr getFlag(const char* call, AILayerHandle layer, int32_t attribute, ASBoolean* clear) {
  if (!clear) return kBadParameterErr;
  return withLayer(call, layer, [&](Document& d, ArtId id) {
    *clear = !(d.node(id).props->attributes & attribute);
    return kNoErr;
  });
}

}  // namespace

extern const AILayerSuite kLayerSuite = {
    [](int32_t* count) {
      if (!count) return kBadParameterErr;
      return withDocument("CountLayers", [&](Document& d) {
        *count = static_cast<int32_t>(d.layers().size());
        return kNoErr;
      });
    },
    [](int32_t n, AILayerHandle* layer) {
      if (!layer) return kBadParameterErr;
      return withDocument("GetNthLayer", [&](Document& d) {
        std::vector<ArtId> layers = d.layers();
        // n counts from 0, so three layers allow 0 to 2. It is tested for a negative value before
        // the cast to size_t, which would make it huge.
        if (n < 0 || size_t(n) >= layers.size()) return kBadParameterErr;
        *layer = layerHandle(d, layers[n]);
        return kNoErr;
      });
    },
    [](AILayerHandle* layer) {
      if (!layer) return kBadParameterErr;
      return withDocument("GetCurrentLayer", [&](Document& d) {
        *layer = layerHandle(d, d.currentLayer());
        return kNoErr;
      });
    },
    [](AILayerHandle layer) {
      return withLayer("SetCurrentLayer", layer, [](Document& d, ArtId id) { return d.setCurrentLayer(id); });
    },
    [](AILayerHandle base, int16_t paintOrder, AILayerHandle* layer) {
      if (!layer) return kBadParameterErr;
      return withDocument("InsertLayer", [&](Document& d) {
        // A null base stays kNoArt and is passed on as no base. A handle that does not resolve is
        // refused, so that it is not taken for a null one.
        ArtId baseId = kNoArt;
        if (base) {
          baseId = d.resolve(reinterpret_cast<AIArtHandle>(base));
          if (baseId == kNoArt) return kBadParameterErr;
        }
        ArtId made;
        // made is set only on success, and *layer is left alone on failure.
        if (AIErr err = d.insertLayer(baseId, paintOrder, &made)) return err;
        *layer = layerHandle(d, made);
        return kNoErr;
      });
    },
    [](AILayerHandle layer) {
      return withLayer("DeleteLayer", layer, [](Document& d, ArtId id) { return d.deleteLayer(id); });
    },
    [](AILayerHandle layer, char* title, size_t capacity) {
      return withLayer("GetLayerTitle", layer,
                       [&](Document& d, ArtId id) { return copyOut(d.node(id).props->name, title, capacity); });
    },
    [](AILayerHandle layer, const char* title) {
      if (!title) return kBadParameterErr;
      return withLayer("SetLayerTitle", layer, [&](Document& d, ArtId id) {
        // The title is the name in the group's properties, so GetArtName on the layer's group
        // reads the same text.
        d.editProps(id).name = title;
        return kNoErr;
      });
    },
    [](AILayerHandle layer, ASBoolean* visible) { return getFlag("GetLayerVisible", layer, kArtHidden, visible); },
    [](AILayerHandle layer, ASBoolean visible) { return setFlag("SetLayerVisible", layer, kArtHidden, !visible); },
    [](AILayerHandle layer, ASBoolean* editable) { return getFlag("GetLayerEditable", layer, kArtLocked, editable); },
    [](AILayerHandle layer, ASBoolean editable) { return setFlag("SetLayerEditable", layer, kArtLocked, !editable); },
    [](AILayerHandle layer, AIArtHandle* group) {
      if (!group) return kBadParameterErr;
      // Gives back the same node under its art type, so that the art suite can walk the layer's
      // contents.
      return withLayer("GetLayerGroup", layer, [&](Document& d, ArtId id) {
        *group = d.handle(id);
        return kNoErr;
      });
    },
};

}  // namespace kxhost
