/*
 * Checks the kind of art, then the count, then the values, and edits the properties last, so a
 * refusal leaves them untouched.
 */
#include "WidthProfile.h"

#include <algorithm>
#include <utility>

#include "AIArt.h"
#include "Finite.h"

namespace kxhost::doc {

AIErr setWidthProfile(Document& doc, ArtId path, std::vector<AIReal> widths) {
  const ArtNode& n = doc.node(path);
  if (!hasPathGeometry(n.kind)) return kWrongArtTypeErr;
  if (!widths.empty() && widths.size() != n.geometry->segments.size()) return kBadParameterErr;
  // NaN < 0 is false, so the sign test alone would let NaN through.
  if (!finite(widths) || std::any_of(widths.begin(), widths.end(), [](AIReal w) { return w < 0; }))
    return kBadParameterErr;
  doc.editProps(path).widthProfile = std::move(widths);
  return kNoErr;
}

}  // namespace kxhost::doc
