/*
 * Saves and opens the document for a script and rebuilds the table from art names to handles.
 * Opening replaces the host's document first and fills the table from the new one afterwards; a
 * failed open throws before the table is touched.
 */
#include "DocumentCommands.h"

#include <filesystem>
#include <ostream>
#include <vector>

#include "ScriptError.h"

namespace kxscript {

void saveDocumentFile(kxhost::Host& host, const std::vector<std::string>& w, std::ostream& out) {
  if (w.size() != 2) throw ScriptError("usage: save FILE.svg");
  const std::filesystem::path file = w[1];
  // The comparison is exact, so FILE.SVG is refused.
  if (file.extension() != ".svg")
    throw ScriptError("cannot save '" + w[1] + "': save writes SVG, to a file named FILE.svg");
  // Saving without a document first makes a new one, so there is something to write.
  if (!host.document()) host.newDocument();
  if (const kxhost::SaveAnswer answer = host.saveDocument(file); answer.err)
    throw ScriptError("cannot write '" + w[1] + "': " + answer.reason + " (" + kxhost::codeText(answer.err) + ")");
  out << "saved " << w[1] << "\n";
}

void openDocumentFile(kxhost::Host& host, const std::vector<std::string>& w, std::map<std::string, AIArtHandle>& names,
                      std::ostream& out) {
  if (w.size() != 2) throw ScriptError("usage: open FILE.svg");
  try {
    host.openDocument(w[1]);
  } catch (const kxhost::DocumentFileError& e) {
    throw ScriptError("cannot open '" + w[1] + "': " + e.what());
  }
  nameArt(*host.document(), names);
  out << "opened " << w[1] << "\n";
}

// Each art before its members, the first name given winning, with a stack
// of its own: a deep tree costs no C++ stack.
void nameArt(const kxhost::doc::Document& d, std::map<std::string, AIArtHandle>& names) {
  names.clear();
  for (kxhost::doc::ArtId layer : d.layers()) {
    // The next art of each container open.
    std::vector<kxhost::doc::ArtId> next{d.node(layer).first};
    while (!next.empty()) {
      const kxhost::doc::ArtId id = next.back();
      // The end of a container's list, which is also what an empty container starts with.
      if (id == kxhost::doc::kNoArt) {
        next.pop_back();
        continue;
      }
      const kxhost::doc::ArtNode& n = d.node(id);
      // The stack moves on to the sibling before the members are pushed, so the walk resumes
      // there. For A holding B, followed by C, the order is A, B, C.
      next.back() = n.next;
      if (!n.props->name.empty()) names.emplace(n.props->name, d.handle(id));
      // Plug-in art is entered through its edit art, other art through itself.
      next.push_back(d.node(n.kind == kPluginArt ? n.edit : id).first);
    }
  }
}

}  // namespace kxscript
