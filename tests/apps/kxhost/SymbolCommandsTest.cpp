// The script commands of symbols: what they make, and the lines they refuse.
#include <gtest/gtest.h>

#include "ScriptTest.h"
#include "document/ArtGeometry.h"
#include "document/Symbols.h"

namespace {

// Runs short scripts through the host and checks both outcomes of the symbol commands: the
// document and the printed bounds after lines that succeed, and the exact message of lines that
// are refused. The refused lines are rows of a table run by one parameterized test. Each row runs
// after the same two lines, which make the art r and the symbol S that the messages speak of.
class SymbolScript : public HostScript {};

TEST_F(SymbolScript, DefinesChoosesPlacesAndRedefinesSymbols) {
  ASSERT_TRUE(run("rect r 0 0 10 20\n"
                  "rect wide 0 0 40 4\n"
                  "symbol Box r\n"
                  "symbol Bar wide\n"
                  "symbols Bar Box\n"
                  "instance i Box 100 50\n"
                  "bounds i\n"
                  "redefine Box wide\n"
                  "bounds i\n"
                  "profile r 1 2 3.5 4\n"))
      << output.str();
  // The instance is centred on 100 50 and its bounds reach half a unit past the 10 by 20 art, so
  // left is 100 - 5 - 0.5 = 94.5. Redefining keeps the lower left corner, not the centre: right
  // becomes 94.5 + 41 = 135.5.
  EXPECT_EQ(output.str(),
            "bounds i: left 94.5 bottom 39.5 right 105.5 top 60.5\n"
            "bounds i: left 94.5 bottom 39.5 right 135.5 top 44.5\n");
  kxhost::doc::Document& d = *host.document();
  const AISymbolHandle box = kxhost::doc::findSymbol(d, "Box"), bar = kxhost::doc::findSymbol(d, "Bar");
  // The choice keeps the order of the symbols line, Bar before Box, although Box was defined
  // first.
  EXPECT_EQ(kxhost::doc::selectedSymbols(d), (std::vector<AISymbolHandle>{bar, box}));
  ASSERT_TRUE(run("symbols none\n"));
  EXPECT_TRUE(kxhost::doc::selectedSymbols(d).empty());
  const AIMatchingArtSpec any{kAnyArt, 0, 0};
  for (kxhost::doc::ArtId id : d.matching(&any, 1))
    if (d.node(id).props->name == "r") {
      EXPECT_EQ(d.node(id).props->widthProfile, (std::vector<AIReal>{1, 2, 3.5, 4}));
    }
}

struct BadSymbolLine {
  // Becomes the end of the test's name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  const char* line;
  const char* message;
};

class SymbolScriptErrors : public SymbolScript, public ::testing::WithParamInterface<BadSymbolLine> {};

TEST_P(SymbolScriptErrors, AreReportedWithTheirLine) {
  EXPECT_FALSE(run(std::string("rect r 0 0 10 10\nsymbol S r\n") + GetParam().line + "\n"));
  EXPECT_EQ(output.str(), std::string("line 3: ") + GetParam().message + "\n");
}

// ProfileNegative gives four widths for the four anchors of r, so that it passes the count check
// and reaches the one for the sign.
INSTANTIATE_TEST_SUITE_P(
    Script, SymbolScriptErrors,
    ::testing::Values(BadSymbolLine{"TakenSymbolName", "symbol S r", "the symbol name 'S' is taken"},
                      BadSymbolLine{"NoSuchArt", "symbol T nothing", "no art named 'nothing'"},
                      BadSymbolLine{"NoSuchSymbol", "instance i T 0 0", "no symbol named 'T' (the symbols: S)"},
                      BadSymbolLine{"SymbolInAnotherCase", "instance i s 0 0",
                                    "no symbol named 's' (did you mean 'S'? the symbols: S)"},
                      BadSymbolLine{"TakenArtName", "instance r S 0 0", "the name 'r' is taken"},
                      BadSymbolLine{"BadNumber", "instance i S x 0", "expected an x, found 'x'"},
                      BadSymbolLine{"Usage", "redefine S", "usage: redefine SYMBOL ART"},
                      BadSymbolLine{"PanelUnknown", "symbols S T", "no symbol named 'T' (the symbols: S)"},
                      BadSymbolLine{"ProfileCount", "profile r 1 2", "'r' has 4 anchors, 2 widths given"},
                      BadSymbolLine{"ProfileNegative", "profile r 1 2 -3 4", "a width cannot be negative: '-3'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
