// What can be seen from outside the plug-in of its preset set-up at start-up:
// the default settings delivered beside it, and the files it wrote into the
// host's user support folder. The plug-in disables its presets when the
// delivered folder is missing, or when its copy stops anywhere (a delivered
// file missing or unusable, a user file that cannot be written, memory
// refused, something other than a file at a preset file's name): the files
// from there on are not set up. Only the delivered names are preset files.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The plug-in's folder in the host's user support folder, where it writes
// its preset files.
inline constexpr const char* kUserSettingsFolder = "KALDORIX5 User Settings";

class PresetSetupReport {
 public:
  // Looks at both folders before the plug-in starts; the lines name a path as
  // shown names it.
  PresetSetupReport(const std::filesystem::path& pluginFile, const std::filesystem::path& userSupport,
                    std::function<std::string(const std::filesystem::path&)> shown);
  // What the start-up did, as lines to print.
  std::vector<std::string> afterStartUp() const;

 private:
  struct Stamp {
    std::uintmax_t size;
    std::filesystem::file_time_type time;
    bool operator==(const Stamp&) const = default;
  };
  using Snapshot = std::map<std::filesystem::path, Stamp>;
  static Snapshot take(const std::filesystem::path& folder);

  std::filesystem::path delivered_;
  std::filesystem::path userSupport_;
  Snapshot before_;
  std::function<std::string(const std::filesystem::path&)> shown_;
};
