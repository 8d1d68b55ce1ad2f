// The plug-in builds of this test binary's real-number variant, as built.
#pragma once
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> testedBuilds() {
  std::vector<std::string> out;
  std::stringstream list(KX_TEST_BUILDS);
  for (std::string name; std::getline(list, name, ',');) out.push_back(name);
  return out;
}

inline std::filesystem::path builtPlugin(const std::string& build) {
  return std::filesystem::path(KX_PLUGIN_ROOT) / build / (build + ".so");
}
