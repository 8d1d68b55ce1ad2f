// The framework's file path: a UTF-8 path, owned by value.
#pragma once
#include <filesystem>
#include <string>

namespace ai {

class FilePath {
 public:
  FilePath() = default;
  explicit FilePath(std::filesystem::path path) : path_(std::move(path)) {}

  bool IsEmpty() const { return path_.empty(); }
  std::string GetFullPath() const { return path_.string(); }
  const std::filesystem::path& path() const { return path_; }
  FilePath GetParent() const { return FilePath(path_.parent_path()); }
  // An absolute name replaces the whole path instead of extending it.
  void AddComponent(const std::string& name) { path_ /= name; }
  bool Exists() const;
  bool IsDirectory() const;
  // Compares component by component without touching the disk, so "a/b" and "a/./b" differ
  // although both can lead to the same file.
  bool operator==(const FilePath& other) const = default;

 private:
  std::filesystem::path path_;
};

}  // namespace ai
