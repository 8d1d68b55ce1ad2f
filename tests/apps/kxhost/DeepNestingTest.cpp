// A square nested many groups deep, selected at its top group, taken by every
// tool, live panel, effect and filter in kxhost as a program: the plug-in's
// walks keep stacks of their own, so the run exits 0, never on a signal, and
// its drawing is saved and opened again to the same bytes. A hundred groups
// deep the drawing is the one kept beside the tests, by its size and digest
// (some drawings are megabytes).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/SanitizerAllocator.h"
#include "support/TempFolder.h"

namespace {

std::string tool(const std::string& name, const std::string& settings, const std::string& drag) {
  const std::string title = "\"KALDORIX5: " + name + "\"";
  return "tool " + title + "\nflyout " + title + " \"Default Settings\"\n" + settings + "drag " + drag + "\ntool none\n";
}

std::string livePanel(const std::string& name, const std::string& settings = "") {
  const std::string title = "\"KALDORIX5: Live " + name + "\"";
  return "menu \"Live " + name + "\"\nflyout " + title + " \"Default Settings\"\n" + settings + "press " + title +
         " applyPG\n";
}

std::string effect(const std::string& window, const std::string& steps, const std::string& menu) {
  return "window \"KALDORIX5: " + window + "\"\n  popup presetPopUpBtn \"Default Settings\"\n" + steps +
         "  click okBtn\nend\nmenu " + menu + "\n";
}

const std::string kThreeDPath = livePanel("3D Path");

// Each row: its name, and what it does to the selected top group (named top).
const std::array<std::string, 2> kRows[] = {
    {"WarpTool", tool("Warp Tool", "", "20 20 20 40 steps 2")},
    {"WaveTool", tool("Wave Tool", "", "20 20 30 40 steps 2")},
    {"LensTool", tool("Lens Tool", "", "20 20 25 25 steps 2")},
    {"CraftTool", tool("Craft Tool", "", "20 20 30 30 steps 2")},
    {"RougheningTool", tool("Roughening Tool", "", "20 20 30 30 steps 2")},
    {"BroomTool", tool("Broom Tool", "check \"KALDORIX5: Broom Tool\" group_f on\n", "20 20 30 30 steps 2")},
    {"BroomTrace", tool("Broom Tool",
                        "check \"KALDORIX5: Broom Tool\" group_f on\ncheck \"KALDORIX5: Broom Tool\" trace_f on\n"
                        "enter \"KALDORIX5: Broom Tool\" traceStep 2\nanswer yes\n",
                        "20 20 30 30 steps 2")},
    {"ThreeDRotateTool", kThreeDPath + "press \"KALDORIX5: Live 3D Path\" rotateToolButton\ndrag 20 20 40 20 steps 2\n"
                                       "tool none\n"},
    {"Tiling", livePanel("Tiling")},
    {"Frame", livePanel("Frame")},
    {"Explosion", livePanel("Explosion")},
    {"Generation", livePanel("Generation")},
    {"Galaxy", livePanel("Galaxy")},
    {"Circle", livePanel("Circle")},
    {"Reflections", livePanel("Reflections")},
    {"Trail", livePanel("Trail")},
    {"Border", livePanel("Border")},
    {"Neon", livePanel("Neon")},
    {"Shadow", livePanel("Shadow")},
    {"Cutout", livePanel("Cutout")},
    {"Emboss", livePanel("Emboss")},
    {"ThreeDPath", kThreeDPath},
    {"SymbolPath", "ellipse dot 100 100 6 6\nsymbol Dot dot\nhide dot\nselect top\n" +
                       livePanel("Symbol Path", "symbols Dot\n")},
    // The symbol's art is the deep group, expanded in each copy.
    {"SymbolPathOfADeepSymbol",
     "symbol Deep top\nhide top\npath line \"M 0 100 L 200 100\"\nstyle line fill=none stroke=#000000 width=1\n"
     "select line\n" +
         livePanel("Symbol Path", "check \"KALDORIX5: Live Symbol Path\" expandedSymbol_f on\nsymbols Deep\n")},
    {"FractalizeFilter", effect("Fractalize Filter", "", "\"TvLm Fractalize Filter\"")},
    {"FractalizeEffect", effect("Fractalize Effect", "", "\"KALDORIX4\"")},
    {"WarpEffect", effect("Warp Effect", "", "KALDORIX5_Warp")},
    {"WaveEffect", effect("Wave Effect", "", "KALDORIX5_Wave")},
    {"LensEffect", effect("Lens Effect", "", "KALDORIX5_Lens")},
};

// A red square named s inside depth groups, the outermost named top and
// selected.
std::string nestedSquare(int depth) {
  std::string text =
      "document units=pt model=rgb\nclock 1700000000\nrect s 0 0 40 40\nstyle s fill=#ff0000 stroke=#000000 width=2\n";
  std::string inner = "s";
  for (int level = 1; level <= depth; ++level) {
    const std::string name = level == depth ? "top" : "g" + std::to_string(level);
    text += "group " + name + " " + inner + "\n";
    inner = name;
  }
  return text + "select top\n";
}

// How deep the far deeper rows go, and the stack kxhost runs them on (KB): a
// walk taking a C++ frame a level ends the process at a sixteenth of the
// depth it reaches on the usual 8 MB, so ten thousand levels ask as much of
// the stack as 160,000 would there, at a tenth of the cost of a hundred
// thousand (a second or two a row). Under the sanitizers, whose frames are
// larger and whose runs cost more, half the depth on four times the stack.
#ifdef KX_SANITIZER_ALLOCATOR
constexpr int kDeep = 5000;
constexpr int kStackKb = 2048;
#else
constexpr int kDeep = 10000;
constexpr int kStackKb = 512;
#endif

// The live objects that copy the whole source many times (tens of copies,
// each as deep as the source) go a fortieth as deep: their copies move
// through the same leaf walk as Neon's and Border's, which go the whole depth.
int deepFor(const std::string& row) {
  for (const char* copier : {"Tiling", "Frame", "Explosion", "Generation", "Galaxy", "Circle", "Reflections", "Trail",
                             "SymbolPathOfADeepSymbol"})
    if (row == copier) return kDeep / 40;
  return kDeep;
}

// 64-bit FNV-1a of the bytes.
uint64_t digest(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3u;
  return hash;
}

const std::filesystem::path kKeptDigests = std::filesystem::path(KX_TESTS_DIR) / "apps" / "kxhost" / "deep-nesting.txt";

// Each row's drawing a hundred groups deep as kept: its size and digest.
std::map<std::string, std::string> keptDigests() {
  std::map<std::string, std::string> kept;
  std::ifstream in(kKeptDigests);
  for (std::string name, size, hash; in >> name >> size >> hash;) kept[name] = size + " " + hash;
  return kept;
}

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DeepNesting : public ::testing::TestWithParam<std::array<std::string, 2>> {
 protected:
  // Runs kxhost on the row applied to a square depth groups deep, which saves
  // the drawing as deep.svg, opens it and saves it again: the same bytes.
  void applyAt(int depth) {
    std::ofstream(folder.path() / "case.kx")
        << nestedSquare(depth) << GetParam()[1] << "save deep.svg\nopen deep.svg\nsave again.svg\n";
    const std::string command = "cd '" + folder.path().string() + "' && ulimit -s " + std::to_string(kStackKb) +
                                " && " KX_BIN_DIR "/kxhost --quiet --no-flush --root home --script case.kx >out 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << bytesOf(folder.path() / "out");
    EXPECT_EQ(bytesOf(folder.path() / "again.svg"), bytesOf(folder.path() / "deep.svg"));
  }

  TempFolder folder;
};

// KX_UPDATE_GOLDEN=1 keeps the new drawing after a change that is meant.
TEST_P(DeepNesting, AHundredGroupsDeepDrawsAsKept) {
  applyAt(100);
  const std::string svg = bytesOf(folder.path() / "deep.svg");
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(digest(svg)));
  const std::string drawn = std::to_string(svg.size()) + " " + hash;
  std::map<std::string, std::string> kept = keptDigests();
  if (std::getenv("KX_UPDATE_GOLDEN")) {
    kept[GetParam()[0]] = drawn;
    std::ofstream out(kKeptDigests);
    for (const auto& [name, line] : kept) out << name << " " << line << "\n";
  }
  EXPECT_EQ(drawn, kept[GetParam()[0]]) << "the drawing changed; look at the SVG, then KX_UPDATE_GOLDEN=1";
}

TEST_P(DeepNesting, FarDeeperIsDrawnSavedAndOpened) { applyAt(deepFor(GetParam()[0])); }

INSTANTIATE_TEST_SUITE_P(EveryToolPanelAndEffect, DeepNesting, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param[0]; });

}  // namespace
