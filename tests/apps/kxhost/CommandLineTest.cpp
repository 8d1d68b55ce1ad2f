// kxhost as a person runs it: each case's arguments, the first line it writes
// on stderr (none when all went well) and its exit code.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace {

// Each case runs in a folder of its own holding case.kx, an empty folder
// "folder" and the home "home"; an exit code of 2 says the plug-in was never
// loaded, so nothing is printed on stdout.
struct Case {
  const char* name;
  const char* program;
  std::string arguments;  // SCRIPT stands for the case's script file
  std::string script;     // written to that file, NUL bytes included
  std::string firstError;
  int exitCode;
  const char* printed = "";  // a line stdout must hold, when given
};


const Case kCases[] = {
    {"UnknownOptionIsNamed", "kxhost", "--verbose", "", "kxhost: unknown option '--verbose'", 2},
    {"MissingValueIsNamed", "kxhost", "--script", "", "kxhost: --script needs a value", 2},
    {"WrongBuildIsOneLine", "kxhost", "--build KALDORIX5-CC2021", "",
     "kxhost: unknown build 'KALDORIX5-CC2021' (one of KALDORIX5-CC, KALDORIX5-CC2019, KALDORIX5-CC2020, "
     "KALDORIX5_CS6)",
     2},
    {"WrongBuildInTheSingleHost", "kxhost_cs6", "--build CS6", "",
     "kxhost: unknown build 'CS6' (one of KALDORIX5-CC, KALDORIX5-CC2019, KALDORIX5-CC2020, KALDORIX5_CS6)", 2},
    {"DisplayScaleOutOfRange", "kxhost", "--display-scale 0", "",
     "kxhost: --display-scale needs a number above 0 and at most 8, not '0'", 2},
    {"FailCountNotWhole", "kxhost", "--fail AddTool 1.5", "", "kxhost: --fail needs a whole count of calls, not 1.5",
     2},
    {"UnknownMenuItem", "kxhost", "--menu Nope", "", "kxhost: no menu item 'Nope'", 1},
    {"UnknownTool", "kxhost", "--tool Nope", "", "kxhost: no tool 'Nope'", 1},
    {"KnownMenuItemAndTool", "kxhost", "--menu Help --tool \"KALDORIX5: Warp Tool\"", "", "", 0},
    {"InjectedFailureAtStartUp", "kxhost", "--fail AddTool 1", "",
     "kxhost: start-up failed: 'EPN ' (plug-in start-up failed)", 1},
    {"MisspeltFailFunction", "kxhost", "--fail AddTol 1", "",
     "kxhost: --fail AddTol 1: the host made no call of a function AddTol (did you mean AddTool?)", 1},
    {"FailCallNeverMade", "kxhost", "--fail AddTool 99", "",
     "kxhost: --fail AddTool 99: the host made only 7 call(s) of AddTool, so none failed", 1},
    {"HelpPrintsTheUsage", "kxhost", "--help", "", "", 0, "  --quiet        leaves out the host's log (blocks allocated and freed,"},
    {"ShortHelp", "kxhost", "-h --verbose", "", "", 0, "  --root DIR     the home: the folder where the host keeps what it stores, the"},
    {"HelpInTheSingleHost", "kxhost_cs6", "--help", "", "", 0, "  --help, -h     prints this"},
    {"HomeThatIsAFile", "kxhost", "--root case.kx", "", "kxhost: cannot use the home case.kx: Not a directory", 2},
    {"HomeBelowAFile", "kxhost", "--root case.kx/home", "", "kxhost: cannot use the home case.kx/home: Not a directory",
     2},
    {"ScriptThatIsAFolder", "kxhost", "--script folder", "", "kxhost: cannot read the script folder: Is a directory", 2},
    {"MissingScript", "kxhost", "--script nosuch.kx", "",
     "kxhost: cannot read the script nosuch.kx: No such file or directory", 2},
    {"DocumentThatIsAFolder", "kxhost", "--open folder", "", "kxhost: cannot open 'folder': Is a directory", 2},
    {"MissingDocument", "kxhost", "--open nosuch.svg", "", "kxhost: cannot open 'nosuch.svg': No such file or directory",
     2},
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
     "panel x\n", "line 1: no panel 'x'", 1},
    {"ControlByteInALine", "kxhost", "--script SCRIPT", std::string("echo a\necho", 11) + std::string("\0b\n", 3),
     "line 2: a control byte 0x00 at column 5", 1},
    {"EscapeInALine", "kxhost", "--script SCRIPT", "echo \x1b[2J\n", "line 1: a control byte 0x1B at column 6", 1},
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
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, NamesTheErrorAndExits) {
  const Case& c = GetParam();
  TempFolder folder;
  std::ofstream(folder.path() / "case.kx", std::ios::binary) << c.script;
  std::filesystem::create_directory(folder.path() / "folder");
  std::string arguments = c.arguments;
  if (size_t at = arguments.find("SCRIPT"); at != std::string::npos) arguments.replace(at, 6, "case.kx");
  const auto out = folder.path() / "out", err = folder.path() / "err";
  const std::string command = "cd " + folder.path().string() + " && " KX_BIN_DIR "/" + c.program +
                              " --quiet --root home " + arguments + " >out 2>err";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << contents(out) << contents(err);
  EXPECT_EQ(firstLine(contents(err)), c.firstError);
  if (*c.printed) {
    EXPECT_NE(("\n" + contents(out)).find(std::string("\n") + c.printed + "\n"), std::string::npos) << contents(out);
  }
  if (c.exitCode == 2) {
    EXPECT_EQ(contents(out), "");
  }
}

// The Border object's record of a saved file: its class, data version and text.
std::string borderObject(const std::string& file) {
  const size_t at = file.find("plugin s:");
  return at == std::string::npos ? "" : file.substr(at, file.find('\n', at) - at);
}

// The block text is the same in every build: a document saved by the CC
// build opens in CS6, and what CS6 saves opens in CC again.
TEST(DocumentFile, MovesFromTheCcBuildToCs6AndBack) {
  TempFolder folder;
  const auto script = folder.path() / "make.kx";
  std::ofstream(script) << "rect card 0 0 150 100\nstyle card stroke=#c0392b width=8\nmenu \"Live Border\"\n"
                           "select card\npress \"KALDORIX5: Live Border\" applyPG\nsave cc.svg\n";
  std::ofstream(folder.path() / "save-cs6.kx") << "move card 10 0\nsave cs6.svg\n";
  std::ofstream(folder.path() / "save-back.kx") << "move card 10 0\nsave back.svg\n";
  const std::string in = "cd " + folder.path().string() + " && " KX_BIN_DIR "/";
  const std::string home = " --quiet --root " + (folder.path() / "home").string();
  ASSERT_EQ(std::system((in + "kxhost" + home + " --script make.kx >out 2>&1").c_str()), 0) << contents(folder.path() / "out");
  ASSERT_EQ(std::system((in + "kxhost --build KALDORIX5_CS6" + home + " --open cc.svg --script save-cs6.kx >out 2>&1").c_str()), 0)
      << contents(folder.path() / "out");
  ASSERT_EQ(std::system((in + "kxhost" + home + " --open cs6.svg --script save-back.kx >out 2>&1").c_str()), 0)
      << contents(folder.path() / "out");
  const std::string cc = borderObject(contents(folder.path() / "cc.svg"));
  EXPECT_NE(cc, "");
  EXPECT_EQ(borderObject(contents(folder.path() / "cs6.svg")), cc);
  EXPECT_EQ(borderObject(contents(folder.path() / "back.svg")), cc);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
