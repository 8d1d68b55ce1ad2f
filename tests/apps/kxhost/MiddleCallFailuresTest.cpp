// Host calls failing in the middle of an example's line, each one in turn:
// the failure is reported (a failed line, or an error alert the clean run did
// not show) or changes nothing the clean run left and printed. A look-up that
// fails is never taken for "nothing found", a disposal that fails is answered,
// and only the host's "no such key" is taken for a missing key. A failure
// that is reported leaves the art the line started with as it was, or as the
// line meant to leave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FaultRun.h"

namespace {

namespace fs = std::filesystem;

struct MiddleCalls {
  const char* name;
  const char* script;    // in examples/, or beside this test
  const char* line;      // a line of the script
  int occurrence;        // which of the lines that read so, from 1
  const char* function;  // every call of it within the line fails in turn; empty: of every function
};

void PrintTo(const MiddleCalls& c, std::ostream* os) { *os << c.name; }

// The index among the script's lines, from 0, of the occurrence-th line that
// reads text; -1 when there is none.
int lineIndex(const fs::path& script, const std::string& text, int occurrence) {
  std::ifstream in(script);
  int index = 0;
  for (std::string line; std::getline(in, line); ++index)
    if (line == text && --occurrence == 0) return index;
  return -1;
}

fs::path scriptNamed(const char* name) {
  const fs::path example = fs::path(KX_EXAMPLES_DIR) / name;
  return fs::exists(example) ? example : fs::path(KX_TESTS_DIR) / "apps" / "kxhost" / name;
}

class MiddleCallFailure : public ::testing::TestWithParam<MiddleCalls> {};

TEST_P(MiddleCallFailure, IsReportedOrChangesNothing) {
  const MiddleCalls& c = GetParam();
  const fs::path script = scriptNamed(c.script);
  const int index = lineIndex(script, c.line, c.occurrence);
  ASSERT_GE(index, 0) << c.line;
  const ScriptRun clean = runScript(script, nullptr, {.everyLine = true});
  ASSERT_TRUE(clean.ok) << clean.output;
  ASSERT_LT(size_t(index), clean.callsOfLines.size());
  const std::string only = c.function;
  int tried = 0;
  for (const auto& [function, span] : clean.callsOfLines[size_t(index)]) {
    if (!only.empty() && function != only) continue;
    for (int ordinal = span.first; ordinal <= span.last; ++ordinal) {
      const kxhost::InjectedFailures::Call call{function, ordinal};
      const ScriptRun run = runScript(script, &call, {.line = index + 1});
      EXPECT_FALSE(failedSilently(run, clean)) << function << " " << ordinal << ": nobody was told";
      const auto ended = run.lines.find(index + 1);
      const SourceSnapshot& left = ended == run.lines.end() ? run.art : ended->second.art;
      EXPECT_EQ(brokenSourceArt(clean.lines.at(index).art, clean.lines.at(index + 1).art, left), "")
          << function << " " << ordinal << ": the line's art is left broken";
      ++tried;
    }
  }
  EXPECT_GT(tried, 0) << "the line makes no such call";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MiddleCallFailure,
    ::testing::Values(
        MiddleCalls{"RotateToolLooksUpTheSelectedClass", "live-3d.kx", "mouse down 130 615", 1,
                    "GetPluginArtPluginGroup"},
        MiddleCalls{"RotateToolLooksUpTheSelection", "live-3d.kx", "mouse down 130 615", 1, "GetSelectedArt"},
        MiddleCalls{"RotateToolLooksUpArtTypes", "live-3d.kx", "mouse down 130 615", 1, "GetArtType"},
        MiddleCalls{"PanelLooksAtTheSelection", "live-3d.kx", "select card", 2, "GetPluginArtPluginGroup"},
        MiddleCalls{"RotateToolDisposesOfItsWorkCopy", "live-3d.kx", "mouse down 130 615", 1, "DisposeArt"},
        MiddleCalls{"RotateToolDisposesOfItsCrossHair", "live-3d.kx", "mouse up 170 615", 1, "DisposeArt"},
        MiddleCalls{"PlayedBackBorderReadsItsKeys", "border.kx", "play \"Live Border\"", 1, "AIActionGet"},
        MiddleCalls{"FractalizeReadsItsSeed", "fractalize.kx", "menu \"KALDORIX4\"", 2, "GetIntegerEntry"},
        MiddleCalls{"InterpolationReadsAndWritesBothEnds", "fractalize.kx", "interpolate KALDORIX4 box disc 0.5", 1,
                    ""},
        MiddleCalls{"PanelLoadsItsDefaultSettings", "live-3d.kx",
                    "flyout \"KALDORIX5: Live 3D Path\" \"Default Settings\"", 1, "AllocateBlock"},
        MiddleCalls{"PanelKeepsItsSettingsBeforeTakingTheSelectedObjects", "live-3d.kx", "select word", 2,
                    "AllocateBlock"},
        MiddleCalls{"ToolLoadsAPresetFromItsMenu", "presets.kx", "flyout \"KALDORIX5: Warp Tool\" Medium", 1,
                    "AllocateBlock"},
        MiddleCalls{"HelpPanelIsShown", "help-panel.kx", "menu Help", 1, "Show"},
        MiddleCalls{"HelpPanelAsksWhetherItIsShown", "help-panel.kx", "menu Help", 2, "IsShown"},
        MiddleCalls{"ToolPanelIsSized", "presets.kx", "tool \"KALDORIX5: Warp Tool\"", 1, "SetSize"},
        MiddleCalls{"ToolPanelTakesItsWindow", "presets.kx", "tool \"KALDORIX5: Warp Tool\"", 1, "GetPlatformWindow"},
        MiddleCalls{"ToolPanelShowsItsNumbers", "presets.kx", "tool \"KALDORIX5: Warp Tool\"", 1, "NumberToText"},
        MiddleCalls{"ToolPanelListsItsPresets", "presets.kx", "flyout \"KALDORIX5: Warp Tool\" Edit...", 2,
                    "RemoveItem"},
        MiddleCalls{"TypedLengthIsReadByTheHost", "border.kx", "enter \"KALDORIX5: Live Border\" shadowOffset 5", 1,
                    "RulerTextToLength"},
        MiddleCalls{"LensStepWhoseTakeBackFails", "brushes.kx", "drag 200 420 230 410 steps 2", 1, "UndoChanges"},
        MiddleCalls{"CraftStepMoveFailing", "brushes.kx", "drag 420 560 430 610 steps 4", 1, "SetPathSegments"},
        MiddleCalls{"BroomStepMoveFailing", "brushes.kx", "drag 680 170 720 220 steps 3", 1, "SetPathSegments"},
        MiddleCalls{"TraceCopyingTheSource", "trace.kx", "drag 420 610 420 670 steps 3", 1, "DuplicateArt"},
        MiddleCalls{"TraceInLayersOfTheirOwn", "trace.kx", "drag 140 330 140 390 steps 2 command", 1, "InsertLayer"},
        MiddleCalls{"RotateToolStoringTheRotation", "live-3d.kx", "mouse up 170 615", 1, "SetPluginArtDataRange"},
        MiddleCalls{"FractalizeFilterWritingItsPaths", "fractalize.kx", "menu \"TvLm Fractalize Filter\"", 2,
                    "SetPathSegments"},
        MiddleCalls{"TraceQuestionThatCannotBeAsked", "trace.kx", "drag 130 610 130 680 steps 3", 1, "YesNoAlert"},
        MiddleCalls{"LensTraceCopySplitsAtItsArea", "trace.kx", "drag 140 70 290 120 steps 5", 1, "Divide"},
        MiddleCalls{"CraftTraceCopySplitsAtItsArea", "area-splits.kx", "drag 300 310 300 340 steps 3", 1, "Divide"},
        MiddleCalls{"RougheningTraceCopySplitsAtItsArea", "area-splits.kx", "drag 300 110 320 130 steps 3", 1,
                    "Divide"},
        MiddleCalls{"LensEffectSplitsAtItsArea", "area-splits.kx", "menu KALDORIX5_Lens", 1, "Divide"},
        MiddleCalls{"RotateToolDrawingItsOutline", "live-3d.kx", "mouse drag 150 615", 1, "ArtworkPointToViewPoint"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
