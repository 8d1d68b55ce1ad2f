// A document file cut short, as a save killed part way or a cut copy leaves
// it: wherever it ends, at any byte and read at any size, opening it refuses it
// with the reader's own words, and never fails any other way; cut anywhere
// past its records' end, it opens whole. Its saves judge it whole only to its
// last byte, so that a journal a killed save left goes back into a file cut
// anywhere, in the drawing too, and into one a put-back killed part way cut.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "docfile/DocumentFile.h"
#include "docfile/DocumentRecords.h"
#include "document/Document.h"
#include "filesave/FileSave.h"
#include "filesave/FileText.h"
#include "filesave/SaveTesting.h"
#include "support/TempFolder.h"

namespace {

using kxhost::DocumentFileError;
using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

const kxhost::PluginClassNames kNoClasses = {[](AIPluginGroupHandle) { return std::string(); },
                                             [](const std::string&) { return AIPluginGroupHandle(nullptr); }};

const std::string kNoDocument =
    std::string("refused: no document in the file (no element of the namespace ") + kxhost::docfile::kNamespace + ")";
const std::string kNoEnd = "refused: the document in the file has no end";

// A small document of lines, one path for each.
void linesDrawnIn(Document& d, int lines) {
  for (int k = 0; k < lines; ++k) {
    ArtId path = kNoArt;
    EXPECT_EQ(d.newArt(kPathArt, kPlaceAboveAll, kNoArt, &path), kNoErr);
    const AIReal y = AIReal(5 * k);
    EXPECT_EQ(d.setGeometry(path, {{{0, y}, {0, y}, {0, y}, true}, {{10, y + 5}, {10, y + 5}, {10, y + 5}, true}}, false),
              kNoErr);
  }
}

// A small saved document: one path.
std::string smallSavedFile() {
  Document d;
  linesDrawnIn(d, 1);
  return kxhost::documentFile(d, kNoClasses);
}

std::string withCrLf(const std::string& file) {
  std::string crLf;
  for (const char c : file) crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crLf;
}

// What opening the file gives: the document's records, the reader's refusal,
// or any other failure, named so that the test says which.
std::string openingOutcome(const std::filesystem::path& file, size_t readBytes, const kxhost::SaveOptions& saves = {},
                           kxhost::FileNotice* notice = nullptr) {
  try {
    return kxhost::documentRecords(*kxhost::loadDocumentFile(file, kNoClasses, readBytes, saves, notice), kNoClasses);
  } catch (const DocumentFileError& e) {
    return std::string("refused: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("failed otherwise: ") + e.what();
  }
}

struct CutLineEnds {
  const char* name;
  std::string (*file)();
};

const CutLineEnds kCutLineEnds[] = {
    {"Lf", smallSavedFile},
    {"CrLf", [] { return withCrLf(smallSavedFile()); }},
};

void PrintTo(const CutLineEnds& c, std::ostream* os) { *os << c.name; }

// Small sizes, which part every line and element from its end, and the
// default one. The whole file is cut at the sizes that make that cheap, the
// largest taking the file in one read as the default does, without the
// default's buffer, which the sanitizers make slow to take for each cut.
const size_t kCutReadSizes[] = {1, 7, 64, kxhost::kDocumentReadBytes};
constexpr size_t kFileInOneRead = 4096;
const size_t kCheapCutReadSizes[] = {7, 64, kFileInOneRead};

class CutDocumentFile : public ::testing::TestWithParam<std::tuple<CutLineEnds, size_t>> {
 protected:
  void SetUp() override {
    const auto& [lineEnds, readBytes] = GetParam();
    whole = lineEnds.file();
    this->readBytes = readBytes;
    const size_t element = whole.find(kxhost::docfile::kNamespace);
    recordsBegin = whole.find('\n', element) + 1;
    recordsEnd = whole.find(kxhost::docfile::kCloseElement) + std::string_view(kxhost::docfile::kCloseElement).size();
    ASSERT_LT(element, recordsBegin);
    ASSERT_LT(recordsBegin, recordsEnd);
    records = kxhost::documentRecords(*kxhost::readDocumentFile(whole, kNoClasses), kNoClasses);
  }

  // What a cut at each byte from..to gives, against what it should: no
  // document before the records' opening line has its end, no end for the
  // document before its records' element closes, the whole document after;
  // and its saves judge it whole only at its last byte.
  void expectEachCut(size_t from, size_t to) {
    const std::filesystem::path file = folder.path() / "cut.svg";
    std::ofstream(file, std::ios::binary) << whole.substr(0, to);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (size_t cut = to + 1; cut-- > from;) {
      std::filesystem::resize_file(file, cut);
      const std::string expected = cut < recordsBegin ? kNoDocument : cut < recordsEnd ? kNoEnd : records;
      EXPECT_EQ(openingOutcome(file, readBytes), expected) << "cut at byte " << cut << " of " << whole.size();
      EXPECT_EQ(kxhost::documentReadsWhole(fd), cut == whole.size()) << "cut at byte " << cut;
    }
    ::close(fd);
  }

  TempFolder folder;
  std::string whole;
  std::string records;
  size_t readBytes = 0;
  size_t recordsBegin = 0;
  size_t recordsEnd = 0;
};

class CutAtTheRecordsBeginning : public CutDocumentFile {};

TEST_P(CutAtTheRecordsBeginning, IsRefusedAtEachByteOfTheOpeningLineAndAroundIt) {
  const size_t lineStart = whole.rfind('\n', recordsBegin - 2) + 1;
  expectEachCut(lineStart - 16, recordsBegin + 64);
}

class CutAnywhere : public CutDocumentFile {};

TEST_P(CutAnywhere, IsRefusedUntilTheRecordsEndAndOpensPastThemAndReadsWholeOnlyAtItsEnd) {
  ASSERT_LT(whole.size(), kFileInOneRead);
  expectEachCut(0, whole.size());
}

std::string cutCaseName(const ::testing::TestParamInfo<std::tuple<CutLineEnds, size_t>>& info) {
  return std::string(std::get<0>(info.param).name) + "_ReadBy" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Cases, CutAtTheRecordsBeginning,
                         ::testing::Combine(::testing::ValuesIn(kCutLineEnds), ::testing::ValuesIn(kCutReadSizes)),
                         cutCaseName);
INSTANTIATE_TEST_SUITE_P(Cases, CutAnywhere,
                         ::testing::Combine(::testing::ValuesIn(kCutLineEnds), ::testing::ValuesIn(kCheapCutReadSizes)),
                         cutCaseName);

// A file of more than one of the reads its saves judge it by, the records'
// end laid across the boundary between two of them at each of its bytes:
// the file reads whole wherever it falls.
TEST(LargeDocumentFile, ReadsWholeWhereItsRecordsEndStraddlesTwoReads) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "large.svg";
  const std::string_view close = kxhost::docfile::kCloseElement;
  constexpr size_t kRead = size_t(1) << 16;
  for (size_t before = 1; before < close.size(); ++before) {
    std::ofstream(file, std::ios::binary) << std::string(kRead - before, 'x') << close << "\n  </metadata>\n</svg>\n";
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(kxhost::documentReadsWhole(fd)) << before << " bytes of the records' end before the second read";
    EXPECT_EQ(kxhost::fileHolds(fd, close, false), true) << before;
    ::close(fd);
  }
}

// The extended attributes of a file, by name.
std::vector<std::pair<std::string, std::string>> attributesOf(const std::filesystem::path& file) {
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string names(4096, '\0');
  const ssize_t listed = ::listxattr(file.c_str(), names.data(), names.size());
  for (size_t at = 0; listed > 0 && at < size_t(listed); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(4096, '\0');
    const ssize_t got = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
    if (got >= 0) attributes.emplace_back(name, value.substr(0, size_t(got)));
  }
  return attributes;
}

// What a killed save left is cut as a save or a put-back killed at the
// byte leaves it: the new document's first bytes, or the earlier one's.
enum class Cut { newDocument, putBack };

struct CutAfterAKill {
  const char* name;
  bool sign;
  Cut cut;
};

void PrintTo(const CutAfterAKill& c, std::ostream* os) { *os << c.name; }

class CutAfterAKilledSave : public ::testing::TestWithParam<CutAfterAKill> {
 protected:
  void TearDown() override { kxhost::fileSystemWithout = {}; }
};

// doc.svg, of two links, holding a document, saved in place with another
// and killed once it cut the file: the journal it left, and the sign where
// the file keeps one, are laid back before each cut, as the save left them.
// Cut at any byte short of the last, the file never reads whole, and the
// next open puts the earlier document back and says so; at the last byte,
// the sign alone sends it back, and without one the file that reads whole
// is kept and the journal said.
TEST_P(CutAfterAKilledSave, PutsTheEarlierDocumentBackAtEveryByteShortOfTheLast) {
  const CutAfterAKill& c = GetParam();
  if (!c.sign) kxhost::fileSystemWithout = {.attributesRead = true, .attributesSet = true};
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "doc.svg";
  const std::string earlier = smallSavedFile();
  Document later;
  linesDrawnIn(later, 2);
  const std::string written = kxhost::documentFile(later, kNoClasses);
  std::ofstream(file, std::ios::binary) << earlier;
  std::filesystem::create_hard_link(file, folder.path() / "link.svg");
  const filesavetesting::Ending killed = filesavetesting::inChild(
      [&] {
        kxhost::saveStepReached = [](kxhost::SaveStep step) {
          if (step == kxhost::SaveStep::fileEmptied) std::raise(SIGKILL);
        };
        return kxhost::saveDocumentFile(later, kNoClasses, file, kxhost::docfile::kMaxFileBytes,
                                        {.durability = kxhost::Durability::unflushed});
      },
      {});
  ASSERT_EQ(killed.signal, SIGKILL);
  const std::vector<std::string> left = filesavetesting::othersIn(folder.path(), {"doc.svg", "link.svg"});
  ASSERT_EQ(left.size(), 1u);
  const std::filesystem::path journal = folder.path() / left[0];
  const std::string journalBytes = filesavetesting::contents(journal);
  const auto signs = attributesOf(file);
  ASSERT_EQ(signs.empty(), !c.sign);

  const std::string& cutFrom = c.cut == Cut::newDocument ? written : earlier;
  const std::string earlierRecords =
      kxhost::documentRecords(*kxhost::readDocumentFile(earlier, kNoClasses), kNoClasses);
  const std::string putBack = "A save of '" + file.string() + "' did not finish: the file is put back as it was before it.";
  const kxhost::SaveOptions saves{.durability = kxhost::Durability::unflushed};
  for (size_t cut = 0; cut <= cutFrom.size(); ++cut) {
    std::ofstream(file, std::ios::binary) << cutFrom.substr(0, cut);
    for (const auto& [name, value] : signs)
      ASSERT_EQ(::setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0), 0);
    if (!std::filesystem::exists(journal)) {
      std::ofstream(journal, std::ios::binary) << journalBytes;
      std::filesystem::permissions(journal, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    const bool last = cut == cutFrom.size();
    {
      const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      EXPECT_EQ(kxhost::documentReadsWhole(fd), last) << "cut at byte " << cut;
      ::close(fd);
    }
    const bool back = !last || c.sign;
    kxhost::FileNotice notice;
    const std::string records = openingOutcome(file, kFileInOneRead, saves, &notice);
    EXPECT_EQ(records, back ? earlierRecords : kxhost::documentRecords(*kxhost::readDocumentFile(cutFrom, kNoClasses),
                                                                       kNoClasses))
        << "cut at byte " << cut << " of " << cutFrom.size();
    if (back) {
      EXPECT_EQ(notice.text, putBack) << "cut at byte " << cut;
      EXPECT_EQ(filesavetesting::contents(file), earlier) << "cut at byte " << cut;
      EXPECT_FALSE(std::filesystem::exists(journal)) << "cut at byte " << cut;
    } else {
      EXPECT_TRUE(notice.text.starts_with("This user's journal '")) << notice.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CutAfterAKilledSave,
                         ::testing::Values(CutAfterAKill{"Signed_NewDocumentCut", true, Cut::newDocument},
                                           CutAfterAKill{"Signed_PutBackCut", true, Cut::putBack},
                                           CutAfterAKill{"Unsigned_NewDocumentCut", false, Cut::newDocument},
                                           CutAfterAKill{"Unsigned_PutBackCut", false, Cut::putBack}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
