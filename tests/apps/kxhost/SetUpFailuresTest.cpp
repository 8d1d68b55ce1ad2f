// A host call failing where a controller fills its record from its preset
// file (a live panel, a tool, an effect dialog), where an effect dialog's
// control previews, or where a default colour or a message needs the host:
// kxhost run as a person runs it, the failure injected with --fail. The
// person sees the alert with its code once, the run fails for it, and the
// feature goes on from its built-in defaults: in a fresh home these are its
// Last Setting, so the drawing is the one a run without the failure makes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

struct SetUpFailure {
  const char* name;
  const char* fail;    // FUNCTION K: the K-th call of FUNCTION fails with -108
  std::string script;  // saves drawing.svg where the feature draws
  std::string alert;   // the one alert line the run prints
};

const char* const kPresetFileAlert = "error alert -108 (out of memory): Preset File Error!";
const char* const kHostAlert =
    "error alert -108 (out of memory): The filter cannot complete because there isn\xE2\x80\x99t enough memory (RAM) "
    "available.";
// A card, bent by the Warp effect from its dialog (the menu is line 7).
const std::string kWarpedCard =
    "rect card 0 0 150 100\nselect card\nwindow \"KALDORIX5: Warp Effect\"\n  type bendRatio 40\n  click okBtn\n"
    "end\nmenu KALDORIX5_Warp\nsave drawing.svg\n";
// A triangle Fractalized by the filter from its dialog (the menu is line 8),
// its seed from the fixed clock.
const std::string kFractalizedTriangle =
    "clock 1700000000.000123\npolygon tri 90 260 3 80\nselect tri\nwindow \"KALDORIX5: Fractalize Filter\"\n"
    "  popup fracLevel 2\n  click okBtn\nend\nmenu \"TvLm Fractalize Filter\"\nsave drawing.svg\n";

// The K of each row is the call's count from the host's start, as the host's
// log shows it: the plug-in's start allocates 18 blocks, its start-up of the
// application makes the four effect dialogs' controllers (Fractalize, Warp,
// Wave, Lens), each reading its Last Setting into a block of its own.
const SetUpFailure kSetUpFailures[] = {
    {"LivePanelReadingItsLastSetting", "AllocateBlock 23",
     "rect card 0 0 150 100\nselect card\nmenu \"Live Border\"\npress \"KALDORIX5: Live Border\" applyPG\n"
     "save drawing.svg\n",
     std::string("line 3: ") + kPresetFileAlert},
    {"Live3DPathReadingItsLastSetting", "AllocateBlock 23",
     "rect card 0 0 150 100\nselect card\nmenu \"Live 3D Path\"\npress \"KALDORIX5: Live 3D Path\" applyPG\n"
     "save drawing.svg\n",
     std::string("line 3: ") + kPresetFileAlert},
    {"ToolReadingItsLastSetting", "AllocateBlock 24",
     "tool \"KALDORIX5: Warp Tool\"\nrect card 0 0 150 100\nselect card\ndrag 50 50 50 80 steps 2\n"
     "save drawing.svg\n",
     std::string("line 1: ") + kPresetFileAlert},
    {"EffectDialogReadingItsLastSetting", "AllocateBlock 20", kWarpedCard,
     std::string("kxhost: application start: ") + kPresetFileAlert},
    {"EffectDialogPreviewingAsItOpens", "UpdateParameters 1", kWarpedCard, std::string("line 7: ") + kHostAlert},
    {"EffectDialogPreviewingATypedValue", "UpdateParameters 2", kWarpedCard, std::string("line 7: ") + kHostAlert},
    {"FilterDialogTakingBackItsPreviewAsItOpens", "UndoChanges 1", kFractalizedTriangle,
     std::string("line 8: ") + kHostAlert},
    {"FilterDialogPreviewingAChosenLevel", "SetPathSegments 2", kFractalizedTriangle,
     std::string("line 8: ") + kHostAlert},
    {"LivePanelTakingTheDocumentsWhite", "GetDocumentColorModel 1", "rect card 0 0 150 100\nmenu \"Live Trail\"\n",
     std::string("line 2: ") + kHostAlert},
    {"ToolCautionTheHostCannotShow", "MessageAlert 1",
     "tool \"KALDORIX5: Warp Tool\"\ncheck \"KALDORIX5: Warp Tool\" trace_f on\n",
     std::string("line 2: ") + kHostAlert},
    // The live-effect panel's menu half filled when it is first made: emptied,
    // and whole when the panel is shown again (hidden by choosing it twice).
    {"PanelMenuFilledAgainAtTheNextShowing", "AppendItem 1",
     "rect card 0 0 150 100\nselect card\nmenu \"Live Border\"\nmenu \"Live Border\"\nmenu \"Live Border\"\n"
     "flyout \"KALDORIX5: Live Border\" \"Default Settings\"\npress \"KALDORIX5: Live Border\" applyPG\n"
     "save drawing.svg\n",
     std::string("line 3: ") + kHostAlert},
    {"ToolPanelMenuFilledAgainAtTheNextShowing", "AppendSeparator 3",
     "tool \"KALDORIX5: Warp Tool\"\ntool \"KALDORIX5: Wave Tool\"\n"
     "flyout \"KALDORIX5: Wave Tool\" \"Default Settings\"\n"
     "rect card 0 0 150 100\nselect card\ndrag 50 50 50 80 steps 2\nsave drawing.svg\n",
     std::string("line 1: ") + kHostAlert},
};

void PrintTo(const SetUpFailure& c, std::ostream* os) { *os << c.name; }

std::string textOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SetUpRun {
  int exitCode = -1;
  std::string printed;  // stdout and stderr
  std::string drawing;  // drawing.svg, empty when none was saved
};

// kxhost in a fresh folder and home, given the extra arguments.
SetUpRun runInFreshHome(const std::string& script, const std::string& arguments) {
  TempFolder folder;
  std::ofstream(folder.path() / "case.kx", std::ios::binary) << script;
  const auto out = folder.path() / "out";
  const std::string command = "cd " + folder.path().string() + " && " KX_BIN_DIR "/kxhost --quiet --no-flush --root home " +
                              arguments + " --script case.kx >" + out.string() + " 2>&1";
  const int status = std::system(command.c_str());
  SetUpRun run;
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.printed = textOfFile(out);
  run.drawing = textOfFile(folder.path() / "drawing.svg");
  return run;
}

std::vector<std::string> alertLinesOf(const std::string& printed) {
  std::istringstream in(printed);
  std::vector<std::string> alerts;
  for (std::string line; std::getline(in, line);)
    if (line.find("alert") != std::string::npos) alerts.push_back(line);
  return alerts;
}

class HostCallFailing : public ::testing::TestWithParam<SetUpFailure> {};

TEST_P(HostCallFailing, IsShownOnceAndTheFeatureGoesOnFromItsDefaults) {
  const SetUpFailure& c = GetParam();
  const SetUpRun clean = runInFreshHome(c.script, "");
  ASSERT_EQ(clean.exitCode, 0) << clean.printed;
  const SetUpRun failed = runInFreshHome(c.script, std::string("--fail ") + c.fail);
  EXPECT_EQ(failed.exitCode, 1) << failed.printed;
  EXPECT_EQ(alertLinesOf(failed.printed), std::vector<std::string>{c.alert}) << failed.printed;
  EXPECT_NE(failed.printed.find("no leaked blocks"), std::string::npos) << failed.printed;
  EXPECT_EQ(failed.drawing, clean.drawing);
}

INSTANTIATE_TEST_SUITE_P(Sites, HostCallFailing, ::testing::ValuesIn(kSetUpFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Every preset file of the home, by name: what a person stored.
std::map<std::string, std::string> storedSettings(const std::filesystem::path& home) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
    if (entry.is_regular_file() && entry.path().parent_path().filename() == "KALDORIX5 User Settings")
      files[entry.path().filename().string()] = textOfFile(entry.path());
  return files;
}

int runInHome(const TempFolder& folder, const std::string& script, const std::string& arguments) {
  std::ofstream(folder.path() / "case.kx", std::ios::binary) << script;
  const std::string command = "cd " + folder.path().string() + " && " KX_BIN_DIR "/kxhost --quiet --no-flush --root home " +
                              arguments + " --script case.kx >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A panel whose Last Setting could not be read works from the built-in
// defaults; letting go of them must not put them over the setting the person
// stored, unless the person changed them.
TEST(SetUpFailure, KeepsTheStoredLastSettingUnlessThePersonChangesIt) {
  const std::string border = "\"KALDORIX5: Live Border\"";
  TempFolder folder;
  ASSERT_EQ(runInHome(folder, "rect card 0 0 150 100\nmenu \"Live Border\"\nenter " + border + " brightness 35\n", ""),
            0);
  const auto stored = storedSettings(folder.path() / "home");
  ASSERT_FALSE(stored.empty());

  EXPECT_EQ(runInHome(folder, "rect card 0 0 150 100\nmenu \"Live Border\"\n", "--fail AllocateBlock 23"), 1);
  EXPECT_EQ(storedSettings(folder.path() / "home"), stored);

  EXPECT_EQ(runInHome(folder, "rect card 0 0 150 100\nmenu \"Live Border\"\nenter " + border + " brightness 20\n",
                      "--fail AllocateBlock 23"),
            1);
  EXPECT_NE(storedSettings(folder.path() / "home"), stored);
}

// The live 3D path keeps a Last Setting for each kind and stores the one
// shown when the panel leaves its kind or takes a selected object's values:
// after a reading that failed, neither puts the defaults over it.
struct KeptLastSetting {
  const char* name;
  std::string storing;  // stores the setting (and saves what the failing run opens)
  std::string failing;  // run with the panel's reading failing
  const char* file;     // the preset file of the stored setting
};

const std::string k3DPanel = "\"KALDORIX5: Live 3D Path\"";
const KeptLastSetting kKeptLastSettings[] = {
    {"KindSwitchOfThe3DPath", "rect card 0 0 150 100\nmenu \"Live 3D Path\"\nenter " + k3DPanel + " perspective 77\n",
     "rect card 0 0 150 100\nmenu \"Live 3D Path\"\npopup " + k3DPanel + " whatEffect Twist\n",
     "KALDORIX4_PST_3DRotate.txt"},
    {"Selected3DObject",
     "rect card 0 0 150 100\nmenu \"Live 3D Path\"\npopup " + k3DPanel + " whatEffect Twist\nselect card\npress " +
         k3DPanel + " applyPG\nselect none\npopup " + k3DPanel + " whatEffect \"Simple Rotation\"\nenter " + k3DPanel +
         " perspective 77\nsave twisted.svg\n",
     "menu \"Live 3D Path\"\nopen twisted.svg\nselect card\n", "KALDORIX4_PST_3DRotate.txt"},
};

void PrintTo(const KeptLastSetting& c, std::ostream* os) { *os << c.name; }

class LastSettingAfterAFailedReading : public ::testing::TestWithParam<KeptLastSetting> {};

TEST_P(LastSettingAfterAFailedReading, IsNotReplacedByTheDefaults) {
  const KeptLastSetting& c = GetParam();
  TempFolder folder;
  ASSERT_EQ(runInHome(folder, c.storing, ""), 0);
  const std::string stored = storedSettings(folder.path() / "home")[c.file];
  ASSERT_NE(stored.find("\t77.000000\r"), std::string::npos) << stored;

  EXPECT_EQ(runInHome(folder, c.failing, "--fail AllocateBlock 23"), 1);
  EXPECT_EQ(storedSettings(folder.path() / "home")[c.file], stored);
}

INSTANTIATE_TEST_SUITE_P(Sites, LastSettingAfterAFailedReading, ::testing::ValuesIn(kKeptLastSettings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
