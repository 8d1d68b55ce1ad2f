// The single-precision build sets a tool cursor before every mouse event,
// reading its image and making the cursor anew each time: what one call costs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../BenchChecks.h"
#include "appkit/Cursor.h"
#include "core/Cursors.h"
#include "core/InProcessPlugin.h"

namespace {

void BM_SetOwnCursor(benchmark::State& state) {
  InProcessPlugin plugin;
  std::filesystem::copy(std::filesystem::path(KX_RESOURCES_DIR) / "KALDORIX5_CS6.resources",
                        plugin.pluginFolder.path() / "KALDORIX5_CS6.resources",
                        std::filesystem::copy_options::recursive);
  if (plugin.start("KALDORIX5_CS6.so") != kNoErr) {
    state.SkipWithError("the plug-in did not start");
    return;
  }
  plugin.host.newDocument();
  int sets = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(setCursor_qvr(16050));
    // The toolkit records every set; keep the record from growing with the run.
    if (++sets == 4096) {
      appkit::Cursor::forgetRecord();
      sets = 0;
    }
  }
  if (!appkit::Cursor::current()) state.SkipWithError("no cursor was set");
  appkit::Cursor::forgetRecord();
  mustSucceed(plugin.host.quitApplication());
}
BENCHMARK(BM_SetOwnCursor);

}  // namespace
