/*
 * Works out which preset files a start-up wrote by comparing two snapshots of the user support
 * folder, one taken by the constructor and one by afterStartUp. The object must therefore be built
 * before the plug-in is loaded and asked afterwards. The file names in the delivered folder decide
 * what counts as a preset file.
 */
#include "PresetSetupReport.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultSettingsFolder = "KALDORIX5_Default_Settings_US";

}  // namespace

PresetSetupReport::PresetSetupReport(const fs::path& pluginFile, const fs::path& userSupport,
                                     std::function<std::string(const fs::path&)> shown)
    : delivered_(pluginFile.parent_path() / kDefaultSettingsFolder),
      userSupport_(userSupport),
      before_(take(userSupport)),
      shown_(std::move(shown)) {}

// Keys are relative to folder, so two snapshots compare file by file. A missing folder sets ec
// rather than throwing and gives an empty snapshot; preset files found later then count as
// written.
PresetSetupReport::Snapshot PresetSetupReport::take(const fs::path& folder) {
  Snapshot files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec))
      files[fs::relative(it->path(), folder, ec)] = {it->file_size(ec), it->last_write_time(ec)};
  }
  return files;
}

std::vector<std::string> PresetSetupReport::afterStartUp() const {
  std::vector<std::string> lines;
  if (!fs::is_directory(delivered_)) {
    lines.push_back("presets disabled: no default settings at " + shown_(delivered_));
    return lines;
  }
  std::set<std::string> delivered;
  std::vector<fs::path> notFiles;
  for (const auto& entry : fs::directory_iterator(delivered_)) {
    if (entry.is_regular_file())
      delivered.insert(entry.path().filename().string());
    else
      notFiles.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting keeps these lines steady between runs.
  std::ranges::sort(notFiles);
  lines.push_back("default settings: " + std::to_string(delivered.size()) + " files at " + shown_(delivered_));

  const Snapshot after = take(userSupport_);
  std::set<std::string> present;
  size_t written = 0;
  for (const auto& [file, stamp] : after) {
    // Only a delivered name is a preset file: one the plug-in kept aside, or
    // anything else a person keeps there, is not.
    if (!delivered.count(file.filename().string())) continue;
    // Noted before the unchanged test, so that a preset file left by an earlier run is not
    // reported missing.
    present.insert(file.filename().string());
    auto old = before_.find(file);
    if (old != before_.end() && old->second == stamp) continue;
    // run() in main.cpp drops lines that begin with "wrote " when quiet, so the two must agree on
    // this prefix.
    lines.push_back("wrote " + shown_(userSupport_ / file));
    ++written;
  }
  lines.push_back(std::to_string(written) + " preset file(s) written into the host's user support folder");

  // A folder, a pipe or a device where a preset file should be is refused.
  for (const std::string& name : delivered) {
    const fs::path user = userSupport_ / kUserSettingsFolder / name;
    std::error_code ec;
    if (fs::exists(user, ec) && !fs::is_regular_file(user, ec)) notFiles.push_back(user);
  }
  for (const fs::path& refused : notFiles) lines.push_back("refused " + shown_(refused) + ": not a file");

  std::string missing;
  // With a, b and c delivered and only a present, this gives "b, c".
  for (const std::string& name : delivered)
    if (!present.count(name)) missing += (missing.empty() ? "" : ", ") + name;
  if (!missing.empty())
    lines.push_back("presets disabled: the copy of the default settings stopped; not set up: " + missing);
  return lines;
}
