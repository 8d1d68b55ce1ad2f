// The document file: SVG that a browser shows, carrying in the host's own
// namespace everything the document holds (layers, the art tree of every
// kind, paths to the bit, styles, colour resources, attributes, tags,
// dictionaries, plug-in objects with their parts and data, live-effect
// instances), so that opening it gives the document back and saving it again
// gives the same bytes. The reader takes the file as untrusted: anything it
// cannot take whole is one error naming the line and what was wrong, and no
// document.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "AIPluginGroup.h"
#include "DocumentRecords.h"
#include "filesave/FileSave.h"
#include "document/Document.h"

namespace kxhost {

// Plug-in classes go into the file by their registered names.
struct PluginClassNames {
  std::function<std::string(AIPluginGroupHandle)> nameOf;
  // Null for a name nothing registered.
  std::function<AIPluginGroupHandle(const std::string&)> classNamed;
  // The names registered, in the order they were, for the refusal of one
  // that is not (none when not given).
  std::function<std::vector<std::string>()> registered{};
};

class DocumentFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The document's records, the file's namespaced part. Throws
// DocumentFileError for a document with a record longer than the reader
// takes (a text past kMaxRecordBytes), as a save refuses it.
std::string documentRecords(const doc::Document& document, const PluginClassNames& classes);
// Throws DocumentFileError; the document made is whole.
std::unique_ptr<doc::Document> readDocumentRecords(std::string_view records, const PluginClassNames& classes);

// Throws DocumentFileError as documentRecords does.
std::string documentFile(const doc::Document& document, const PluginClassNames& classes);
// The file written as it is made, never whole in memory, replacing the file
// whole or not at all (FileSave.h); refused once it passes maxBytes, the
// reader's bound, or once a record passes the reader's bound on a line. The
// rest of options is the caller's: where the journal of a file whose folder
// cannot be written is kept while it is written in place, the durability,
// and the wait, which bounds the lock and the whole of a pipe's or device's
// save.
SaveAnswer saveDocumentFile(const doc::Document& document, const PluginClassNames& classes,
                            const std::filesystem::path& file, uint64_t maxBytes = docfile::kMaxFileBytes,
                            SaveOptions options = {});
// The text of a document file, already in memory.
std::unique_ptr<doc::Document> readDocumentFile(std::string_view file, const PluginClassNames& classes);
// Read from a file at a time: large enough that each is one plain read, small
// beside any file worth streaming.
inline constexpr size_t kDocumentReadBytes = size_t(1) << 20;
// The file read as its records are, readBytes at a time, never whole: what it
// holds is the document's and the line being read. It is opened as its saves
// leave it (openSavedFile, with what saves says of them): after a save in
// progress, a document a killed save changed put back first (where it does
// not read whole), what the user is told of it in notice, whose caller marks
// the journals it says told once it has shown it (noticeShown).
// DocumentFileError with the system's reason when it cannot be read, or when
// it is larger than a document can be.
std::unique_ptr<doc::Document> loadDocumentFile(const std::filesystem::path& file, const PluginClassNames& classes,
                                                size_t readBytes = kDocumentReadBytes, const SaveOptions& saves = {},
                                                FileNotice* notice = nullptr);
// Whether the document file open at fd reads whole, as its saves judge it
// (SaveOptions::readsWhole): it holds its records' end and its drawing to
// the last byte (the svg element's close and its line end), so a file cut
// anywhere, in the drawing too, does not. One that cannot be read is taken
// as whole.
bool documentReadsWhole(int fd);
// Reads the file as loadDocumentFile does with every plug-in class name taken
// as registered: all that can be checked before a plug-in has registered its
// classes. Throws DocumentFileError.
void checkDocumentFile(const std::filesystem::path& file, const SaveOptions& saves = {},
                       FileNotice* notice = nullptr);

}  // namespace kxhost
