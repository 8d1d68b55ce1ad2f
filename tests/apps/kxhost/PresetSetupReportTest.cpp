// What kxhost prints of the plug-in's preset set-up at start: a user file
// replaced for being damaged, said once with where its bytes are kept, and
// something other than a file where a preset file should be, refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/MarkerDamages.h"
#include "support/TempFolder.h"

// Named, not anonymous: the tests of this binary are built as one unit, and
// their helpers of the same names would meet.
namespace presetsetupreport {

namespace fs = std::filesystem;

constexpr const char* kUserSettings = "home/User Support/KALDORIX5 User Settings";

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Runs kxhost in folder with the arguments; what it printed on stdout, or the
// failure with stderr. A pipe at a preset file's name must not hold it: it
// is killed after a few of its waits.
std::string printedBy(const fs::path& folder, const std::string& arguments) {
  const std::string command = "cd " + folder.string() + " && timeout -s KILL 60 " KX_BIN_DIR
                              "/kxhost --quiet --no-flush --wait 10000 --root home " + arguments + " >out 2>err";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileText(folder / "out") << fileText(folder / "err");
  return fileText(folder / "out");
}

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The name of the first user preset (the third block) of a preset file's text.
std::string firstUserPresetName(const std::string& text) {
  size_t at = 0;
  for (int block = 0; block < 3 && at != std::string::npos; ++block) at = text.find("$\t", at + 1);
  return at == std::string::npos ? "" : text.substr(at + 2, text.find('\r', at) - at - 2);
}

// One damage of the Warp tool's file: a byte of its banner, or of the first
// user preset's marker, which would merge that preset into the Last Setting.
struct Damage {
  const char* name;
  int marker;  // the markerDamages() row, or -1 for the banner
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::vector<Damage> damages() {
  std::vector<Damage> all = {{"banner_byte_zeroed", -1}};
  for (size_t k = 0; k < markerDamages().size(); ++k) all.push_back({markerDamages()[k].name, int(k)});
  return all;
}

std::string damagedAs(const Damage& damage, std::string text) {
  if (damage.marker >= 0) return withMarkerDamaged(text, firstUserPresetName(text), markerDamages()[damage.marker]);
  text[30] = '\0';
  return text;
}

class DamagedFile : public ::testing::TestWithParam<Damage> {};

// examples/presets.kx leaves the Warp tool's file with the person's presets;
// one byte of it damaged, the next start replaces it by the delivered one,
// keeps it aside whole and says so once, and writes that one file; its quit
// writes nothing over the person's presets.
TEST_P(DamagedFile, IsKeptAsideAndSaidOnce) {
  TempFolder folder;
  printedBy(folder.path(), "--script " KX_EXAMPLES_DIR "/presets.kx");
  const fs::path warp = folder.path() / kUserSettings / "KALDORIX4_PST_WarpTool.txt";
  const std::string whole = fileText(warp);
  ASSERT_GT(whole.size(), 30u);
  ASSERT_FALSE(firstUserPresetName(whole).empty());
  const std::string earlier = damagedAs(GetParam(), whole);
  ASSERT_NE(earlier, whole);
  std::ofstream(warp, std::ios::binary) << earlier;

  const std::string printed = printedBy(folder.path(), "");
  EXPECT_EQ(countOf(printed, "start-up: message alert: The preset file \""), 1u) << printed;
  EXPECT_EQ(countOf(printed, "KALDORIX4_PST_WarpTool.txt.invalid\"."), 1u) << printed;
  EXPECT_NE(printed.find("\n1 preset file(s) written into the host's user support folder\n"), std::string::npos)
      << printed;
  EXPECT_EQ(fileText(warp.string() + ".invalid"), earlier);
  EXPECT_EQ(fileText(warp), fileText(KX_BUILD_DIR "/plugins/KALDORIX5-CC/KALDORIX5_Default_Settings_US/"
                                                  "KALDORIX4_PST_WarpTool.txt"));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFile, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe with no writer, which a plain open would wait on for ever, and a
// folder, where the start reads a preset file: both refused in the same words.
struct NotAFile {
  const char* name;
  bool pipe;
  bool delivered;  // in the default settings, or else the user's
};

class NotAFileAtStart : public ::testing::TestWithParam<NotAFile> {};

TEST_P(NotAFileAtStart, IsRefusedAndTheStartSaysSo) {
  const NotAFile& c = GetParam();
  TempFolder folder;
  const fs::path build = folder.path() / "plugins" / "KALDORIX5-CC";
  fs::create_directories(build);
  fs::create_symlink(KX_BUILD_DIR "/plugins/KALDORIX5-CC/KALDORIX5-CC.so", build / "KALDORIX5-CC.so");
  fs::copy(KX_BUILD_DIR "/plugins/KALDORIX5-CC/KALDORIX5_Default_Settings_US",
           build / "KALDORIX5_Default_Settings_US");
  const std::string at = c.delivered ? "plugins/KALDORIX5-CC/KALDORIX5_Default_Settings_US/KALDORIX4_PST_Neon.txt"
                                     : std::string(kUserSettings) + "/KALDORIX4_PST_Neon.txt";
  fs::create_directories(folder.path() / kUserSettings);
  fs::remove(folder.path() / at);
  if (c.pipe) {
    ASSERT_EQ(::mkfifo((folder.path() / at).c_str(), 0600), 0);
  } else {
    fs::create_directory(folder.path() / at);
  }

  const std::string printed = printedBy(folder.path(), "--plugins plugins");
  EXPECT_NE(printed.find("\nrefused " + at + ": not a file\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\npresets disabled: the copy of the default settings stopped; not set up: "),
            std::string::npos)
      << printed;
}

INSTANTIATE_TEST_SUITE_P(Things, NotAFileAtStart,
                         ::testing::Values(NotAFile{"PipeAtAUserFile", true, false},
                                           NotAFile{"FolderAtAUserFile", false, false},
                                           NotAFile{"PipeAtADefaultFile", true, true},
                                           NotAFile{"FolderAtADefaultFile", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace presetsetupreport
