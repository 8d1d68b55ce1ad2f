// A started in-process plug-in, and helpers to lay down and look at preset files.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/PresetAppend.h"
#include "core/PresetBlockDispatch.h"
#include "core/PresetFile.h"
#include "core/PresetFileIO.h"
#include "core/PresetRewrite.h"
#include "support/NobodyUser.h"
#include "support/MarkerDamages.h"

// Read whole, not a character at a time: the fault sweep reads a document
// back after each of its thousands of runs.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// One block as the features write it: header line, then one line per value.
// A settings folder made inside folder, a temporary folder of the test's:
// the home's lock is made beside the settings folder, so it goes with folder.
inline std::filesystem::path settingsFolderIn(const std::filesystem::path& folder) {
  const std::filesystem::path settings = folder / "Settings";
  std::filesystem::create_directory(settings);
  return settings;
}

inline std::string block(const std::string& name, const std::string& lines = "A\t1\r") {
  return "$\t" + name + "\r" + lines;
}

// A whole preset file: header line with the banner, then the blocks.
inline std::string presetText(const std::string& fileName, const std::vector<std::string>& blocks,
                              const std::string& banner = kPresetFileBanner) {
  std::string text = banner + "\t" + fileName + "\r";
  for (const std::string& b : blocks) text += b;
  return text;
}

// Default and Last, then user presets P0, P1 ... with A set to their number.
inline std::string presetTextWithUsers(const std::string& fileName, int users,
                                       const std::string& banner = kPresetFileBanner) {
  std::vector<std::string> blocks = {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t-1\r")};
  for (int k = 0; k < users; ++k) blocks.push_back(block("P" + std::to_string(k), "A\t" + std::to_string(k) + "\r"));
  return presetText(fileName, blocks, banner);
}

// Writes go through normally until the limit, then fall short.
class FailingWrites {
 public:
  explicit FailingWrites(size_t bytesThatSucceed) {
    allowed() = bytesThatSucceed;
    presetFileWrite = [](const void* bytes, size_t size, std::FILE* file) {
      const size_t n = std::min(size, allowed());
      allowed() -= n;
      return std::fwrite(bytes, 1, n, file);
    };
  }
  ~FailingWrites() { presetFileWrite = saved_; }

 private:
  static size_t& allowed() {
    static size_t bytes = 0;
    return bytes;
  }
  PresetFileWriteFunction saved_ = presetFileWrite;
};

// In a child process about to run a preset operation: kills it, as a machine
// that stops would, at the step, or else once that many bytes are written.
inline void killPresetStoreAt(std::optional<PresetRewriteStep> step, size_t bytesWritten) {
  static PresetRewriteStep killStep;
  static size_t bytesBeforeKill;
  if (step) {
    killStep = *step;
    presetRewriteStep = [](PresetRewriteStep reached) {
      if (reached == killStep) ::raise(SIGKILL);
    };
    return;
  }
  bytesBeforeKill = bytesWritten;
  presetFileWrite = [](const void* bytes, size_t size, std::FILE* file) {
    const size_t n = std::min(size, bytesBeforeKill);
    const size_t wrote = std::fwrite(bytes, 1, n, file);
    bytesBeforeKill -= n;
    if (bytesBeforeKill == 0) {
      std::fflush(file);
      ::raise(SIGKILL);
    }
    return wrote;
  };
}

// An exclusive lock on what path names (a file or a folder), taken by a
// child process of another user (nobody, where the tests run as root) and
// held until this goes out of scope.
class LockHeldByAnother {
 public:
  explicit LockHeldByAnother(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int ready[2];
    if (fd < 0 || ::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Ends itself should the test lose it.
      ::alarm(60);
      const bool held = becomeNobody() && ::flock(fd, LOCK_EX) == 0;
      if (!held || ::write(ready[1], "h", 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(fd);
    ::close(ready[1]);
    char said = 0;
    held_ = pid_ > 0 && ::read(ready[0], &said, 1) == 1;
    ::close(ready[0]);
  }
  ~LockHeldByAnother() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  LockHeldByAnother(const LockHeldByAnother&) = delete;
  LockHeldByAnother& operator=(const LockHeldByAnother&) = delete;
  bool held() const { return held_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

class PresetStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(plugin.start(), kNoErr); }
  void TearDown() override {
    usePresetBlockTable({});
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }
  std::filesystem::path userFile(const std::string& name) const { return plugin.userSettings() / name; }
  ai::FilePath userPath(const std::string& name) const { return ai::FilePath(userFile(name)); }

  InProcessPlugin plugin;
};

inline const std::string kImportedPresetFile = "KALDORIX4_PST_Border.txt";

// The own Border file holds user presets P0 to P2; a folder of the user's
// choice, elsewhere, is there to export to or import from.
class ImportExport : public PresetStoreTest {
 protected:
  void SetUp() override {
    PresetStoreTest::SetUp();
    std::filesystem::create_directories(elsewhere);
    writeFile(userFile(kImportedPresetFile), presetTextWithUsers(kImportedPresetFile, 3));
  }
  std::vector<kxhost::ShownAlert> alerts() { return plugin.host.user().shown(); }

  std::filesystem::path elsewhere = plugin.home.path() / "Exchange";
};
