// The tests that check what reaches the disk save with flushes: neither they
// nor a test header they include, however deep, makes a host that saves
// without them. The plug-in linked into a test follows its host's option for
// its preset files' rewrites.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kDurabilityTests[] = {"host/filesave/FileSaveTest.cpp", "host/filesave/FileSaveJournalTest.cpp",
                                        "apps/kxhost/SaveFailuresTest.cpp"};
// What asks a host, in the tests or kxhost, to save without flushes.
const char* const kUnflushedMarks[] = {"testHostOptions", "Durability::unflushed", "--no-flush"};

// The source and the headers of the tests it includes, found as the tests'
// include path finds them: beside the including file, then from tests/.
std::vector<fs::path> withTestHeaders(const fs::path& source) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<fs::path> files{fs::canonical(source)};
  for (size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(files[i]);
    for (std::string line; std::getline(in, line);) {
      std::smatch named;
      if (!std::regex_search(line, named, include)) continue;
      for (const fs::path& folder : {files[i].parent_path(), fs::path(KX_TESTS_DIR), fs::path(KX_TESTS_DIR) / "apps"}) {
        const fs::path header = folder / named[1].str();
        if (!fs::is_regular_file(header)) continue;
        if (std::find(files.begin(), files.end(), fs::canonical(header)) == files.end())
          files.push_back(fs::canonical(header));
        break;
      }
    }
  }
  return files;
}

// The first file that asks for saves without flushes, with the mark; empty when none does.
std::string firstUnflushed(const fs::path& source) {
  for (const fs::path& file : withTestHeaders(source)) {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const char* mark : kUnflushedMarks)
      if (text.find(mark) != std::string::npos) return file.string() + ": " + mark;
  }
  return {};
}

TEST(FlushedSaves, NoDurabilityTestSavesWithoutFlushes) {
  for (const char* test : kDurabilityTests) {
    ASSERT_TRUE(fs::is_regular_file(fs::path(KX_TESTS_DIR) / test)) << test;
    EXPECT_EQ(firstUnflushed(fs::path(KX_TESTS_DIR) / test), "") << test;
  }
}

// The scan finds the option through the headers a test includes.
TEST(FlushedSaves, TheScanFindsTheOptionInAnIncludedHeader) {
  EXPECT_NE(firstUnflushed(fs::path(KX_TESTS_DIR) / "apps/kxhost/ResultCommandTest.cpp"), "");
  EXPECT_NE(firstUnflushed(fs::path(KX_TESTS_DIR) / "apps/kxhost/UndoScriptTest.cpp"), "");
}

}  // namespace
