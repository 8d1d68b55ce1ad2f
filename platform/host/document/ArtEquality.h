// Whether two values of art content are the same, as the document file would
// write them: reals to the bit, colours by the fields their kind uses, handles
// by identity. The undo log uses it to tell a context whose changes cancel out.
#pragma once
#include "ArtNode.h"

namespace kxhost::doc {

bool samePathStyle(const AIPathStyle& a, const AIPathStyle& b);
bool sameProps(const ArtProps& a, const ArtProps& b);
// The same but for the selected bit of the attributes.
bool samePropsApartFromSelection(const ArtProps& a, const ArtProps& b);
bool sameGeometry(const PathGeometry& a, const PathGeometry& b);
bool sameDictionary(const Dictionary& a, const Dictionary& b);

}  // namespace kxhost::doc
