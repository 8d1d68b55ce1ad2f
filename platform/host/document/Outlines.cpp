/*
 * Turns text frames into groups of closed four-cornered paths, one for each character box the
 * layout gives. A read-only walk first checks that the placed corners are finite; only then does a
 * second pass build the groups and dispose of the text. Both passes place corners through the same
 * helper, so what was checked is what gets made.
 */
#include "Outlines.h"

#include "ArtWalk.h"
#include "Finite.h"
#include "Matrix.h"
#include "TextLayout.h"

namespace kxhost::doc {
namespace {

AIPathSegment corner(const AIRealMatrix& m, double x, double y) {
  // Both handles sit on the anchor, which makes the edges straight.
  AIRealPoint p = apply(m, {AIReal(x), AIReal(y)});
  return {p, p, p, true};
}

[[nodiscard]] AIErr outline(Document& doc, ArtId text, ArtId* group) {
  if (AIErr err = doc.newArt(kGroupArt, kPlaceAbove, text, group)) return err;
  // Held as its own copy, so the loop needs no reference into the document while it adds art.
  const CopyOnWrite<ArtProps> props = doc.node(text).props;
  for (const Box& b : characterBoxes(props->text, props->fontSize)) {
    ArtId path;
    if (AIErr err = doc.newArt(kPathArt, kPlaceInsideOnBottom, *group, &path)) return err;
    ArtProps& p = doc.editProps(path);
    p.style = props->style;
    p.attributes = props->attributes & ~(kArtIsClipMask | kArtSelected);
    // A box from 0 to 6 across and -2 to 8 up, moved by (10, 20), gives (10, 18), (16, 18), (16,
    // 28), (10, 28).
    if (AIErr err = doc.setGeometry(path,
                                    {corner(props->matrix, b.left, b.bottom), corner(props->matrix, b.right, b.bottom),
                                     corner(props->matrix, b.right, b.top), corner(props->matrix, b.left, b.top)},
                                    true))
      return err;
    // Selected only once the segments exist, because selecting a path marks its segments too; a
    // locked or hidden path stays unselected.
    if (props->attributes & kArtSelected) doc.setUserAttr(path, kArtSelected, kArtSelected);
  }
  return doc.disposeArt(text);
}

// Whether every character box of every text frame at or inside id lies
// within the largest real once placed.
bool outlinesFinite(const Document& doc, ArtId id) {
  return walkArt(doc, id, [&](ArtId at) {
    const ArtNode& n = doc.node(at);
    if (n.kind != kTextFrameArt) return isContainerKind(n.kind) ? WalkOn::into : WalkOn::past;
    const AIRealMatrix& m = n.props->matrix;
    for (const Box& b : characterBoxes(n.props->text, n.props->fontSize))
      for (const AIPathSegment& s :
           {corner(m, b.left, b.bottom), corner(m, b.right, b.bottom), corner(m, b.right, b.top), corner(m, b.left, b.top)})
        if (!finite(s)) return WalkOn::stop;
    return WalkOn::past;
  });
}

// Outlines every text frame in the groups at and below id.
AIErr convertWithin(Document& doc, ArtId id) {
  AIErr err = kNoErr;
  walkArt(doc, id, [&](ArtId at) {
    const int16_t kind = doc.node(at).kind;
    if (isContainerKind(kind)) return WalkOn::into;
    if (kind != kTextFrameArt) return WalkOn::past;
    ArtId ignored;
    err = outline(doc, at, &ignored);
    return err ? WalkOn::stop : WalkOn::past;
  });
  return err;
}

}  // namespace

AIErr convertToOutlines(Document& doc, ArtId id, ArtId* replacement) {
  *replacement = id;
  // Outlines that would lie past the largest real are refused before anything is made.
  if (!outlinesFinite(doc, id)) return kBadParameterErr;
  // Only a text frame is itself replaced; a container stays, so replacement keeps its id.
  if (doc.node(id).kind == kTextFrameArt) return outline(doc, id, replacement);
  return convertWithin(doc, id);
}

}  // namespace kxhost::doc
