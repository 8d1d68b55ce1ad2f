// The plug-in's core linked into the test and started by a stand-in host, so
// that its globals can be looked at. The plug-in is taken to lie in a folder of
// its own with the delivered default-settings and help folders beside it.
#pragma once
#include <filesystem>

#include "Host.h"
#include "SPMessages.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

extern "C" AIErr PluginMain(const char* caller, const char* selector, void* message);
// core/PresetFileIO.h
extern "C" bool presetFilesSynced;
extern "C" int presetFileLockWait;

class InProcessPlugin {
 public:
  explicit InProcessPlugin(double displayScaling = 1.0)
      : host(testHostOptions({.root = home.path(), .displayScaling = displayScaling})) {
    std::filesystem::copy(std::filesystem::path(KX_RESOURCES_DIR) / "KALDORIX5_Default_Settings_US",
                          defaultSettings());
    std::filesystem::copy(std::filesystem::path(KX_RESOURCES_DIR) / "KALDORIX5_Help_US", helpFolder());
  }
  AIErr start(const char* file = "KALDORIX5-CC.so") {
    return host.attachPlugin(PluginMain, pluginFolder.path() / file, &presetFilesSynced, &presetFileLockWait);
  }
  std::filesystem::path defaultSettings() const { return pluginFolder.path() / "KALDORIX5_Default_Settings_US"; }
  std::filesystem::path helpFolder() const { return pluginFolder.path() / "KALDORIX5_Help_US"; }
  std::filesystem::path userSettings() const { return home.path() / "User Support" / "KALDORIX5 User Settings"; }

  TempFolder home;
  TempFolder pluginFolder;
  kxhost::Host host;
};
