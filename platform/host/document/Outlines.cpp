#include "Outlines.h"

#include "Finite.h"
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
    doc.setGeometry(path,
                    {corner(props->matrix, b.left, b.bottom), corner(props->matrix, b.right, b.bottom),
                     corner(props->matrix, b.right, b.top), corner(props->matrix, b.left, b.top)},
                    true);
    if (props->attributes & kArtSelected) doc.setUserAttr(path, kArtSelected, kArtSelected);
  }
  return doc.disposeArt(text);
}

// Whether every character box of every text frame at or inside id lies
// within the largest real once placed.
bool outlinesFinite(const Document& doc, ArtId id) {
  const ArtNode& n = doc.node(id);
  if (n.kind == kTextFrameArt) {
    const AIRealMatrix& m = n.props->matrix;
    for (const Box& b : characterBoxes(n.props->text, n.props->fontSize))
      for (const AIPathSegment& s :
           {corner(m, b.left, b.bottom), corner(m, b.right, b.bottom), corner(m, b.right, b.top), corner(m, b.left, b.top)})
        if (!finite(s)) return false;
    return true;
  }
  if (!isContainerKind(n.kind)) return true;
  for (ArtId c = n.first; c != kNoArt; c = doc.node(c).next)
    if (!outlinesFinite(doc, c)) return false;
  return true;
}

AIErr convertWithin(Document& doc, ArtId id, ArtId* replacement) {
  *replacement = id;
  int16_t kind = doc.node(id).kind;
  if (kind == kTextFrameArt) return outline(doc, id, replacement);
  if (!isContainerKind(kind)) return kNoErr;
  for (ArtId c = doc.node(id).first; c != kNoArt;) {
    ArtId next = doc.node(c).next;
    ArtId ignored;
    if (AIErr err = convertWithin(doc, c, &ignored)) return err;
    c = next;
  }
  return kNoErr;
}

}  // namespace

AIErr convertToOutlines(Document& doc, ArtId id, ArtId* replacement) {
  *replacement = id;
  // Outlines that would lie past the largest real are refused before anything is made.
  if (!outlinesFinite(doc, id)) return kBadParameterErr;
  return convertWithin(doc, id, replacement);
}

}  // namespace kxhost::doc
