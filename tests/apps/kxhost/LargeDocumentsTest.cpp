// The largest documents the panels make at ordinary values save and open
// again: one star tiled 1,000 × 1,000 by Live Tiling at its panel's maximum
// (a file of about 2.4 GB), and Live Explosion with its Default Settings on a
// path of 32,767 anchors (about 1.2 GB). Each is saved, opened and saved again
// to the same bytes, in the test's home, removed after. Minutes, and they write
// gigabytes: registered in the plain build alone, labelled slow, left out of
// scripts/test.sh and skipped when the disk has too little room. Run them with
//   ctest --test-dir build -L slow
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ExampleScriptTest.h"
#include "LargeDocumentScripts.h"

void PrintTo(const LargeDocumentScript& document, std::ostream* os) { *os << document.name; }

namespace {

namespace fs = std::filesystem;

// Three files of the largest document, with room to spare.
constexpr uintmax_t kRoomNeeded = uintmax_t(8) << 30;

// Whether the two files hold the same bytes, read a chunk at a time.
bool sameBytes(const fs::path& a, const fs::path& b) {
  if (fs::file_size(a) != fs::file_size(b)) return false;
  std::ifstream in[2] = {std::ifstream(a, std::ios::binary), std::ifstream(b, std::ios::binary)};
  std::vector<char> chunk[2] = {std::vector<char>(size_t(1) << 20), std::vector<char>(size_t(1) << 20)};
  for (;;) {
    for (int k = 0; k < 2; ++k) in[k].read(chunk[k].data(), std::streamsize(chunk[k].size()));
    if (in[0].gcount() != in[1].gcount()) return false;
    if (in[0].gcount() == 0) return true;
    if (!std::equal(chunk[0].begin(), chunk[0].begin() + in[0].gcount(), chunk[1].begin())) return false;
  }
}

class LargeDocuments : public StartedExampleScript, public ::testing::WithParamInterface<LargeDocumentScript> {
 protected:
  bool script(const std::string& text) {
    std::istringstream in(text);
    output.str("");
    return kxscript::ScriptRunner(plugin.host, output, output).run(in);
  }
  std::ostringstream output;
};

TEST_P(LargeDocuments, SaveOpenAndSaveAgainToTheSameBytes) {
  const uintmax_t room = fs::space(plugin.home.path()).available;
  if (room < kRoomNeeded)
    GTEST_SKIP() << "the disk has " << (room >> 20) << " MiB free; these documents need " << (kRoomNeeded >> 20);
  ASSERT_TRUE(script(GetParam().lines)) << output.str();
  ASSERT_TRUE(script("save large.svg\nopen large.svg\nsave again.svg\n")) << output.str();
  EXPECT_EQ(output.str(), "saved large.svg\nopened large.svg\nsaved again.svg\n");
  const fs::path large = plugin.home.path() / "large.svg";
  EXPECT_GT(fs::file_size(large), uintmax_t(1) << 30) << "larger than a file the reader once held whole";
  EXPECT_TRUE(sameBytes(large, plugin.home.path() / "again.svg"));
}

INSTANTIATE_TEST_SUITE_P(Panels, LargeDocuments, ::testing::ValuesIn(kLargeDocumentScripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
