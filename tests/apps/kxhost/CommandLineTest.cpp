// kxhost as a person runs it: each case's arguments, the first line it writes
// on stderr (none when all went well) and its exit code.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace {

// The home as the case finds it: missing (kxhost makes it), or there and not
// writable by the user running kxhost, as a whole or in one of its folders.
enum class Home { missing, readOnly, readOnlyFolder };

// Each case runs in a folder of its own holding case.kx, the empty folders
// "folder" and "drawing.svg", the document doc.svg, trunc.svg (its first
// lines), cut.svg (a line before its records' opening line, and that line
// alone: what a save killed there leaves), a plug-in folder "bare" whose build lacks its default settings and
// the home "home" (unless the case gives --root); an exit code of 2 says the
// plug-in was never loaded, so nothing is printed on stdout.
struct Case {
  // Also the last part of the test's name, so unique and without spaces or punctuation.
  const char* name;
  // The executable's file name in KX_BIN_DIR: kxhost or kxhost_cs6.
  const char* program;
  std::string arguments;  // SCRIPT stands for the case's script file
  std::string script;     // written to that file, NUL bytes included
  std::string firstError;
  int exitCode;
  // Has to match a line of stdout from end to end, leading spaces included.
  std::string printed = "";  // a line stdout must hold, when given
  Home home = Home::missing;
  // With another current folder, relative names in the arguments no longer lead to the case's
  // files.
  const char* runIn = nullptr;  // the current folder, when not the case's
};

const char* const kApplyBorder =
    "rect card 0 0 150 100\nselect card\nmenu \"Live Border\"\npress \"KALDORIX5: Live Border\" applyPG\n";
// The three escaped bytes are the UTF-8 form of the curly apostrophe U+2019. The t can follow
// directly because it is no hex digit and so ends the last escape.
const char* const kNoMemoryAlert =
    "error alert -108 (out of memory): The filter cannot complete because there isn\xE2\x80\x99t enough memory (RAM) "
    "available.";
// The alert without a code the plug-in shows without its default settings,
// when a document opens.
const char* const kMissingFilesAlert =
    "error alert: Unable to find a part of necessary files for KALDORIX 5. Please refer the manual and re-install the "
    "plug-in.";
// A Last Setting written as the host quits, its block refused.
const char* const kQuitAlert = "quit: error alert -108 (out of memory): Preset File Error!";
// What a refusal of the home says to do.
const std::string kHomeRemedy = "; name with --root a folder of your own that you can write and no other user can";
// What a refusal of a menu item or a tool lists.
const char* const kMenuItems =
    "\"Live 3D Path\", \"Live Border\", \"Live Circle\", \"Live Cutout\", \"Live Emboss\", \"Live Explosion\", "
    "\"Live Frame\", \"Live Galaxy\", \"Live Generation\", \"Live Neon\", \"Live Reflections\", \"Live Shadow\", "
    "\"Live Symbol Path\", \"Live Tiling\", \"Live Trail\", \"Show Panel\", Help, \"TvLm Fractalize Filter\", "
    "KALDORIX4, Warp..., Wave..., Lens...";
// These seven names go with the seven AddTool calls that the row FailCallNeverMade counts, so a
// change in the number of tools is likely to touch both.
const char* const kTools =
    "\"KALDORIX5: Warp Tool\", \"KALDORIX5: Wave Tool\", \"KALDORIX5: Lens Tool\", \"KALDORIX5: Craft Tool\", "
    "\"KALDORIX5: Roughening Tool\", \"KALDORIX5: Broom Tool\", \"KALDORIX5: Live3D Rotate Tool\"";
// The opening of the element and its first two records, without an end. Alone it is trunc.svg, its
// first line after an svg line is cut.svg, and followed by kDocumentEnd it is the whole doc.svg.
const char* const kDocumentStart =
    "<kxhost:document xmlns:kxhost=\"urn:x-kxhost:document\" version=\"1\"><![CDATA[\nkxdocument 1\ndocument 0 1 0\n";
// One layer named L without art, which the row DocumentOpened expects to see listed, then the end
// records and the closing of the CDATA section and the element.
const char* const kDocumentEnd = "layer 1\nprops 0 0 0x1p+0 0 0x1.8p+3 s:L s:\nend\neof\n]]></kxhost:document>\n";


const Case kCases[] = {
    {"UnknownOptionIsNamed", "kxhost", "--verbose", "", "kxhost: unknown option '--verbose'", 2},
    {"MissingValueIsNamed", "kxhost", "--script", "", "kxhost: --script needs a value: --script FILE", 2},
    {"ValueThatIsAnOption", "kxhost", "--root --quiet --script SCRIPT", "",
     "kxhost: --root needs a value, not the option --quiet: --root DIR", 2},
    {"FailWithoutItsCount", "kxhost", "--fail AddTool", "",
     "kxhost: --fail needs the count K of the call that fails: --fail FUNCTION K", 2},
    {"FailWithoutAFunction", "kxhost", "--fail", "", "kxhost: --fail needs a function: --fail FUNCTION K", 2},
    {"RootGivenTwice", "kxhost", "--root a --root b", "", "kxhost: --root is given twice ('a' and 'b'); give it once",
     2},
    {"ScriptGivenTwice", "kxhost", "--script SCRIPT --script other.kx", "",
     "kxhost: --script is given twice ('case.kx' and 'other.kx'); give it once", 2},
    {"OpenGivenTwice", "kxhost", "--open a.svg --open b.svg", "",
     "kxhost: --open is given twice ('a.svg' and 'b.svg'); give it once", 2},
    {"BuildGivenTwice", "kxhost", "--build KALDORIX5-CC --build KALDORIX5-CC2019", "",
     "kxhost: --build is given twice ('KALDORIX5-CC' and 'KALDORIX5-CC2019'); give it once", 2},
    {"BareScriptName", "kxhost", "shapes.kx", "",
     "kxhost: 'shapes.kx' is no option; to run a script, give --script shapes.kx", 2},
    {"BareDocumentName", "kxhost", "drawing.svg", "",
     "kxhost: 'drawing.svg' is no option; to open a document, give --open drawing.svg", 2},
    {"HomeThatCannotBeWritten", "kxhost", "--script SCRIPT", "echo a\n",
     "kxhost: cannot use the home home: Permission denied" + kHomeRemedy, 2, "", Home::readOnly},
    {"HomeFolderThatCannotBeWritten", "kxhost", "--script SCRIPT", "echo a\n",
     "kxhost: cannot use the home home: home/User Support: Permission denied" + kHomeRemedy, 2, "",
     Home::readOnlyFolder},
    {"SaveIntoAMissingFolder", "kxhost", "--script SCRIPT", "save nosuch/x.svg\n",
     "line 1: cannot write 'nosuch/x.svg': No such file or directory ('!FNF' (file not found))", 1},
    {"SaveOverAFolder", "kxhost", "--script SCRIPT", "save drawing.svg\n",
     "line 1: cannot write 'drawing.svg': Is a directory ('!FNF' (file not found))", 1},
    {"SaveAsPng", "kxhost", "--script SCRIPT", "save out.png\n",
     "line 1: cannot save 'out.png': save writes SVG, to a file named FILE.svg", 1},
    {"SymbolThatWouldHoldItself", "kxhost", "--script SCRIPT",
     "rect a 0 0 10 10\nsymbol S a\ninstance i S 50 50\nredefine S i\n",
     "line 4: cannot redefine the symbol (error 'PARM' (bad parameter))", 1},
    {"WidthPastTheSinglePrecisionReals", "kxhost", "--build KALDORIX5_CS6 --script SCRIPT",
     "path p \"M 0 0 L 10 0\"\nprofile p 1e300 2\n", "line 2: a width '1e300' lies past the largest real of this build",
     1},
    {"ErrorAlertFailsTheRunAndTheScriptGoesOn", "kxhost", "--fail NewArt 1 --script SCRIPT",
     std::string(kApplyBorder) + "echo after\n", std::string("line 4: ") + kNoMemoryAlert, 1, "after"},
    {"ExpectedErrorAlert", "kxhost", "--fail NewArt 1 --script SCRIPT",
     std::string("expect alert -108\n") + kApplyBorder, "", 0, std::string("line 5: ") + kNoMemoryAlert},
    {"AlertOfAnotherCodeExpected", "kxhost", "--fail NewArt 1 --script SCRIPT",
     std::string("expect alert PARM\n") + kApplyBorder, std::string("line 5: ") + kNoMemoryAlert, 1},
    {"AlertExpectedAndNeverShown", "kxhost", "--script SCRIPT", "expect alert -108\necho a\n",
     "line 1: never shown: an error alert -108 (out of memory)", 1},
    {"ExpectWithoutACode", "kxhost", "--script SCRIPT", "expect alert\n", "line 1: usage: expect alert CODE|none", 1},
    {"MistypedCodeRefusedAtItsLine", "kxhost", "--script SCRIPT", "echo a\nexpect alert -1O8\necho b\n",
     "line 2: '-1O8' is no alert code (a number, -108, four characters, PARM, or none for an alert without a code)",
     1},
    {"AlertWithoutACodeExpected", "kxhost", "--plugins bare --script SCRIPT",
     "expect alert none\nrect r 0 0 10 10\necho after\n", "", 0, std::string("line 2: ") + kMissingFilesAlert},
    {"AlertWithoutACodeUnexpected", "kxhost", "--plugins bare --script SCRIPT", "rect r 0 0 10 10\n",
     std::string("line 1: ") + kMissingFilesAlert, 1},
    {"CodeExpectedForAnAlertWithoutOne", "kxhost", "--plugins bare --script SCRIPT",
     "expect alert -108\nrect r 0 0 10 10\n", std::string("line 2: ") + kMissingFilesAlert, 1},
    {"NoneExpectedAndNeverShown", "kxhost", "--script SCRIPT", "expect alert none\necho a\n",
     "line 1: never shown: an error alert without a code", 1},
    {"ExpectationsBeginningTheScriptCoverTheOpen", "kxhost", "--plugins bare --open doc.svg --script SCRIPT",
     "# opening shows the alert\n\nexpect alert none\necho a\n", "", 0,
     std::string("--open doc.svg: ") + kMissingFilesAlert},
    {"ExpectationAfterACommandTooLateForTheOpen", "kxhost", "--plugins bare --open doc.svg --script SCRIPT",
     "echo a\nexpect alert none\n", std::string("kxhost: --open doc.svg: ") + kMissingFilesAlert, 1},
    {"QuitAlertExpected", "kxhost", "--fail AllocateBlock 25 --script SCRIPT",
     "expect alert -108\nmenu \"Live Border\"\n", "", 0, kQuitAlert},
    {"QuitAlertUnexpected", "kxhost", "--fail AllocateBlock 25 --script SCRIPT", "menu \"Live Border\"\n",
     std::string("kxhost: ") + kQuitAlert, 1},
    {"WrongControlNameListsTheControls", "kxhost", "--script SCRIPT",
     std::string(kApplyBorder) + "press \"KALDORIX5: Live Border\" applyPGG\n",
     "line 5: no button 'applyPGG' in the panel 'KALDORIX5: Live Border' (did you mean 'applyPG'? its buttons: "
     "brightMinBtn, brightMidBtn, "
     "brightMaxBtn, brightnessReverse_f, shadow_f, autoStrokeStyle_f, liveUpdate_f, expandPG, releasePG, applyPG, "
     "helpBtn)",
     1},
    {"CancelledMenuNamesItsLine", "kxhost", "--script SCRIPT",
     "rect r 0 0 100 100\nselect r\nwindow \"KALDORIX5: Warp Effect\"\nclick cancelBtn\nend\nmenu KALDORIX5_Warp\n", "",
     0, "line 6: menu KALDORIX5_Warp: the plug-in answered 'STOP' (cancelled)"},
    {"ErrorAlertOfAnOption", "kxhost", "--fail CreateFlyoutMenu 1 --menu \"Live Border\"", "",
     std::string("kxhost: --menu \"Live Border\": ") + kNoMemoryAlert, 1},
    {"MessageAlertAtItsLine", "kxhost", "--script SCRIPT",
     "tool \"KALDORIX5: Warp Tool\"\ncheck \"KALDORIX5: Warp Tool\" trace_f on\n", "", 0,
     "line 2: message alert: Depending on target of Trace or the number of steps, a large number of paths will be "
     "created. Please be extra cautious when used."},
    {"WrongBuildIsOneLine", "kxhost", "--build KALDORIX5-CC2021", "",
     "kxhost: unknown build 'KALDORIX5-CC2021' (one of KALDORIX5-CC, KALDORIX5-CC2019, KALDORIX5-CC2020, "
     "KALDORIX5_CS6)",
     2},
    {"WrongBuildInTheSingleHost", "kxhost_cs6", "--build CS6", "",
     "kxhost: unknown build 'CS6' (one of KALDORIX5-CC, KALDORIX5-CC2019, KALDORIX5-CC2020, KALDORIX5_CS6)", 2},
    {"DisplayScaleOutOfRange", "kxhost", "--display-scale 0", "",
     "kxhost: --display-scale needs a number above 0 and at most 8, not '0'", 2},
    {"WaitOfAFraction", "kxhost", "--wait 0.5", "",
     "kxhost: --wait needs whole milliseconds from 1 to 3600000, not '0.5'", 2},
    {"WaitOfNothing", "kxhost", "--wait 0", "", "kxhost: --wait needs whole milliseconds from 1 to 3600000, not '0'",
     2},
    {"WaitPastAnHour", "kxhost", "--wait 3600001", "",
     "kxhost: --wait needs whole milliseconds from 1 to 3600000, not '3600001'", 2},
    {"FailCountNotWhole", "kxhost", "--fail AddTool 1.5", "", "kxhost: --fail needs a whole count of calls, not 1.5",
     2},
    {"UnknownMenuItem", "kxhost", "--menu Nope", "",
     std::string("kxhost: no menu item 'Nope' (the items: ") + kMenuItems + ")", 1},
    {"MisspeltMenuItem", "kxhost", "--menu \"Live Bordr\"", "",
     std::string("kxhost: no menu item 'Live Bordr' (did you mean 'Live Border'? the items: ") + kMenuItems + ")", 1},
    {"UnknownTool", "kxhost", "--tool Nope", "", std::string("kxhost: no tool 'Nope' (the tools: ") + kTools + ")", 1},
    {"ToolNamedInPart", "kxhost", "--tool Warp", "",
     std::string("kxhost: no tool 'Warp' (did you mean 'KALDORIX5: Warp Tool'? the tools: ") + kTools + ")", 1},
    {"KnownMenuItemAndTool", "kxhost", "--menu Help --tool \"KALDORIX5: Warp Tool\"", "", "", 0},
    {"InjectedFailureAtStartUp", "kxhost", "--fail AddTool 1", "",
     "kxhost: start-up failed: 'EPN ' (plug-in start-up failed)", 1},
    {"MisspeltFailFunction", "kxhost", "--fail AddTol 1", "",
     "kxhost: --fail AddTol 1: the host made no call of a function AddTol (did you mean 'AddTool'?)", 1},
    // An injected failure is said, quiet or not, also where the plug-in
    // passes over it; a block its DisposeBlock kept is no leak of the plug-in's.
    {"InjectedFailureOfDestroySaid", "kxhost", "--fail Destroy 1 --menu \"Live Border\"", "", "", 0,
     "--fail Destroy 1: the host failed that call with -108 (out of memory)"},
    {"InjectedFailureOfDestroyFlyoutMenuSaid", "kxhost", "--fail DestroyFlyoutMenu 1 --menu \"Live Border\"", "",
     "", 0, "--fail DestroyFlyoutMenu 1: the host failed that call with -108 (out of memory)"},
    {"BlockKeptByAnInjectedFailure", "kxhost", "--fail DisposeBlock 3", "", "", 0,
     "1 block(s) kept: the injected failure of DisposeBlock refused to free them"},
    {"SpotColourOfAHexWord", "kxhost", "--script SCRIPT",
     "spot S #ff0000 # red\nrect r 0 0 10 10\nstyle r fill=spot(S,1)\necho made\n", "", 0, "made"},
    {"FailCallNeverMade", "kxhost", "--fail AddTool 99", "",
     "kxhost: --fail AddTool 99: the host made only 7 call(s) of AddTool, so none failed", 1},
    {"HelpPrintsTheUsage", "kxhost", "--help", "", "", 0, "  --quiet        leaves out the host's log (blocks allocated and freed,"},
    {"ShortHelp", "kxhost", "-h --verbose", "", "", 0, "  --root DIR     the home: the folder where the host keeps what it stores, the"},
    {"HelpInTheSingleHost", "kxhost_cs6", "--help", "", "", 0, "  --help, -h     prints this"},
    {"HomeThatIsAFile", "kxhost", "--root case.kx", "",
     "kxhost: cannot use the home case.kx: Not a directory" + kHomeRemedy, 2},
    {"HomeBelowAFile", "kxhost", "--root case.kx/home", "",
     "kxhost: cannot use the home case.kx/home: Not a directory" + kHomeRemedy, 2},
    {"ScriptThatIsAFolder", "kxhost", "--script folder", "", "kxhost: cannot read the script folder: Is a directory", 2},
    {"MissingScript", "kxhost", "--script nosuch.kx", "",
     "kxhost: cannot read the script nosuch.kx: No such file or directory", 2},
    {"DocumentThatIsAFolder", "kxhost", "--open folder", "", "kxhost: cannot open 'folder': Is a directory", 2},
    {"MissingDocument", "kxhost", "--open nosuch.svg", "", "kxhost: cannot open 'nosuch.svg': No such file or directory",
     2},
    {"DamagedDocument", "kxhost", "--open trunc.svg --script SCRIPT", "echo a\n",
     "kxhost: cannot open 'trunc.svg': the document in the file has no end", 2},
    {"DocumentCutAfterItsRecordsBegin", "kxhost", "--open cut.svg --script SCRIPT", "echo a\n",
     "kxhost: cannot open 'cut.svg': the document in the file has no end", 2},
    {"DocumentCutAfterItsRecordsBeginInAScript", "kxhost", "--script SCRIPT", "open cut.svg\necho a\n",
     "line 1: cannot open 'cut.svg': the document in the file has no end", 1, "quitting"},
    {"ForeignDocument", "kxhost", "--open case.kx", "echo a\n",
     "kxhost: cannot open 'case.kx': no document in the file (no element of the namespace urn:x-kxhost:document)", 2},
    {"DocumentOpened", "kxhost", "--open doc.svg --script SCRIPT", "layers\n", "", 0, "layer \"L\": 0 art current"},
    {"MissingDocumentInAScript", "kxhost", "--script SCRIPT", "open nosuch.svg\n",
     "line 1: cannot open 'nosuch.svg': No such file or directory", 1},
    {"AmbiguousMenuText", "kxhost", "--menu Fractalize...", "",
     "kxhost: the menu text 'Fractalize...' is ambiguous: items 'TvLm Fractalize Filter', 'KALDORIX4' show it; "
     "name one",
     1},
    {"AmbiguousMenuTextInAScript", "kxhost", "--script SCRIPT", "menu Fractalize...\n",
     "line 1: the menu text 'Fractalize...' is ambiguous: items 'TvLm Fractalize Filter', 'KALDORIX4' show it; "
     "name one",
     1},
    {"HiddenPanel", "kxhost", "--script SCRIPT", "menu Help\nmenu Help\npress \"KALDORIX5: Help\" goBack\n",
     "line 3: the panel 'KALDORIX5: Help' is hidden", 1},
    {"UnansweredQuestionNamesItsLine", "kxhost", "--script SCRIPT",
     "rect r 0 0 100 100\nselect r\ntool \"KALDORIX5: Warp Tool\"\n"
     "flyout \"KALDORIX5: Warp Tool\" \"Default Settings\"\ncheck \"KALDORIX5: Warp Tool\" trace_f on\n"
     "drag 50 50 50 80 steps 2\n",
     "line 6: no answer was queued for: Depending on the object of Trace or the number of steps, a large number of "
     "paths will be created.",
     1},
    {"ByteOrderMarkSkipped", "kxhost", "--script SCRIPT", "\xEF\xBB\xBF" "echo marked\n", "", 0, "marked"},
    {"DisplayScaleTaken", "kxhost", "--build KALDORIX5-CC2019 --display-scale 2 --script SCRIPT",
     "panel x\n", "line 1: no panel 'x' (there is no panel)", 1},
    {"ControlByteInALine", "kxhost", "--script SCRIPT", std::string("echo a\necho", 11) + std::string("\0b\n", 3),
     "line 2: a control byte 0x00 at column 5", 1},
    {"EscapeInALine", "kxhost", "--script SCRIPT", "echo \x1b[2J\n", "line 1: a control byte 0x1B at column 6", 1},
    {"Latin1Line", "kxhost", "--script SCRIPT", "echo a\ntext t 10 10 \"caf\xE9\" 24\n",
     "line 2: the script is not UTF-8 text at column 18 (the byte 0xE9); save it as UTF-8", 1},
    {"ClockPastItsNanoseconds", "kxhost", "--script SCRIPT", "clock 1e300\n",
     "line 1: SECONDS must be a number from 0 to 9223372036, not 1e300", 1},
    {"CarriageReturnsEndLines", "kxhost", "--script SCRIPT", "echo a\r\necho b\r\n", "", 0},
    {"UnusedAnswersAreListed", "kxhost", "--script SCRIPT", "echo a\nfolder /tmp\nanswer yes\n",
     "line 2: never asked for: folder /tmp", 1},
    {"WindowNeverShownIsNamedWithItsLine", "kxhost", "--script SCRIPT",
     "echo a\nwindow \"Some Window\"\nclick OK\nend\n", "line 2: no window 'Some Window' took the steps given for it",
     1},
    {"CodesPrintAsCharacters", "kxhost", "--script SCRIPT", "undo\n", "line 1: there is nothing to undo", 1},
    {"EchoMakesNoDocument", "kxhost", "--script SCRIPT", "echo a\nbounds x\n", "line 2: no art named 'x'", 1},
    {"SingleBuildHandedOver", "kxhost", "--build KALDORIX5_CS6 --script SCRIPT", "echo handed\n", "", 0, "handed"},
    {"DoubleBuildHandedBack", "kxhost_cs6", "--build KALDORIX5-CC2020 --script SCRIPT", "echo back\n", "", 0,
     "back"},
    {"DefaultsWithinTheFolderNamedFromIt", "kxhost", "--help", "", "", 0, "                 (default plugins)",
     Home::missing, KX_BUILD_DIR},
    {"DefaultsElsewhereNamedFromTheBuildFolder", "kxhost", "--help", "", "", 0, "                 (default <build>/plugins)"},
    {"PluginsElsewhereNamedFromTheBuildFolder", "kxhost", "--script SCRIPT", "echo a\n", "", 0,
     "loading <build>/plugins/KALDORIX5-CC/KALDORIX5-CC.so"},
    {"PluginsGivenNamedAsGiven", "kxhost", "--plugins bare --script SCRIPT", "echo a\n", "", 0,
     "loading bare/KALDORIX5-CC/KALDORIX5-CC.so"},
};

// Without this gtest would print a failing row as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Text without a line end is returned whole, since substr stops at the end of the string; empty
// text gives the empty string that a row without an error expects.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so callers that
// rely on finding something in it must check for that themselves.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommandLine : public ::testing::TestWithParam<Case> {};

// Lays a home the user running kxhost cannot write: as root, that user is
// another one; false when the tests cannot switch to one.
bool layUnwritableHome(const std::filesystem::path& folder, Home home, std::string& runAs) {
  namespace fs = std::filesystem;
  // Asked before anything is changed, so a false leaves the case's folder as it was. An empty
  // runAs means the command runs as the user of the tests.
  if (!commandAsNobody(runAs)) return false;
  if (!runAs.empty()) {
    // The other user has to enter the case's folder and read case.kx in it, so everybody gets read
    // and search permission while writing stays with the owner (mode 0755).
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  }
  // Mode 0555: nobody has write permission, the owner included. Root passes over such bits, which
  // is why a run as root needs another user at all.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  // Made here so that kxhost finds the home instead of making one of its own, which it could then
  // write.
  fs::create_directory(folder / "home");
  // In this case the refusal comes from the home itself, so no folder is needed inside it.
  if (home == Home::readOnly) {
    fs::permissions(folder / "home", readOnly);
    return true;
  }
  // The home is that user's own; only the folder in it is not.
  if (!runAs.empty()) {
    // Gives the home to the user kxhost runs as, so the refusal can come from the inner folder
    // alone. EXPECT is used because an ASSERT returns without a value, which a function returning
    // bool does not allow.
    EXPECT_EQ(::chown((folder / "home").c_str(), kNobody, kNobody), 0);
  }
  // Made after the change of owner, so it still belongs to the user of the tests. The message
  // expected by HomeFolderThatCannotBeWritten names this folder.
  fs::create_directory(folder / "home" / "User Support");
  // The permissions are taken away last. Without a change of user kxhost owns this folder, and it
  // is the missing owner write bit that stops it.
  fs::permissions(folder / "home" / "User Support", readOnly);
  return true;
}

// Lays out the case's folder, turns the row into one shell command, runs it and compares the exit
// status, the first line of stderr and, where the row asks for it, stdout. Every row gets the same
// files, needed or not, so a new row can name any of them.
TEST_P(CommandLine, NamesTheErrorAndExits) {
  const Case& c = GetParam();
  TempFolder folder;
  // Binary mode keeps the carriage returns and NUL bytes that some rows test. The stream is a
  // temporary, so the file is closed and complete at the end of the statement, before the command
  // runs.
  std::ofstream(folder.path() / "case.kx", std::ios::binary) << c.script;
  std::filesystem::create_directory(folder.path() / "folder");
  // A folder with the name of an SVG file: the save accepts the name and fails only on writing,
  // with "Is a directory".
  std::filesystem::create_directory(folder.path() / "drawing.svg");
  std::ofstream(folder.path() / "doc.svg") << kDocumentStart << kDocumentEnd;
  std::ofstream(folder.path() / "trunc.svg") << kDocumentStart;
  const std::string_view start = kDocumentStart;
  // The + 1 keeps the line end, so the file stops right after the complete opening line and holds
  // no record.
  std::ofstream(folder.path() / "cut.svg") << "<svg>\n" << start.substr(0, start.find('\n') + 1);
  std::filesystem::create_directories(folder.path() / "bare" / "KALDORIX5-CC");
  // Just the library is linked in, under the path kxhost looks for below a plug-in folder, so the
  // build in "bare" has nothing beside it.
  std::filesystem::create_symlink(KX_BUILD_DIR "/plugins/KALDORIX5-CC/KALDORIX5-CC.so",
                                  folder.path() / "bare" / "KALDORIX5-CC" / "KALDORIX5-CC.so");
  std::string runAs;
  // A row with a missing home does not call the function at all and leaves runAs empty. The others
  // are skipped, not failed, where the user cannot be switched.
  if (c.home != Home::missing && !layUnwritableHome(folder.path(), c.home, runAs))
    GTEST_SKIP() << "running as root, with no setpriv to run as another user";
  std::string arguments = c.arguments;
  // Replaces the first SCRIPT only, 6 being its length; the lower-case option --script does not
  // match. "--script SCRIPT --script other.kx" becomes "--script case.kx --script other.kx", the
  // two names that ScriptGivenTwice expects.
  if (size_t at = arguments.find("SCRIPT"); at != std::string::npos) arguments.replace(at, 6, "case.kx");
  // The default home goes in front because some rows end with an option whose value is missing:
  // put after "--fail", --root would be read as that value. A row that names --root gets no second
  // one, which would be refused as given twice.
  if (arguments.find("--root") == std::string::npos) arguments = "--root home " + arguments;
  // Full paths, so the output lands in the case's folder also when runIn sends the command
  // elsewhere.
  const auto out = folder.path() / "out", err = folder.path() / "err";
  // The shell opens the redirections itself, as the user of the tests, so out and err can be
  // written even when runAs starts kxhost as a user who may not write in this folder. With --quiet
  // the host's log does not mix with the lines a row looks for.
  const std::string command = "cd " + (c.runIn ? std::string(c.runIn) : folder.path().string()) + " && " + runAs +
                              KX_BIN_DIR "/" + c.program + " --quiet --no-flush " + arguments + " >" + out.string() + " 2>" +
                              err.string();
  const int status = std::system(command.c_str());
  // std::system returns a wait status and not the exit code. WEXITSTATUS has a meaning only when
  // the command exited, so the test stops here otherwise.
  ASSERT_TRUE(WIFEXITED(status)) << command;
  // Both outputs are added to the failure, since a wrong code seldom explains itself.
  EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << contents(out) << contents(err);
  EXPECT_EQ(firstLine(contents(err)), c.firstError);
  if (!c.printed.empty()) {
    // The line ends on both sides make this a match of a whole line: "after" is looked for as
    // "\nafter\n" and is not found in "afterwards". The one put before the output lets its first
    // line match as well.
    EXPECT_NE(("\n" + contents(out)).find(std::string("\n") + c.printed + "\n"), std::string::npos) << contents(out);
  }
  if (c.exitCode == 2) {
    // Shows that the refusal came before the plug-in was loaded, as loading would already print.
    EXPECT_EQ(contents(out), "");
  }
}

// The Border object's record of a saved file: its class, data version and text.
std::string borderObject(const std::string& file) {
  const size_t at = file.find("plugin s:");
  // Takes the first record only, from its keyword to the end of its line. A file without one gives
  // an empty string, which the caller has to rule out before it compares.
  return at == std::string::npos ? "" : file.substr(at, file.find('\n', at) - at);
}

// The block text is the same in every build: a document saved by the CC
// build opens in CS6, and what CS6 saves opens in CC again.
TEST(DocumentFile, MovesFromTheCcBuildToCs6AndBack) {
  TempFolder folder;
  const auto script = folder.path() / "make.kx";
  // The script makes one styled card with one Live Border, so the saved file's first plug-in
  // record is that border's.
  std::ofstream(script) << "rect card 0 0 150 100\nstyle card stroke=#c0392b width=8\nmenu \"Live Border\"\n"
                           "select card\npress \"KALDORIX5: Live Border\" applyPG\nsave cc.svg\n";
  // Each build moves the card before it saves, so the document has been edited there and not just
  // copied through. The border's record has to come out the same even so.
  std::ofstream(folder.path() / "save-cs6.kx") << "move card 10 0\nsave cs6.svg\n";
  std::ofstream(folder.path() / "save-back.kx") << "move card 10 0\nsave back.svg\n";
  const std::string in = "cd " + folder.path().string() + " && " KX_BIN_DIR "/";
  // All three runs share one home, given by its full path.
  const std::string home = " --quiet --no-flush --root " + (folder.path() / "home").string();
  // Each run opens the file the one before it saved, so a failure stops the test here instead of
  // showing up later as a missing document. The output goes to a file that the failure message
  // quotes.
  ASSERT_EQ(std::system((in + "kxhost" + home + " --script make.kx >out 2>&1").c_str()), 0) << contents(folder.path() / "out");
  // The same program is started; --build alone selects CS6.
  ASSERT_EQ(std::system((in + "kxhost --build KALDORIX5_CS6" + home + " --open cc.svg --script save-cs6.kx >out 2>&1").c_str()), 0)
      << contents(folder.path() / "out");
  ASSERT_EQ(std::system((in + "kxhost" + home + " --open cs6.svg --script save-back.kx >out 2>&1").c_str()), 0)
      << contents(folder.path() / "out");
  const std::string cc = borderObject(contents(folder.path() / "cc.svg"));
  // Without this, three files that all lack the record would compare equal and the test would
  // pass.
  EXPECT_NE(cc, "");
  EXPECT_EQ(borderObject(contents(folder.path() / "cs6.svg")), cc);
  // Compared with the first file and not with cs6.svg, so the whole way there and back is checked.
  EXPECT_EQ(borderObject(contents(folder.path() / "back.svg")), cc);
}

// A document naming a plug-in class nobody registered is a file kxhost
// cannot use, as a damaged one is, though that is known only once the
// plug-in has started: the script does not run. The refusal lists the
// registered classes, with a hint where the name is a slip of one.
TEST(DocumentFile, NamingAClassNobodyRegisteredExitsTwo) {
  TempFolder folder;
  // The first run makes a real document with a plug-in object in it; the copies below differ from
  // that document in the class name alone.
  std::ofstream(folder.path() / "make.kx") << kApplyBorder << "save border.svg\n";
  std::ofstream(folder.path() / "after.kx") << "echo ran\n";
  const std::string in = "cd " + folder.path().string() + " && " KX_BIN_DIR "/kxhost --quiet --no-flush --root home ";
  ASSERT_EQ(std::system((in + "--script make.kx >out 2>&1").c_str()), 0) << contents(folder.path() / "out");
  const std::string file = contents(folder.path() / "border.svg");
  const size_t at = file.find("plugin s:");
  ASSERT_NE(at, std::string::npos);
  // The keyword "plugin s:" is 9 characters long, so from is the first character of the class
  // name, and the name runs up to the next space.
  const size_t from = at + 9, to = file.find(' ', from);
  // The file's texts escape bytes as %XX.
  const auto unescaped = [](const std::string& text) {
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
      // Takes the two hex digits after a % as one byte: in "a%20b" the 20 gives 32, a space. The
      // text must have two digits after each %, as stoi throws where it finds none.
      out += text[k] == '%' ? char(std::stoi(text.substr(k + 1, 2), nullptr, 16)) : text[k];
      // Steps over the two digits; the loop's own step then passes the last of them, so "a%20b"
      // goes on at b.
      if (text[k] == '%') k += 2;
    }
    return out;
  };
  // The escaped form goes back into the files, the plain one is what kxhost prints.
  const std::string written = file.substr(from, to - from), registered = unescaped(written);
  // The swap below needs characters 1 and 2. The written form is at least as long as the plain
  // one, so checking the plain one covers both.
  ASSERT_GE(registered.size(), 4u);
  std::string slip = written;
  // Two neighbouring letters change places, as ABCD would become ACBD: no longer the registered
  // name, but close enough to bring a hint.
  std::swap(slip[1], slip[2]);
  // The first name resembles no class, so no hint may appear; the second has to bring the
  // registered name as its hint.
  const struct {
    std::string written, hint;
  } cases[] = {{"Nobody", ""}, {slip, "did you mean '" + registered + "'? "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    // Puts the name in place of the original and leaves the bytes before and after it alone, so
    // nothing but the class can be the reason for the refusal.
    std::ofstream(folder.path() / "other.svg") << file.substr(0, from) << c.written << file.substr(to);
    // Here stderr has a file of its own, so the refusal can be checked as its first line and
    // stdout searched for what the script would print.
    const int status = std::system((in + "--open other.svg --script after.kx >out 2>err").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string said = firstLine(contents(folder.path() / "err"));
    // Searching backwards from position 0 can match only at the start, so this checks how the line
    // begins.
    EXPECT_EQ(said.rfind("kxhost: cannot open 'other.svg': ", 0), 0u) << said;
    // The hint stands between the bracket and the list. For "Nobody" it is empty, so the text must
    // go straight from "is registered (" to "the classes: " and a needless hint fails the test.
    EXPECT_NE(said.find("no plug-in class '" + unescaped(c.written) + "' is registered (" + c.hint + "the classes: "),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("\"" + registered + "\""), std::string::npos) << "listed as a script quotes it";
    // after.kx echoes "ran"; its absence shows that the script was not started, which the exit
    // code alone would not tell.
    EXPECT_EQ(contents(folder.path() / "out").find("ran"), std::string::npos);
  }
}

// What kxhost prints, the host's log included, names the build's folders
// from the build folder, whether it runs there or elsewhere: never by this
// machine's whole path.
TEST(Paths, NoneIsTheBuildFoldersWholePath) {
  TempFolder folder;
  std::ofstream(folder.path() / "case.kx") << kApplyBorder << "panel \"KALDORIX5: Live Border\"\n";
  // Run once inside the build folder and once outside it, as the two cases name the folders
  // differently: relative to the current folder, or beginning with <build>.
  for (const std::string& runIn : {std::string(KX_BUILD_DIR), folder.path().string()}) {
    const auto out = folder.path() / "out";
    // No --quiet here, since the log is part of what is checked, and both streams go into one
    // file. Home, script and output are given by full paths because the current folder changes
    // between the runs.
    const std::string command = "cd " + runIn + " && " KX_BIN_DIR "/kxhost --no-flush --root " +
                                (folder.path() / "home").string() + " --script " +
                                (folder.path() / "case.kx").string() + " >" + out.string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << contents(out);
    // Makes sure the log was printed at all: an empty output would pass the next check without
    // showing anything.
    EXPECT_NE(contents(out).find("loading "), std::string::npos) << contents(out);
    EXPECT_EQ(contents(out).find(KX_BUILD_DIR), std::string::npos) << "run in " << runIn << ":\n" << contents(out);
  }
}

// A single row can be run by its name, for instance with
// --gtest_filter=Cases/CommandLine.NamesTheErrorAndExits/SaveAsPng.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A run with the host's log printed: the alerts and questions it shows, the
// only lines that name one.
struct Shown {
  const char* name;
  std::string arguments;  // case.kx is the script
  std::string script;
  // The complete lines in the order they are printed, from stdout and stderr together, each with
  // the script line it arose at.
  std::vector<std::string> said;
};

const char* const kTraceCaution =
    "message alert: Depending on target of Trace or the number of steps, a large number of paths will be created. "
    "Please be extra cautious when used.";

const Shown kShown[] = {
    // The panel the host refused to make is not set up afterwards, which
    // would show an alert of its own for each call.
    {"OneFailureOneAlert", "--fail Create 1 --script " KX_EXAMPLES_DIR "/border.kx", "",
     {std::string("line 27: ") + kNoMemoryAlert}},
    {"ErrorAlert", "--fail NewArt 1 --script case.kx", kApplyBorder, {std::string("line 4: ") + kNoMemoryAlert}},
    {"MessageAlert", "--script case.kx", "tool \"KALDORIX5: Warp Tool\"\ncheck \"KALDORIX5: Warp Tool\" trace_f on\n",
     {std::string("line 2: ") + kTraceCaution}},
    {"Question", "--script case.kx",
     "rect r 0 0 100 100\nselect r\ntool \"KALDORIX5: Warp Tool\"\n"
     "flyout \"KALDORIX5: Warp Tool\" \"Default Settings\"\ncheck \"KALDORIX5: Warp Tool\" trace_f on\n"
     "answer yes\ndrag 50 50 50 80 steps 2\n",
     {std::string("line 5: ") + kTraceCaution,
      "line 7: question: Depending on the object of Trace or the number of steps, a large number of paths will be "
      "created. Proceed? To stop Trace, please uncheck 'Trace' option."}},
};

void PrintTo(const Shown& s, std::ostream* os) { *os << s.name; }

class AlertPrinted : public ::testing::TestWithParam<Shown> {};

// Runs without --quiet and collects the lines that speak of an alert or a question, so that an
// alert reported both by the log and by the script runner would show up twice.
TEST_P(AlertPrinted, Once) {
  const Shown& c = GetParam();
  TempFolder folder;
  std::ofstream(folder.path() / "case.kx", std::ios::binary) << c.script;
  const auto out = folder.path() / "out";
  // Both streams go into one file; read apart, an alert printed once on each would look right in
  // both.
  const std::string command = "cd " + folder.path().string() + " && " KX_BIN_DIR "/kxhost --no-flush --root home " +
                              c.arguments + " >" + out.string() + " 2>&1";
  // Only a shell that could not be started counts as a failure here. The exit code is left out
  // because a run with an unexpected error alert ends with 1, as the rows with --fail do.
  ASSERT_NE(std::system(command.c_str()), -1);
  std::istringstream printed(contents(out));
  std::vector<std::string> said;
  // The words are searched anywhere in a line, so a script added to the table must not print them
  // itself.
  for (std::string line; std::getline(printed, line);)
    if (line.find("alert") != std::string::npos || line.find("question") != std::string::npos) said.push_back(line);
  // Comparing the whole lists checks the number, the wording and the order of the lines at once.
  EXPECT_EQ(said, c.said) << contents(out);
}

INSTANTIATE_TEST_SUITE_P(Runs, AlertPrinted, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
