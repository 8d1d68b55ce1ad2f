// Scripts run against the stand-in host.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "ScriptTest.h"

namespace {

// Runs short scripts through the fixture's run, then checks two things: the text left in output
// and the document that host holds. Art is found again by the name a script gave it. Host and its
// document last from one run to the next within a test, so a later run can build on earlier art,
// while output holds the text of the latest run alone. The parameterised suites derive from this
// fixture and feed it rows of a script with the report expected for it.
class Script : public HostScript {
 protected:
  // Walks the document's art and returns the first whose name is equal, or kNoArt when none is. It
  // reads host.document() without a check, so a document must exist: tests whose script may not
  // have made one test the pointer first.
  kxhost::doc::ArtId named(const std::string& name) {
    // The zeros are the mask of attributes to compare and the values wanted for them. An empty
    // mask leaves attributes out of the match, so art is taken whatever its kind or state.
    const AIMatchingArtSpec any{kAnyArt, 0, 0};
    for (kxhost::doc::ArtId id : host.document()->matching(&any, 1))
      if (host.document()->node(id).props->name == name) return id;
    return kxhost::doc::kNoArt;
  }
};

TEST_F(Script, MakesArtStylesItAndListsTheSelection) {
  // One script covers both places for a comment, a line of its own and the tail of a command. The
  // group line takes a and s out of the layer into g, so the later style line can name g alone.
  ASSERT_TRUE(
      run("document units=cm model=cmyk\n"
          "# a comment line\n"
          "rect a 0 0 10 10   # and a trailing one\n"
          "star s 50 50 5 20 8\n"
          "group g a s\n"
          "style g fill=cmyk(0, 1, 0, 0) stroke=none\n"
          "select s\n"
          "selection\n"))
      << output.str();
  // Selecting s also lists what holds it, outermost first: the layer, then the group g. Its
  // sibling a stays out of the list.
  EXPECT_EQ(output.str(), "selection: layer Layer 1 g s\n");
  kxhost::doc::Document& d = *host.document();
  EXPECT_EQ(d.rulerUnits(), kCentimetersUnits);
  EXPECT_EQ(d.colorModel(), kDocCMYKColorModel);
  const auto& rect = d.node(named("a"));
  EXPECT_EQ(rect.parent, named("g"));
  // The script styled g, not a, so a four-colour fill here shows that a style given to a group
  // reaches its members.
  EXPECT_EQ(rect.props->style.fill.color.kind, kFourColor);
  EXPECT_FALSE(rect.props->style.strokePaint);
  EXPECT_EQ(d.node(named("g")).first, named("a"));  // members stack as listed
}

TEST_F(Script, SeveralSubpathsMakeACompoundPathAndClipMakesAClippingGroup) {
  // The second M starts a second subpath, which turns ring into a compound path. In the clip line
  // the first name after c is the mask and the rest is what it clips.
  ASSERT_TRUE(
      run("path ring \"M0 0 H10 V10 H0 Z M2 2 H8 V8 H2 Z\"\n"
          "ellipse mask 5 5 5 5\n"
          "clip c mask ring\n"))
      << output.str();
  kxhost::doc::Document& d = *host.document();
  const auto& ring = d.node(named("ring"));
  EXPECT_EQ(ring.kind, kCompoundPathArt);
  // Differing first and last children prove that the compound holds at least two paths, one for
  // each subpath.
  EXPECT_NE(ring.first, ring.last);
  EXPECT_TRUE(d.node(named("c")).props->clipped);
  EXPECT_TRUE(d.node(named("mask")).props->attributes & kArtIsClipMask);
}

TEST_F(Script, QueuesTheUsersAnswersAndListsThoseNeverTaken) {
  // Answers are queued for questions asked later. None of these lines asks one, so the run fails
  // and names each answer left over, with the line that queued it.
  EXPECT_FALSE(run("answer yes\nanswer no\npick rgb(1, 0, 0)\npick cancel\n"));
  EXPECT_EQ(output.str(),
            "line 1: never asked for: answer yes\n"
            "line 2: never asked for: answer no\n"
            "line 3: never asked for: colour choice\n"
            "line 4: never asked for: colour choice cancelled\n");
  // Reporting the leftovers does not remove them: the calls here still take them in the order
  // queued, yes before no. Colour choices are asked for apart from these, rgb first, and the
  // cancelled one comes back empty.
  EXPECT_TRUE(host.user().ask("first?"));
  EXPECT_FALSE(host.user().ask("second?"));
  auto picked = host.user().chooseColor();
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->kind, kThreeColor);
  EXPECT_FALSE(host.user().chooseColor());
}

TEST_F(Script, EchoSelectionAndBoundsMakeNoDocument) {
  // With no document, selection prints its heading with nothing after it and succeeds, while
  // bounds needs art by name and fails. The null check at the end covers both runs, so neither
  // reading nor failing may create a document.
  ASSERT_TRUE(run("echo hi there\nselection\n")) << output.str();
  EXPECT_EQ(output.str(), "hi there\nselection:\n");
  EXPECT_FALSE(run("bounds a\n"));
  EXPECT_EQ(output.str(), "line 1: no art named 'a'\n");
  EXPECT_EQ(host.document(), nullptr);
}

// Control bytes end the script with the line and column; a tab is a blank and
// a line may end in a carriage return.
TEST_F(Script, AControlByteInALineIsAnError) {
  // The first text is built with its length, since a plain literal would end at the zero byte.
  // Fifteen bytes reach as far as the c, so that script's last line also has no newline. Columns
  // count from 1: "echo b" fills six, which puts the zero byte at 7. In the last case the carriage
  // return before the newline passes, but the one inside the next line is refused.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {std::string("echo a\necho b\0c\n", 15), "a\nline 2: a control byte 0x00 at column 7\n"},
      {"echo \x7f\n", "line 1: a control byte 0x7F at column 6\n"},
      {"echo\ta\r\necho \rb\n", "a\nline 2: a control byte 0x0D at column 6\n"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(run(c.text));
    // Where an earlier line echoed a, that text stays ahead of the error: lines run as they are
    // reached, and a bad byte further down does not hold back those before it.
    EXPECT_EQ(output.str(), c.error);
  }
}

// A line that is not UTF-8 text (a script saved in another encoding) ends the
// script at its line and the column of the first bad sequence, counted in
// characters, before the line changes anything; UTF-8 text, a byte-order
// mark before it, is taken as it is.
TEST_F(Script, ALineThatIsNotUtf8IsRefusedAtItsColumn) {
  // In "echo \xC3\xA9t\xE9" the two bytes of the first accented letter count as one character, so
  // the bad byte is at column 8, not 9. A sequence cut short names the bytes that had fitted, as
  // 0xE2 0x82 does; 0xED before 0xA0 would encode a surrogate and 0xC0 can begin no sequence, so
  // one byte is named. The byte-order mark takes no column. Its literal is split before echo
  // because a hex escape would otherwise swallow the e and c.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"rect r 0 0 10 10\necho ok\ntext t 10 10 \"caf\xE9\" 24\n",
       "ok\nline 3: the script is not UTF-8 text at column 18 (the byte 0xE9); save it as UTF-8\n"},
      {"echo \xC3\xA9t\xE9\n", "line 1: the script is not UTF-8 text at column 8 (the byte 0xE9); save it as UTF-8\n"},
      {"echo \xE2\x82\n", "line 1: the script is not UTF-8 text at column 6 (the bytes 0xE2 0x82); save it as UTF-8\n"},
      {"echo \xED\xA0\x80\n", "line 1: the script is not UTF-8 text at column 6 (the byte 0xED); save it as UTF-8\n"},
      {"echo \xC0\xAF\n", "line 1: the script is not UTF-8 text at column 6 (the byte 0xC0); save it as UTF-8\n"},
      {"\xEF\xBB\xBF" "echo \xE9\n",
       "line 1: the script is not UTF-8 text at column 6 (the byte 0xE9); save it as UTF-8\n"},
      {"echo \xC3\xA9\x01\n", "line 1: a control byte 0x01 at column 7\n"},
  };
  for (const auto& c : cases) {
    // Each case starts without a document, so art left by the case before cannot affect the check
    // for t.
    host.closeDocument();
    EXPECT_FALSE(run(c.text));
    EXPECT_EQ(output.str(), c.error);
    // The first case has a document, made by its rect line, and there t must be missing. The echo
    // cases may have none, and named would then read through a null pointer, hence the order of
    // the two tests.
    EXPECT_TRUE(!host.document() || named("t") == kxhost::doc::kNoArt);
  }
  ASSERT_TRUE(run("\xEF\xBB\xBF" "text t 10 10 \"caf\xC3\xA9 \xE2\x9C\x93\" 24\necho \xC3\xA9\n")) << output.str();
  EXPECT_EQ(output.str(), "\xC3\xA9\n");
  EXPECT_EQ(host.document()->node(named("t")).props->text, "caf\xC3\xA9 \xE2\x9C\x93");
}

TEST_F(Script, UndoTakesBackTheLastLine) {
  // The bounds reach half a unit beyond the path on each side: moved by 5, the left edge is 5 -
  // 0.5 = 4.5 and the right 15 + 0.5 = 15.5. The bounds line between move and undo changes nothing
  // and so makes no undo step; undo takes back the move.
  ASSERT_TRUE(run("rect a 0 0 10 10\nmove a 5 0\nbounds a\nundo\nbounds a\n")) << output.str();
  EXPECT_EQ(
      output.str(),
      "bounds a: left 4.5 bottom -0.5 right 15.5 top 10.5\nbounds a: left -0.5 bottom -0.5 right 10.5 top 10.5\n");
}

TEST_F(Script, PrintsAPathsAnchorsHandlesAndCorners) {
  // The curve's first control point, 10 0, becomes the out handle of anchor 0 and its second, 20
  // 10, the in handle of anchor 1. On straight sides a handle lies on its anchor. Z closes the
  // path without adding a fourth anchor.
  ASSERT_TRUE(run("path p \"M0 0 C10 0 20 10 20 20 L0 20 Z\"\nanchors p\n")) << output.str();
  EXPECT_EQ(output.str(),
            "anchors p: 3 closed\n"
            "  0: 0 0 in 0 0 out 10 0 corner\n"
            "  1: 20 20 in 20 10 out 20 20 corner\n"
            "  2: 0 20 in 0 20 out 0 20 corner\n");
  // A group has no anchors of its own, even with a path inside it. p is still there from the run
  // above.
  EXPECT_FALSE(run("group g p\nanchors g\n"));
  EXPECT_FALSE(run("anchors\n"));
}

TEST_F(Script, SavesTheDocumentAsSvg) {
  std::string file = (home.path() / "out.svg").string();
  // The path is quoted in the script so that a blank in it would not split it into two words; the
  // report gives it without the quotes.
  ASSERT_TRUE(run("ellipse e 0 0 10 10\nsave \"" + file + "\"\n")) << output.str();
  EXPECT_EQ(output.str(), "saved " + file + "\n");
  EXPECT_TRUE(std::filesystem::file_size(file) > 100);
  EXPECT_FALSE(run("save /no/such/folder/x.svg\n"));
}

// A colour standing alone is a word, wherever a colour is offered; any other
// word begun by '#' starts a comment, after a command or on a line of its own.
TEST_F(Script, AColourWordIsNoComment) {
  // The word #ff0000 after Red is a whole colour and so an argument, while the lone # after it
  // begins a comment. Once a comment has begun, colours in it are not read, as with #00ff00. The
  // last line starts with seven digits, which is no colour, so the whole line is a comment.
  ASSERT_TRUE(
      run("# a comment line: #ff0000 in it is no word\n"
          "spot Red #ff0000 # a comment after a colour\n"
          "rect r 0 0 10 10\n"
          "style r fill=spot(Red,1) # #00ff00 in a comment\n"
          "#abcdef0 a comment\n"))
      << output.str();
  const auto& spots = host.document()->resources().customColors;
  ASSERT_EQ(spots.size(), 1u);
  EXPECT_EQ(spots.nthValue(0).name, "Red");
  // Hex components are scaled to the range 0 to 1, so ff becomes 1.
  EXPECT_EQ(spots.nthValue(0).color.c.rgb.red, 1);
  EXPECT_EQ(host.document()->node(named("r")).props->style.fill.color.kind, kCustomColor);
  // A word that is no colour begins a comment, which leaves the line short.
  EXPECT_FALSE(run("spot Green #00ff00#\n"));
  EXPECT_EQ(output.str(), "line 1: usage: spot NAME COLOUR\n");
}

// A row of the suites below. The name ends the test's own name, so googletest needs it unique
// within a suite and made of letters, digits or underscores. The report is compared whole,
// including its last newline.
struct BadScriptLine {
  const char* name;
  const char* script;
  const char* report;
};

class BadScripts : public Script, public ::testing::WithParamInterface<BadScriptLine> {};

TEST_P(BadScripts, StopWithTheLineNumber) {
  // The report must be the entire output, so the lines before the failing one have to be silent
  // commands, and nothing may be printed after the error.
  EXPECT_FALSE(run(GetParam().script));
  EXPECT_EQ(output.str(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Kxhost, BadScripts,
    ::testing::Values(BadScriptLine{"UnknownCommand", "rect a 0 0 1 1\nfly away\n",
                                    "line 2: unknown command 'fly' (did you mean 'flyout'? the commands: actions, "
                                    "anchors, annotations, answer, bounds, check, clip, clock, compound, control, copy, cursor, deselect, "
                                    "document, drag, echo, edit, effects, ellipse, end, enter, expect, flyout, folder, "
                                    "gradient, group, guide, hide, instance, interpolate, layer, layers, link, lock, "
                                    "menu, model, mouse, move, name, open, panel, path, pick, placed, play, polygon, "
                                    "popup, press, profile, radio, record, rect, redefine, repeat, resources, result, "
                                    "rotate, save, scale, segment, select, selection, slide, spot, star, stepper, "
                                    "style, symbol, symbols, text, tool, undo, units, wait, window)\n"},
                      BadScriptLine{"CommandInAnotherCase", "Rect a 0 0 1 1\n",
                                    "line 1: unknown command 'Rect' (did you mean 'rect'? the commands: actions, "
                                    "anchors, annotations, answer, bounds, check, clip, clock, compound, control, "
                                    "copy, cursor, deselect, document, drag, echo, edit, effects, ellipse, end, "
                                    "enter, expect, flyout, folder, gradient, group, guide, hide, instance, "
                                    "interpolate, layer, layers, link, lock, menu, model, mouse, move, name, open, "
                                    "panel, path, pick, placed, play, polygon, popup, press, profile, radio, record, "
                                    "rect, redefine, repeat, resources, result, rotate, save, scale, segment, select, "
                                    "selection, slide, spot, star, stepper, style, symbol, symbols, text, tool, undo, "
                                    "units, wait, window)\n"},
                      BadScriptLine{"NotANumber", "rect a 0 zero 1 1\n", "line 1: expected a bottom, found 'zero'\n"},
                      BadScriptLine{"WrongCount", "ellipse e 1 2\n", "line 1: usage: ellipse NAME CX CY RX RY\n"},
                      BadScriptLine{"UnknownName", "\n\nstyle ghost fill=none\n", "line 3: no art named 'ghost'\n"},
                      BadScriptLine{"MisspeltName", "rect ghost 0 0 1 1\nstyle gohst fill=none\n",
                                    "line 2: no art named 'gohst' (did you mean 'ghost'?)\n"},
                      BadScriptLine{"NoColour", "rect a 0 0 1 1\nstyle a fill=red\n",
                                    "line 2: not a colour: 'red' (a colour is none, #rrggbb, gray(G), rgb(R,G,B), "
                                    "cmyk(C,M,Y,K) with components from 0 to 1, spot(NAME,TINT) or "
                                    "gradient(NAME[,ANGLE]))\n"},
                      BadScriptLine{"MisspeltColour", "rect a 0 0 1 1\nstyle a fill=rbg(1,0,0)\n",
                                    "line 2: not a colour: 'rbg(1,0,0)' (did you mean 'rgb'? a colour is none, "
                                    "#rrggbb, gray(G), rgb(R,G,B), cmyk(C,M,Y,K) with components from 0 to 1, "
                                    "spot(NAME,TINT) or gradient(NAME[,ANGLE]))\n"},
                      BadScriptLine{"ShortHexColour", "rect a 0 0 1 1\nstyle a fill=#ff000\n",
                                    "line 2: not a colour: '#ff000' (a colour is none, #rrggbb, gray(G), rgb(R,G,B), "
                                    "cmyk(C,M,Y,K) with components from 0 to 1, spot(NAME,TINT) or "
                                    "gradient(NAME[,ANGLE]))\n"},
                      BadScriptLine{"SignedHexColour", "rect a 0 0 1 1\nstyle a fill=#-12345\n",
                                    "line 2: not a colour: '#-12345' (a colour is none, #rrggbb, gray(G), "
                                    "rgb(R,G,B), cmyk(C,M,Y,K) with components from 0 to 1, spot(NAME,TINT) or "
                                    "gradient(NAME[,ANGLE]))\n"},
                      BadScriptLine{"UnknownSpot", "spot Sky #87ceeb\nrect a 0 0 1 1\nstyle a fill=spot(Ski,1)\n",
                                    "line 3: no spot colour named 'Ski' (did you mean 'Sky'? the spot colours: Sky)\n"},
                      BadScriptLine{"NoSpotAtAll", "rect a 0 0 1 1\nstyle a fill=spot(Sky,1)\n",
                                    "line 2: no spot colour named 'Sky' (the document has no spot colour)\n"},
                      BadScriptLine{"MisspeltStyleKey", "rect a 0 0 1 1\nstyle a fil=none\n",
                                    "line 2: unknown style key 'fil' (did you mean 'fill'? the keys: fill, stroke, "
                                    "width, cap, join, miter, dash, dashoffset, evenodd, align, opacity)\n"},
                      BadScriptLine{"MisspeltUnit", "units pts\n",
                                    "line 1: unknown unit 'pts' (did you mean 'pt'? one of: pt, in, cm, mm, pc, px)\n"},
                      BadScriptLine{"MisspeltWindowStep", "window \"Some Window\"\n  tpye cycle 3\n",
                                    "line 2: unknown window step 'tpye' (did you mean 'type'? the steps: click, type, "
                                    "label, rows, choose, optionclick, doubleclick, drag, check, popup, radio, slide, "
                                    "key)\n"},
                      BadScriptLine{"UnknownEvent", "play \"Live Border\"\n",
                                    "line 1: no action event named 'Live Border' (no action event is registered)\n"},
                      BadScriptLine{"NameTaken", "rect a 0 0 1 1\nrect a 0 0 2 2\n", "line 2: the name 'a' is taken\n"},
                      BadScriptLine{"BadColour", "rect a 0 0 1 1\nstyle a fill=rgb(2, 0, 0)\n",
                              "line 2: colour component 2 is outside 0 to 1\n"},
                      BadScriptLine{"UnknownUnit", "document units=furlong\n",
                              "line 1: unknown unit 'furlong' (one of: pt, in, cm, mm, pc, px)\n"},
                      BadScriptLine{"OpenQuote", "text t 0 0 \"unfinished\n", "line 1: a quote is not closed\n"},
                      BadScriptLine{"FewSides", "polygon p 0 0 2 5\n",
                              "line 1: the sides must be a whole number from 3 to 10000, not 2\n"},
                      BadScriptLine{"NothingToUndo", "undo\n", "line 1: there is nothing to undo\n"},
                      BadScriptLine{"MissingWord", "units\n", "line 1: usage: units pt|in|cm|mm|pc|px\n"},
                      BadScriptLine{"NoSuchMenuItem", "menu \"Fly Away\"\n",
                                    "line 1: no menu item 'Fly Away' (no menu item is registered)\n"},
                      BadScriptLine{"NoSuchTool", "tool Broomstick\n",
                                    "line 1: no tool 'Broomstick' (no tool is registered)\n"},
                      BadScriptLine{"NoSuchGradient", "rect a 0 0 1 1\nstyle a fill=gradient(None)\n",
                                    "line 2: no gradient named 'None' (the document has no gradient)\n"},
                      BadScriptLine{"MisspeltGradient",
                                    "gradient Sunset linear 0:#ff8800 100:#8800ff\nrect a 0 0 1 1\n"
                                    "style a fill=gradient(Sunet)\n",
                                    "line 3: no gradient named 'Sunet' (did you mean 'Sunset'? the gradients: "
                                    "Sunset)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines that would put a real past the largest into the document fail and
// leave it as it was: the saved file is the one before the line.
class PastTheLargestReal : public Script, public ::testing::WithParamInterface<BadScriptLine> {};

// Saves the document before and after the failing line and compares the two files, which catches a
// change anywhere that saving records, not just in the art the line names.
TEST_P(PastTheLargestReal, FailsTheLineAndChangesNothing) {
  const std::string before = (home.path() / "before.svg").string(), after = (home.path() / "after.svg").string();
  // The art called far ends at 1e308 + 1e307 = 1.1e308, still under the largest double of about
  // 1.8e308, so it is accepted here yet leaves little room for the rows that transform it. The art
  // called near is ordinary and must come through unchanged too.
  ASSERT_TRUE(run("rect far 1e308 0 1e307 1e307\nrect near 0 0 10 10\nsave \"" + before + "\"\n")) << output.str();
  EXPECT_FALSE(run(GetParam().script));
  EXPECT_EQ(output.str(), GetParam().report);
  ASSERT_TRUE(run("save \"" + after + "\"\n")) << output.str();
  std::ifstream a(before), b(after);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
}

// No number written in these scripts is itself too large; the result is. The rect would end at
// 1e308 + 1e308 = 2e308, and the relative l reaches the same sum. In the compound row the first
// subpath is fine, but the second fails the whole path, so no part of p may remain.
INSTANTIATE_TEST_SUITE_P(
    Kxhost, PastTheLargestReal,
    ::testing::Values(
        BadScriptLine{"RectWiderThanTheReals", "rect r 1e308 0 1e308 1\n",
                      "line 1: the path 'r' lies past the largest real of this build\n"},
        BadScriptLine{"RelativePathData", "path p \"M 1e308 0 l 1e308 0\"\n",
                      "line 1: the path 'p' lies past the largest real of this build\n"},
        BadScriptLine{"CompoundPathData", "path p \"M 0 0 L 1 1 M 1e308 0 l 1e308 0\"\n",
                      "line 1: the path 'p' lies past the largest real of this build\n"},
        BadScriptLine{"Move", "move far 1e308 0\n", "line 1: 'far' moved lies past the largest real of this build\n"},
        BadScriptLine{"Scale", "scale far 4\n", "line 1: 'far' scaled lies past the largest real of this build\n"},
        BadScriptLine{"Rotate", "rotate far 45\n", "line 1: 'far' rotated lies past the largest real of this build\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A gradient laid over art wider than the reals would need a matrix past them.
TEST_F(Script, AGradientOverArtWiderThanTheRealsIsRefused) {
  // Both ends, -1.7e308 and 1.7e308, fit in a double, so the path itself is accepted. Its width,
  // 3.4e308, does not, and the gradient has to span that width.
  ASSERT_TRUE(run("path wide \"M -1.7e308 0 L 1.7e308 0 L 1.7e308 1 Z\"\ngradient g linear 0:#000000 100:#ffffff\n"))
      << output.str();
  // A copy, not a reference: the style is read again after the failed line and compared with this
  // one.
  const AIPathStyle before = host.document()->node(named("wide")).props->style;
  EXPECT_FALSE(run("style wide fill=gradient(g)\n"));
  EXPECT_EQ(output.str(), "line 1: the fill of 'wide' lies past the largest real of this build\n");
  EXPECT_EQ(host.document()->node(named("wide")).props->style.fill.color.kind, before.fill.color.kind);
}

}  // namespace
