/*
 * Expands one piece of art by its kind and the flags, handing text and symbols to their own
 * converters and rebuilding plug-in art as a group.
 */
#include "Expand.h"

#include "AIExpand.h"
#include "Outlines.h"
#include "Symbols.h"

namespace kxhost::doc {

AIErr expandArt(Document& doc, ArtId id, int32_t flags) {
  int16_t kind = doc.node(id).kind;
  if (kind == kTextFrameArt && (flags & kExpandText)) {
    ArtId outlines;
    return convertToOutlines(doc, id, &outlines);
  }
  if (kind == kSymbolArt && (flags & kExpandSymbolInstances)) return expandSymbolInstance(doc, id);
  // A kind whose flag is not set also ends here, unchanged and without error.
  if (kind != kPluginArt || !(flags & kExpandPluginArt)) return kNoErr;
  ArtId group;
  if (AIErr err = doc.newArt(kGroupArt, kPlaceAbove, id, &group)) return err;
  for (ArtId c = doc.node(doc.node(id).result).first; c != kNoArt; c = doc.node(c).next) {
    ArtId copy;
    if (AIErr err = doc.duplicateArt(c, kPlaceInsideOnBottom, group, &copy)) return err;
  }
  // Disposed last, since the copies are read from its result art.
  return doc.disposeArt(id);
}

}  // namespace kxhost::doc
