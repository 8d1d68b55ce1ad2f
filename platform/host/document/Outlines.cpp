#include "Outlines.h"

#include "Matrix.h"
#include "TextLayout.h"

namespace kxhost::doc {
namespace {

AIPathSegment corner(const AIRealMatrix& m, double x, double y) {
  AIRealPoint p = apply(m, {AIReal(x), AIReal(y)});
  return {p, p, p, true};
}

[[nodiscard]] AIErr outline(Document& doc, ArtId text, ArtId* group) {
  if (AIErr err = doc.newArt(kGroupArt, kPlaceAbove, text, group)) return err;
  const CopyOnWrite<ArtProps> props = doc.node(text).props;
  for (const Box& b : characterBoxes(props->text, props->fontSize)) {
    ArtId path;
    if (AIErr err = doc.newArt(kPathArt, kPlaceInsideOnBottom, *group, &path)) return err;
    ArtProps& p = doc.editProps(path);
    p.style = props->style;
    p.attributes = props->attributes & ~(kArtIsClipMask | kArtSelected);
    PathGeometry& g = doc.editGeometry(path);
    g.segments = {corner(props->matrix, b.left, b.bottom), corner(props->matrix, b.right, b.bottom),
                  corner(props->matrix, b.right, b.top), corner(props->matrix, b.left, b.top)};
    g.closed = true;
    doc.resizeSegmentSelection(path);
    if (props->attributes & kArtSelected) doc.setUserAttr(path, kArtSelected, kArtSelected);
  }
  return doc.disposeArt(text);
}

}  // namespace

AIErr convertToOutlines(Document& doc, ArtId id, ArtId* replacement) {
  *replacement = id;
  int16_t kind = doc.node(id).kind;
  if (kind == kTextFrameArt) return outline(doc, id, replacement);
  if (!isContainerKind(kind)) return kNoErr;
  for (ArtId c = doc.node(id).first; c != kNoArt;) {
    ArtId next = doc.node(c).next;
    ArtId ignored;
    if (AIErr err = convertToOutlines(doc, c, &ignored)) return err;
    c = next;
  }
  return kNoErr;
}

}  // namespace kxhost::doc
