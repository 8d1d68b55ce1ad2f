// Arbitrary script text run in a host with no plug-in: the document commands,
// path data, colours and the SVG writer; every line works or fails with its
// message.
#include <filesystem>
#include <sstream>

#include "Host.h"
#include "ScriptFuzzInput.h"
#include "script/ScriptRunner.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto script = fuzzScript(data, size);
  if (!script) return -1;
  TempFolder home;
  kxhost::Host host(testHostOptions({home.path()}));
  const auto startedIn = std::filesystem::current_path();
  std::filesystem::current_path(home.path());
  std::istringstream in(*script);
  std::ostringstream out;
  kxscript::ScriptRunner(host, out).run(in);
  std::filesystem::current_path(startedIn);
  return 0;
}
