// Saving and opening the document file (see docfile/DocumentFile.h).
#pragma once
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "Host.h"

namespace kxscript {

// save FILE: the document as SVG carrying everything it holds.
void saveDocumentFile(kxhost::Host& host, const std::vector<std::string>& w, std::ostream& out);
// open FILE: the file's document in place of the open one; names gets the
// named art of the new document (see nameArt).
void openDocumentFile(kxhost::Host& host, const std::vector<std::string>& w, std::map<std::string, AIArtHandle>& names,
                      std::ostream& out);

// The art of the document by the names it carries, live objects' source art
// included (the first of a name from the top down).
void nameArt(const kxhost::doc::Document& d, std::map<std::string, AIArtHandle>& names);

}  // namespace kxscript
