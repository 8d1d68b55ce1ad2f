// Arbitrary script text run against the plug-in, started anew in a fresh home
// for each input: every line either works or fails with its message.
#include <filesystem>
#include <sstream>

#include "ScriptFuzzInput.h"
#include "core/InProcessPlugin.h"
#include "script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto script = fuzzScript(data, size);
  if (!script) return -1;
  InProcessPlugin plugin;
  if (plugin.start()) __builtin_trap();
  const auto startedIn = std::filesystem::current_path();
  std::filesystem::current_path(plugin.home.path());
  std::istringstream in(*script);
  std::ostringstream out;
  kxscript::ScriptRunner(plugin.host, out).run(in);
  std::filesystem::current_path(startedIn);
  ignoreError(plugin.host.quitApplication(), DropReason::ignoredByDesign);
  return 0;
}
