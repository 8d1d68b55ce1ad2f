// A fresh folder under the system's temporary folder, removed with its contents.
// A death test's child runs the test anew up to the statement that ends it,
// never reaching a destructor: so each folder is named for the process that
// started the one making it, and a process removing a folder of its own also
// removes those its children left (they have ended: a test waits for them).
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / (namePrefix(::getppid()) + "XXXXXX")).string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    removeChildrensFolders();
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  static std::string namePrefix(pid_t parent) { return "kxtest-" + std::to_string(parent) + "-"; }

  static void removeChildrensFolders() {
    const std::string prefix = namePrefix(::getpid());
    std::error_code ec;
    std::vector<std::filesystem::path> left;
    for (std::filesystem::directory_iterator it(std::filesystem::temp_directory_path(), ec), end; !ec && it != end;
         it.increment(ec))
      if (it->path().filename().string().starts_with(prefix)) left.push_back(it->path());
    for (const auto& folder : left) std::filesystem::remove_all(folder, ec);
  }

  std::filesystem::path path_;
};
