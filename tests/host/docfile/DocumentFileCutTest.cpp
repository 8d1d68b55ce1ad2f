// A document file cut short, as a save killed part way or a cut copy leaves
// it: wherever it ends, at any byte and read at any size, opening it refuses it
// with the reader's own words, and never fails any other way; cut anywhere
// past its records' end, it opens whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "docfile/DocumentFile.h"
#include "docfile/DocumentRecords.h"
#include "document/Document.h"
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

// A small saved document: one path.
std::string smallSavedFile() {
  Document d;
  ArtId path = kNoArt;
  EXPECT_EQ(d.newArt(kPathArt, kPlaceAboveAll, kNoArt, &path), kNoErr);
  EXPECT_EQ(d.setGeometry(path, {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 5}, {10, 5}, {10, 5}, true}}, false), kNoErr);
  return kxhost::documentFile(d, kNoClasses);
}

std::string withCrLf(const std::string& file) {
  std::string crLf;
  for (const char c : file) crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crLf;
}

// What opening the file gives: the document's records, the reader's refusal,
// or any other failure, named so that the test says which.
std::string openingOutcome(const std::filesystem::path& file, size_t readBytes) {
  try {
    return kxhost::documentRecords(*kxhost::loadDocumentFile(file, kNoClasses, readBytes), kNoClasses);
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
  // and its saves judge it whole just where it opens whole.
  void expectEachCut(size_t from, size_t to) {
    const std::filesystem::path file = folder.path() / "cut.svg";
    std::ofstream(file, std::ios::binary) << whole.substr(0, to);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (size_t cut = to + 1; cut-- > from;) {
      std::filesystem::resize_file(file, cut);
      const std::string expected = cut < recordsBegin ? kNoDocument : cut < recordsEnd ? kNoEnd : records;
      EXPECT_EQ(openingOutcome(file, readBytes), expected) << "cut at byte " << cut << " of " << whole.size();
      EXPECT_EQ(kxhost::documentReadsWhole(fd), cut >= recordsEnd) << "cut at byte " << cut;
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

TEST_P(CutAnywhere, IsRefusedUntilTheRecordsEndAndOpensPastThem) {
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

}  // namespace
