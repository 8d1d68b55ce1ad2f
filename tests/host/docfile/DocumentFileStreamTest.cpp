// The document file read from the disk a chunk at a time (small chunks, so
// that small files cross them): wherever the records' element, its end or a
// line falls against the chunks, the file gives the document, or the error on
// the line, that the same bytes give in memory; a file past the bound is
// refused by its size, unread, and a line past the longest record as soon as
// it passes it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "docfile/DocumentFile.h"
#include "docfile/DocumentRecords.h"
#include "document/Document.h"
#include "support/TempFolder.h"

namespace {

using kxhost::DocumentFileError;
using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

AIPluginGroupHandle const kStreamedRing = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
const kxhost::PluginClassNames kStreamedClasses = {[](AIPluginGroupHandle) { return std::string("Ring"); },
                                           [](const std::string& name) { return name == "Ring" ? kStreamedRing : nullptr; }};
constexpr size_t kReadChunk = 4096;

// A path, and a plug-in object whose data makes one line longer than a chunk.
std::string fileWithALongLine() {
  Document d;
  ArtId path = kNoArt;
  EXPECT_EQ(d.newArt(kPathArt, kPlaceAboveAll, kNoArt, &path), kNoErr);
  EXPECT_EQ(d.setGeometry(path, {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 5}, {10, 5}, {10, 5}, true}}, false), kNoErr);
  ArtId live = kNoArt;
  EXPECT_EQ(d.newArt(kPluginArt, kPlaceAboveAll, kNoArt, &live), kNoErr);
  std::vector<char> data(kReadChunk / 2 + 1000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7);
  d.editProps(live).plugin = {kStreamedRing, 1, data};
  return kxhost::documentFile(d, kStreamedClasses);
}

// The file with comment lines before its records, so that the first at
// after from lands at offset.
std::string movedToOffset(const std::string& file, std::string_view at, size_t from, size_t offset) {
  const size_t before = file.find("  <metadata>");
  const size_t found = file.find(at, from);
  EXPECT_NE(found, std::string::npos);
  EXPECT_LE(found + 8, offset);
  std::string padding(offset - found, 'x');
  for (size_t at = 80; at < padding.size(); at += 80) padding[at] = '\n';
  padding.replace(0, 4, "<!--");
  padding.replace(padding.size() - 4, 4, "-->\n");
  return file.substr(0, before) + padding + file.substr(before);
}

// What reading gives: the document's records, or the error.
template <typename Read>
std::string readingOutcome(Read read) {
  try {
    return kxhost::documentRecords(*read(), kStreamedClasses);
  } catch (const DocumentFileError& e) {
    return std::string("refused: ") + e.what();
  }
}

std::string replacedLastOf(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.rfind(from);
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

// Where a mark falls against the chunks.
struct Placement {
  const char* name;
  const char* mark;
  bool afterRecords;  // the mark searched for past the records' beginning
  size_t offset;
};

const Placement kPlacements[] = {
    {"ElementAcrossAChunk", kxhost::docfile::kOpenElement, false, kReadChunk - 20},
    {"ElementEndingAChunk", kxhost::docfile::kOpenElement, false, kReadChunk - std::string_view(kxhost::docfile::kOpenElement).size()},
    {"ElementOpeningAChunk", kxhost::docfile::kOpenElement, false, kReadChunk},
    {"EndAcrossAChunk", kxhost::docfile::kCloseElement, true, 3 * kReadChunk - 9},
    {"EndOpeningAChunk", kxhost::docfile::kCloseElement, true, 3 * kReadChunk},
    {"LastLineEndingAChunk", "\n]]>", true, 3 * kReadChunk - 1},
    {"LongLineFromAChunk", "\nplugin ", true, 2 * kReadChunk},
};

// Each spoils the file a way found only at its end or on a line.
struct Spoil {
  const char* name;
  std::string (*spoil)(std::string);
};

const Spoil kSpoils[] = {
    {"None", [](std::string s) { return s; }},
    {"TextAfterTheEnd", [](std::string s) { return replacedLastOf(s, "eof\n]]>", "eof\nx]]>"); }},
    {"LastLineWithoutItsEnd", [](std::string s) { return replacedLastOf(s, "eof\n]]>", "eof]]>"); }},
    {"NoEnd", [](std::string s) { return replacedLastOf(s, "]]></kxhost:", "]]></kxhost-"); }},
    {"NoEndAndAFaultBefore", [](std::string s) { return replacedLastOf(replacedLastOf(s, "]]></kxhost:", "]]></kxhost-"), "\nend\n", "\nend 1\n"); }},
    {"AFaultOnTheLastLine", [](std::string s) { return replacedLastOf(s, "eof\n]]>", "eof 1\n]]>"); }},
    {"EndsTooSoon", [](std::string s) { return replacedLastOf(s, "eof\n]]>", "]]>"); }},
    {"NoElement", [](std::string s) { return replacedLastOf(s, "<kxhost:document", "<kxhost:documents"); }},
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }
void PrintTo(const Spoil& s, std::ostream* os) { *os << s.name; }

class ChunkedFile : public ::testing::TestWithParam<std::tuple<Placement, Spoil>> {};

TEST_P(ChunkedFile, ReadsAsTheSameBytesInMemory) {
  const auto& [placement, spoil] = GetParam();
  static const std::string saved = fileWithALongLine();
  const size_t from = placement.afterRecords ? saved.find(kxhost::docfile::kOpenElement) : 0;
  const std::string text = spoil.spoil(movedToOffset(saved, placement.mark, from, placement.offset));
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "chunked.svg";
  std::ofstream(file, std::ios::binary) << text;

  const std::string inMemory = readingOutcome([&] { return kxhost::readDocumentFile(text, kStreamedClasses); });
  if (std::string_view(spoil.name) == "None") EXPECT_EQ(inMemory, kxhost::documentRecords(*kxhost::readDocumentFile(saved, kStreamedClasses), kStreamedClasses));
  else EXPECT_TRUE(inMemory.starts_with("refused: ")) << inMemory;
  EXPECT_EQ(readingOutcome([&] { return kxhost::loadDocumentFile(file, kStreamedClasses, kReadChunk); }), inMemory);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChunkedFile, ::testing::Combine(::testing::ValuesIn(kPlacements), ::testing::ValuesIn(kSpoils)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A file one byte past the bound is refused by its size, without a byte read:
// a sparse file, made where the file system takes a file that large.
TEST(DocumentFileStream, AFileJustPastTheBoundIsRefusedUnread) {
  const TempFolder folder;
  std::filesystem::path file;
  for (const std::filesystem::path& where : {folder.path(), std::filesystem::path("/dev/shm")}) {
    const std::filesystem::path candidate = where / ("kxtest-past-the-bound-" + std::to_string(::getpid()));
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) continue;
    const bool made = ::ftruncate(fd, off_t(kxhost::docfile::kMaxFileBytes + 1)) == 0;
    ::close(fd);
    if (made) {
      file = candidate;
      break;
    }
    std::filesystem::remove(candidate);
  }
  if (file.empty()) GTEST_SKIP() << "no file system here takes a file of " << kxhost::docfile::kMaxFileBytes + 1 << " bytes";
  const std::string refused = readingOutcome([&] { return kxhost::loadDocumentFile(file, kStreamedClasses); });
  std::filesystem::remove(file);
  EXPECT_EQ(refused, "refused: the file is larger than a document can be");
}

// CR LF line ends read as LF ones, wherever a chunk parts the CR from its
// LF: the element's line end, a record's, the last record's.
TEST(DocumentFileStream, CrLfLineEndsSplitAcrossChunksReadAsLf) {
  static const std::string saved = fileWithALongLine();
  std::string crLf;
  for (char c : saved) crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "crlf.svg";
  std::ofstream(file, std::ios::binary) << crLf;
  const std::string records = kxhost::documentRecords(*kxhost::readDocumentFile(saved, kStreamedClasses), kStreamedClasses);
  EXPECT_EQ(readingOutcome([&] { return kxhost::readDocumentFile(crLf, kStreamedClasses); }), records);
  const size_t element = crLf.find("<kxhost:document");
  for (const size_t cr : {crLf.find('\r', element), crLf.find('\r', crLf.find("kxdocument")), crLf.rfind("\r\n]]>")}) {
    ASSERT_NE(cr, std::string::npos);
    EXPECT_EQ(readingOutcome([&] { return kxhost::loadDocumentFile(file, kStreamedClasses, cr + 1); }), records) << cr;
  }
}

// A line without an end (200 MiB of NULs, a sparse file) is refused once it
// passes the longest record, its bytes past that never read.
TEST(DocumentFileStream, ALineWithoutAnEndIsRefusedAtTheLongestRecord) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "endless.svg";
  std::ofstream(file, std::ios::binary) << "<svg>\n" << kxhost::docfile::kOpenElement << "kxdocument 1\ndocument ";
  std::filesystem::resize_file(file, uint64_t(200) << 20);
  EXPECT_EQ(readingOutcome([&] { return kxhost::loadDocumentFile(file, kStreamedClasses); }),
            "refused: line 4: the line is longer than any record (more than " +
                std::to_string(kxhost::docfile::kMaxRecordBytes) + " bytes)");
}

// The system's reason when the file cannot be read.
TEST(DocumentFileStream, AFileThatCannotBeReadIsRefusedWithTheSystemsReason) {
  const TempFolder folder;
  EXPECT_EQ(readingOutcome([&] { return kxhost::loadDocumentFile(folder.path() / "missing.svg", kStreamedClasses); }),
            "refused: No such file or directory");
  EXPECT_EQ(readingOutcome([&] { return kxhost::loadDocumentFile(folder.path(), kStreamedClasses); }), "refused: Is a directory");
}

}  // namespace
