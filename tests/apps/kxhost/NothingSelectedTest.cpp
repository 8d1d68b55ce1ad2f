// With nothing selected, an effect, a filter or a panel acts on nothing, the
// copies a live object drew from the selection before included; with the
// live object's source selected, the same lines act as they always did.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "ExampleScriptTest.h"

namespace {

// A live object drawn from a selection whose copies are not all selected, so
// that the selected ones are whole objects of their own in its result art.
struct DrawingObject {
  const char* name;
  const char* effect;  // its menu item; its panel is "KALDORIX5: " and this
  const char* source;  // lines that make the art "src" it is applied to
  const char* field;   // a field of its panel, and a value it updates the object with
  const char* value;
};

const DrawingObject kDrawingObjects[] = {
    // The locked member is left out of the selection, and so out of its copies'.
    {"Shadow", "Live Shadow", "rect a 0 0 100 60\nrect b 120 0 60 60\ngroup src a b\nlock b\n", "offset", "20"},
    {"Trail", "Live Trail", "rect src 0 0 100 60\n", "step", "5"},
};

struct ActingCommand {
  const char* name;
  // Its lines, given the live object's panel title in quotes.
  std::string (*lines)(const DrawingObject& object, const std::string& panel);
  // What it says when it finds nothing to work on, either way (nullptr: it
  // says nothing); with the source selected, whether it changes the document.
  const char* refusal;
  bool changesTheSelected;
};

const ActingCommand kActingCommands[] = {
    {"WarpEffect",
     [](const DrawingObject&, const std::string&) -> std::string {
       return "window \"KALDORIX5: Warp Effect\"\n  click okBtn\nend\nmenu KALDORIX5_Warp\n";
     },
     nullptr, true},
    {"FractalizeEffect",
     [](const DrawingObject&, const std::string&) -> std::string {
       return "window \"KALDORIX5: Fractalize Effect\"\n  click okBtn\nend\nmenu KALDORIX4\n";
     },
     nullptr, true},
    // The filter run on a path at the start, run again: it works on paths alone.
    {"FilterAgain", [](const DrawingObject&, const std::string&) -> std::string { return "repeat\n"; },
     "the filter answered '!sel' (nothing suitable selected)", false},
    {"PanelField",
     [](const DrawingObject& object, const std::string& panel) {
       return "enter " + panel + " " + object.field + " " + object.value + "\n";
     },
     nullptr, true},
};

void PrintTo(const std::tuple<DrawingObject, ActingCommand>& row, std::ostream* os) {
  *os << std::get<0>(row).name << " " << std::get<1>(row).name;
}

class NothingSelected : public StartedExampleScript,
                        public ::testing::WithParamInterface<std::tuple<DrawingObject, ActingCommand>> {
 protected:
  // What the lines printed; a failed line fails the test.
  std::string lines(const std::string& text) {
    std::ostringstream out;
    EXPECT_TRUE(run(text, out)) << out.str();
    return out.str();
  }
  bool run(const std::string& text, std::ostream& out) {
    std::istringstream in(text);
    return kxscript::ScriptRunner(plugin.host, out, out).run(in);
  }
  // The command, which either runs or refuses as its row says.
  void runCommand() {
    const ActingCommand& command = std::get<1>(GetParam());
    std::ostringstream out;
    const bool ran = run(command.lines(std::get<0>(GetParam()), panel()), out);
    EXPECT_EQ(ran, command.refusal == nullptr) << out.str();
    if (command.refusal) {
      EXPECT_NE(out.str().find(command.refusal), std::string::npos) << out.str();
    }
  }
  std::string saved(const std::string& name) { return readFile(plugin.home.path() / name); }

  // The live object drawn from its selected source, then the selection as
  // selectAfter leaves it; the document is saved as before.svg.
  void drawn(const char* selectAfter) {
    const DrawingObject& object = std::get<0>(GetParam());
    lines(std::string("document model=rgb\n") +
          "clock 1000\n"
          "path wire \"M 0 200 L 100 200\"\n"
          "select wire\n"
          "window \"KALDORIX5: Fractalize Filter\"\n  click okBtn\nend\n"
          "menu \"TvLm Fractalize Filter\"\n"
          "select none\n" +
          object.source + "menu \"" + object.effect + "\"\n" + "select src\n" + "press " + panel() + " applyPG\n" +
          selectAfter + "save before.svg\n");
  }
  std::string panel() { return std::string("\"KALDORIX5: ") + std::get<0>(GetParam()).effect + "\""; }
};

TEST_P(NothingSelected, ChangesNothing) {
  drawn("select none\n");
  runCommand();
  EXPECT_EQ(lines("selection\n"), "selection:\n");
  lines("save after.svg\n");
  EXPECT_EQ(saved("after.svg"), saved("before.svg"));
}

TEST_P(NothingSelected, WithTheSourceSelectedActsAsBefore) {
  drawn("");
  runCommand();
  lines("save after.svg\n");
  EXPECT_EQ(saved("after.svg") != saved("before.svg"), std::get<1>(GetParam()).changesTheSelected);
}

INSTANTIATE_TEST_SUITE_P(Commands, NothingSelected,
                         ::testing::Combine(::testing::ValuesIn(kDrawingObjects), ::testing::ValuesIn(kActingCommands)),
                         [](const ::testing::TestParamInfo<std::tuple<DrawingObject, ActingCommand>>& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
