// Every code the host or the plug-in defines is printed with its meaning: the
// codes are found in the sources as they are written (a constant made of four
// characters, a row of the plug-in's alert table), so a code added without a
// meaning fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "AIErrors.h"
#include "Host.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> definedCodes() {
  // "AIErr kName = kx_fourcc("ABCD")" and "{kx_fourcc("ABCD"), "message"}".
  const std::regex constant(R"re(AIErr\s+k\w+\s*=\s*kx_fourcc\("(....)"\))re");
  const std::regex tableRow(R"re(\{\s*kx_fourcc\("(....)"\)\s*,)re");
  std::set<std::string> codes;
  for (const char* folder : {"/../src", "/../platform"})
    for (const auto& entry : fs::recursive_directory_iterator(std::string(KX_TESTS_DIR) + folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      // Both forms name kx_fourcc: the few sources that do not are not searched.
      if (source.find("kx_fourcc(\"") == std::string::npos) continue;
      for (const std::regex& form : {constant, tableRow})
        for (std::sregex_iterator it(source.begin(), source.end(), form), end; it != end; ++it)
          codes.insert((*it)[1]);
    }
  return codes;
}

AIErr fourCharacters(const std::string& code) {
  const char text[5] = {code[0], code[1], code[2], code[3], '\0'};
  return kx_fourcc(text);
}

TEST(CodeMeanings, EveryDefinedCodeHasOne) {
  const std::set<std::string> codes = definedCodes();
  // The search finds the codes it must: the host's and the plug-in's.
  for (const char* known : {"PARM", "!Key", "mDis", "!oVf", "SEGM", "NESS", "Cncl"}) EXPECT_TRUE(codes.count(known)) << known;
  for (const std::string& code : codes) {
    const std::string text = kxhost::codeText(fourCharacters(code));
    EXPECT_EQ(text.rfind("'" + code + "' (", 0), 0u) << code << " has no meaning: " << text;
  }
}

// The codes that are numbers: the host's memory error, the platform's other
// one the plug-in's table knows, and the preset store's file error.
TEST(CodeMeanings, NumbersHaveOne) {
  EXPECT_EQ(kxhost::codeText(kOutOfMemoryErr), "-108 (out of memory)");
  EXPECT_EQ(kxhost::codeText(271), "271 (out of memory)");
  EXPECT_EQ(kxhost::codeText(-1), "-1 (preset file error)");
  EXPECT_EQ(kxhost::codeText(12345), "12345");
}

}  // namespace
