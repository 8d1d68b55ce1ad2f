#include "DocumentCommands.h"

#include <filesystem>
#include <ostream>

#include "FileText.h"
#include "ScriptError.h"

namespace kxscript {

void saveDocumentFile(kxhost::Host& host, const std::vector<std::string>& w, std::ostream& out) {
  if (w.size() != 2) throw ScriptError("usage: save FILE.svg");
  const std::filesystem::path file = w[1];
  if (file.extension() != ".svg")
    throw ScriptError("cannot save '" + w[1] + "': save writes SVG, to a file named FILE.svg");
  try {
    kxhost::checkWritable(file);
  } catch (const kxhost::FileWriteError& e) {
    throw ScriptError("cannot write '" + w[1] + "': " + e.what());
  }
  if (!host.document()) host.newDocument();
  if (host.saveDocument(file)) throw ScriptError("cannot write '" + w[1] + "'");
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

namespace {

void nameTree(const kxhost::doc::Document& d, kxhost::doc::ArtId container, std::map<std::string, AIArtHandle>& names) {
  for (kxhost::doc::ArtId id = d.node(container).first; id != kxhost::doc::kNoArt; id = d.node(id).next) {
    const kxhost::doc::ArtNode& n = d.node(id);
    if (!n.props->name.empty()) names.emplace(n.props->name, d.handle(id));
    nameTree(d, n.kind == kPluginArt ? n.edit : id, names);
  }
}

}  // namespace

void nameArt(const kxhost::doc::Document& d, std::map<std::string, AIArtHandle>& names) {
  names.clear();
  for (kxhost::doc::ArtId layer : d.layers()) nameTree(d, layer, names);
}

}  // namespace kxscript
