// Every example gives the same drawing whatever home it runs in: each runs in
// a fresh home of its own, as the demo runs it, then all of them run in one
// shared home twice over, each time from a fresh folder, and every drawing
// they save must be the same as the fresh run's.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> examples() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(fs::path(KX_TESTS_DIR) / ".." / "examples"))
    if (entry.path().extension() == ".kx") scripts.push_back(fs::canonical(entry.path()));
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

// Runs the script from folder (made anew) in home; the drawings it saved, by name.
std::map<std::string, std::string> run(const fs::path& script, const fs::path& folder, const fs::path& home) {
  fs::create_directories(folder);
  const std::string command = "cd " + folder.string() + " && " KX_BIN_DIR "/kxhost --quiet --no-flush --root " + home.string() +
                              " --script " + script.string() + " >out 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << fileText(folder / "out");
  std::map<std::string, std::string> drawings;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".svg") drawings[entry.path().filename().string()] = fileText(entry.path());
  return drawings;
}

TEST(Examples, DrawInOneSharedHomeWhatTheyDrawInAFreshOne) {
  TempFolder folder;
  std::map<std::string, std::map<std::string, std::string>> fresh;
  for (const fs::path& script : examples()) {
    const std::string name = script.stem().string();
    fresh[name] = run(script, folder.path() / "fresh" / name, folder.path() / "fresh" / name / "home");
  }
  ASSERT_GE(fresh.size(), 20u);
  const fs::path shared = folder.path() / "shared-home";
  for (int pass = 1; pass <= 2; ++pass)
    for (const fs::path& script : examples()) {
      const std::string name = script.stem().string();
      const auto drawings = run(script, folder.path() / ("pass" + std::to_string(pass)) / name, shared);
      ASSERT_EQ(drawings.size(), fresh[name].size()) << name;
      for (const auto& [file, svg] : drawings)
        EXPECT_TRUE(svg == fresh[name][file]) << name << " pass " << pass << ": " << file << " differs";
    }
}

}  // namespace
