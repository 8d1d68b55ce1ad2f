/*
 * Fills the function table through which callers create, move, copy, walk and query art. Callers
 * hold opaque handles, while the document works with ArtId values: withArt or withDocument runs a
 * lambda on the document, and d.handle turns an id back into a handle for the answer. A pointer
 * that takes a single result is checked for null before the document is reached. Positions
 * relative to other art go through resolvePrep, and steps through the tree go through relative.
 */
#include "../SuiteSupport.h"
#include "DocumentSuites.h"
#include "document/ArtGeometry.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;
using doc::kNoArt;

// A null prep is no art; anything else must be live art.
[[nodiscard]] AIErr resolvePrep(Document& d, AIArtHandle prep, ArtId* id) {
  *id = kNoArt;
  // Success with kNoArt in *id tells the document that no reference art was given.
  if (!prep) return kNoErr;
  *id = d.resolve(prep);
  // A dead handle also resolves to kNoArt, so only the error code tells it apart from a null prep.
  // Callers must test the result before they use *id.
  return *id == kNoArt ? kInvalidArtErr : kNoErr;
}

// The kinds of art that NewArt agrees to make. Other kinds are refused before prep is resolved, so
// the tree stays as it was.
bool creatable(int16_t type) {
  return type == kGroupArt || type == kPathArt || type == kCompoundPathArt || type == kPluginArt;
}

// Shared body of the five tree steps. The pointer to member picks which link of the node to
// follow: GetArtSibling passes next, GetArtPriorSibling passes prev, and so on.
[[nodiscard]] AIErr relative(const char* call, AIArtHandle art, AIArtHandle* out, ArtId doc::ArtNode::*link) {
  if (!out) return kBadParameterErr;
  *out = nullptr;
  // *out is already null here, so a failed lookup leaves the caller with null and not with an old
  // handle.
  return withArt(call, art, [&](Document& d, ArtId id) {
    const doc::ArtNode& n = d.node(id);
    // Plug-in art shows no children; the top of the tree has no parent.
    if (n.kind == kPluginArt && (link == &doc::ArtNode::first || link == &doc::ArtNode::last)) return kNoErr;
    // A link that leads to no live art gives null together with kNoErr. A loop over siblings
    // therefore ends on a null handle, not on an error.
    ArtId other = n.*link;
    *out = d.isLive(other) ? d.handle(other) : nullptr;
    return kNoErr;
  });
}

}  // namespace

// The lambdas fill the suite's members by position, so their order must follow the declaration of
// AIArtSuite. Neighbours such as the parent, child and sibling entries have the same signature:
// two of them swapped would still compile and answer wrongly.
extern const AIArtSuite kArtSuite = {
    [](int16_t type, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt) {
      if (!newArt) return kBadParameterErr;
      *newArt = nullptr;
      return withDocument("NewArt", [&](Document& d) {
        if (!creatable(type)) return kBadParameterErr;
        // made has no value until d.newArt succeeds, so it may be read only after the error check
        // below.
        ArtId prepId, made;
        if (AIErr err = resolvePrep(d, prep, &prepId)) return err;
        if (AIErr err = d.newArt(type, paintOrder, prepId, &made)) return err;
        *newArt = d.handle(made);
        return kNoErr;
      });
    },
    [](AIArtHandle art) { return withArt("DisposeArt", art, [](Document& d, ArtId id) { return d.disposeArt(id); }); },
    [](AIArtHandle art, int16_t paintOrder, AIArtHandle prep) {
      return withArt("ReorderArt", art, [&](Document& d, ArtId id) {
        ArtId prepId;
        // Resolved before the move, so a dead prep returns an error and leaves the art where it
        // was.
        if (AIErr err = resolvePrep(d, prep, &prepId)) return err;
        return d.reorderArt(id, paintOrder, prepId);
      });
    },
    [](AIArtHandle art, int16_t paintOrder, AIArtHandle prep, AIArtHandle* newArt) {
      if (!newArt) return kBadParameterErr;
      *newArt = nullptr;
      return withArt("DuplicateArt", art, [&](Document& d, ArtId id) {
        ArtId prepId, made;
        // As in NewArt, the reference art is settled before anything is copied, and *newArt stays
        // null if either step fails.
        if (AIErr err = resolvePrep(d, prep, &prepId)) return err;
        if (AIErr err = d.duplicateArt(id, paintOrder, prepId, &made)) return err;
        *newArt = d.handle(made);
        return kNoErr;
      });
    },
    [](AIArtHandle art, AIArtHandle* parent) { return relative("GetArtParent", art, parent, &doc::ArtNode::parent); },
    [](AIArtHandle art, AIArtHandle* child) { return relative("GetArtFirstChild", art, child, &doc::ArtNode::first); },
    [](AIArtHandle art, AIArtHandle* child) { return relative("GetArtLastChild", art, child, &doc::ArtNode::last); },
    [](AIArtHandle art, AIArtHandle* sibling) { return relative("GetArtSibling", art, sibling, &doc::ArtNode::next); },
    [](AIArtHandle art, AIArtHandle* sibling) {
      return relative("GetArtPriorSibling", art, sibling, &doc::ArtNode::prev);
    },
    [](AIArtHandle art, int16_t* type) {
      if (!type) return kBadParameterErr;
      return withArt("GetArtType", art, [&](Document& d, ArtId id) {
        *type = d.node(id).kind;
        return kNoErr;
      });
    },
    [](AIArtHandle art, int32_t whichAttr, int32_t* attr) {
      if (!attr) return kBadParameterErr;
      // Only the bits asked for come back. With attributes 0b0110 and whichAttr 0b0011 the answer
      // is 0b0010.
      return withArt("GetArtUserAttr", art, [&](Document& d, ArtId id) {
        *attr = d.userAttr(id) & whichAttr;
        return kNoErr;
      });
    },
    [](AIArtHandle art, int32_t whichAttr, int32_t attr) {
      return withArt("SetArtUserAttr", art, [&](Document& d, ArtId id) {
        // whichAttr says which bits may change and attr gives their new values. A bit that is to
        // be cleared must be in whichAttr and absent from attr.
        d.setUserAttr(id, whichAttr, attr);
        return kNoErr;
      });
    },
    [](AIArtHandle art, AIRealRect* bounds) {
      if (!bounds) return kBadParameterErr;
      // The same calculation as GetArtTransformBounds, with no matrix and the flags fixed to
      // kVisibleBounds.
      return withArt("GetArtBounds", art, [&](Document& d, ArtId id) {
        *bounds = doc::artBounds(d, id, nullptr, kVisibleBounds).rect();
        return kNoErr;
      });
    },
    [](AIArtHandle art, const AIRealMatrix* matrix, int32_t flags, AIRealRect* bounds) {
      if (!bounds) return kBadParameterErr;
      // matrix is not checked because null is a valid value for artBounds: GetArtBounds passes it
      // too.
      return withArt("GetArtTransformBounds", art, [&](Document& d, ArtId id) {
        *bounds = doc::artBounds(d, id, matrix, flags).rect();
        return kNoErr;
      });
    },
    [](AIArtHandle art, ASBoolean) -> ASBoolean {
      // The answer is a plain boolean with no room for an error code, so this entry does not go
      // through withArt. No host, no document and a handle that does not resolve all give false.
      Host* h = Host::current();
      return h && h->document() && h->document()->resolve(art) != kNoArt;
    },
    [](AIArtHandle art, ASBoolean* isLayerGroup) {
      if (!isLayerGroup) return kBadParameterErr;
      return withArt("IsArtLayerGroup", art, [&](Document& d, ArtId id) {
        *isLayerGroup = d.node(id).layerGroup;
        return kNoErr;
      });
    },
    [](AIArtHandle art, AILayerHandle* layer) {
      if (!layer) return kBadParameterErr;
      // Climbs parent links to the nearest layer group. Art that is itself a layer group answers
      // with itself, and a path inside a group on a layer takes two steps. The loop has no other
      // end, so the chain of parents must reach a layer group. The layer handle is that group's
      // art handle cast to another type, which LayerSuite.cpp casts back.
      return withArt("GetLayerOfArt", art, [&](Document& d, ArtId id) {
        // Parts of plug-in art have the plug-in art as parent: they lie on
        // their owner's layer.
        ArtId top = id;
        while (!d.node(top).layerGroup) top = d.node(top).parent;
        *layer = reinterpret_cast<AILayerHandle>(d.handle(top));
        return kNoErr;
      });
    },
    [](AIArtHandle art, char* name, size_t capacity) {
      // name and capacity go to copyOut unchecked, so the handling of the caller's buffer is
      // decided there.
      return withArt("GetArtName", art,
                     [&](Document& d, ArtId id) { return copyOut(d.node(id).props->name, name, capacity); });
    },
    [](AIArtHandle art, const char* name) {
      if (!name) return kBadParameterErr;
      return withArt("SetArtName", art, [&](Document& d, ArtId id) {
        // Reading uses node().props, but a change has to go through editProps.
        d.editProps(id).name = name;
        return kNoErr;
      });
    },
    [](AIArtHandle art, AIDictionaryRef* dictionary) {
      if (!dictionary) return kBadParameterErr;
      *dictionary = nullptr;
      // withArt serves here only to confirm that the art is live. The ref is made from the art
      // handle, and the dictionary suite resolves that handle again on later calls, so a ref does
      // not vouch for the art staying alive.
      return withArt("GetDictionary", art, [&](Document&, ArtId) {
        *dictionary = host().dictionaries().forArt(art);
        return kNoErr;
      });
    },
    [](AIArtHandle art, ASBoolean* has) {
      if (!has) return kBadParameterErr;
      // An empty dictionary counts as none. Art whose last entry was deleted answers false, even
      // with hasDictionary set.
      return withArt("HasDictionary", art, [&](Document& d, ArtId id) {
        *has = d.node(id).hasDictionary && !d.node(id).dictionary.empty();
        return kNoErr;
      });
    },
};

}  // namespace kxhost
