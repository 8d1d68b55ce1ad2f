// Art near the largest real: every live
// object made of it, and every example document with one coordinate set to
// the largest real and then moved, either draws finitely or answers the
// host's error with an empty result, and the document saved after it holds no
// infinity and opens again to the same bytes. Fractalize counts the cuts of
// art of any length without undefined conversion (the sanitizer build runs
// these too): a length past the work bound answers its error, nothing made.
#include <algorithm>
#include <regex>
#include <set>
#include <vector>

#include "ExampleScriptTest.h"
#include "ScriptTest.h"
#include "core/ErrorReport.h"
#include "document/Document.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

// What a script line answers when the regeneration it causes meets art past
// the largest real: the host's refusal of a value that is not finite, the 3D
// engine's overflow, or the work bound's error.
const char* const kDocumentedAnswers[] = {
    "answered 'PARM' (bad parameter) when the host announced the changes",
    ("answered '!oVf' (the calculation overflows: the shape cannot be mapped) when the host announced the changes"),
    "answered -108 (out of memory) when the host announced the changes"};

// What a script printed without its error alerts: a regeneration that fails
// shows one wherever it runs, opening the file included.
std::string withoutErrorAlerts(const std::string& printed) {
  static const std::regex alert(R"(line \d+: error alert [^\n]*\n)");
  return std::regex_replace(printed, alert, "");
}

// The first "inf" or "nan", in any case, that no letter or underscore
// touches on either side, with the characters beside it; empty for none. A
// scan, not a regular expression: the library's take minutes over the large
// files under the sanitizers.
std::string notFiniteValue(const std::string& file) {
  const auto wordChar = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (size_t k = 0; k + 3 <= file.size(); ++k) {
    const char a = lower(file[k]), b = lower(file[k + 1]), c = lower(file[k + 2]);
    const bool named = (a == 'i' && b == 'n' && c == 'f') || (a == 'n' && b == 'a' && c == 'n');
    const bool before = k > 0, after = k + 3 < file.size();
    if (named && !(before && wordChar(file[k - 1])) && !(after && wordChar(file[k + 3])))
      return file.substr(k - before, 3 + before + after);
  }
  return "";
}

TEST(NotFiniteValue, IsFoundAsAWordOfItsOwnInAnyCase) {
  EXPECT_EQ(notFiniteValue("inf"), "inf");
  EXPECT_EQ(notFiniteValue("d=\"M -INF 2\""), "-INF ");
  EXPECT_EQ(notFiniteValue("x=\"1NaN\""), "1NaN\"");
  EXPECT_EQ(notFiniteValue("<info nano_inf infinity>"), "");
  EXPECT_EQ(notFiniteValue("1e308 -3.4e38"), "");
}

class ExtremeSizes : public StartedExampleScript, protected ScriptOutput {
 protected:
  // Runs the script text; false when a line failed, what it printed in output.
  bool script(const std::string& text) { return runLines(plugin.host, text); }

  // Saves the document, checks that the file holds no value that is not
  // finite, opens it and saves it again to the same bytes.
  void expectSavedFileOpensAgain() {
    script("save extreme.svg\nopen extreme.svg\nsave again.svg\n");
    ASSERT_EQ(withoutErrorAlerts(output.str()), "saved extreme.svg\nopened extreme.svg\nsaved again.svg\n");
    const std::string file = readFile(plugin.home.path() / "extreme.svg");
    EXPECT_EQ(notFiniteValue(file), "") << "the file holds a value that is not finite";
    EXPECT_EQ(readFile(plugin.home.path() / "again.svg"), file);
  }

  // Every plug-in object of the document, its edit and result art walked too.
  std::vector<ArtId> pluginObjects() {
    std::vector<ArtId> found;
    Document& d = *plugin.host.document();
    for (ArtId layer : d.layers())
      for (ArtId id : d.subtree(layer))
        if (d.node(id).kind == kPluginArt) found.push_back(id);
    return found;
  }
  bool resultEmpty(ArtId object) {
    Document& d = *plugin.host.document();
    return d.node(d.node(object).result).first == kNoArt;
  }
};

// The failed line's message is one of the documented answers.
void expectDocumentedAnswer(const std::string& shown, int line) {
  const std::string printed = withoutErrorAlerts(shown);
  const std::string prefix = "line " + std::to_string(line) + ": the plug-in ";
  EXPECT_TRUE(printed.starts_with(prefix) && std::any_of(std::begin(kDocumentedAnswers), std::end(kDocumentedAnswers),
                                                         [&](const char* a) { return printed.find(a) != std::string::npos; }))
      << printed;
}

// One live object made from a panel's Apply with the panel's Default Settings.
struct Generator {
  const char* name;
  const char* lines;  // made on the art named s, selected
};

const Generator kGenerators[] = {
    {"Tiling", "menu \"Live Tiling\"\nflyout \"KALDORIX5: Live Tiling\" \"Default Settings\"\n"},
    {"Frame", "menu \"Live Frame\"\nflyout \"KALDORIX5: Live Frame\" \"Default Settings\"\n"},
    {"Explosion", "menu \"Live Explosion\"\nflyout \"KALDORIX5: Live Explosion\" \"Default Settings\"\n"},
    {"Generation", "menu \"Live Generation\"\nflyout \"KALDORIX5: Live Generation\" \"Default Settings\"\n"},
    {"Galaxy", "menu \"Live Galaxy\"\nflyout \"KALDORIX5: Live Galaxy\" \"Default Settings\"\n"},
    {"Circle", "menu \"Live Circle\"\nflyout \"KALDORIX5: Live Circle\" \"Default Settings\"\n"},
    {"Reflections", "menu \"Live Reflections\"\nflyout \"KALDORIX5: Live Reflections\" \"Default Settings\"\n"},
    {"Trail", "menu \"Live Trail\"\nflyout \"KALDORIX5: Live Trail\" \"Default Settings\"\n"},
    {"Border", "menu \"Live Border\"\nflyout \"KALDORIX5: Live Border\" \"Default Settings\"\n"},
    {"Neon", "menu \"Live Neon\"\nflyout \"KALDORIX5: Live Neon\" \"Default Settings\"\n"},
    {"Shadow", "menu \"Live Shadow\"\nflyout \"KALDORIX5: Live Shadow\" \"Default Settings\"\n"},
    {"Cutout", "menu \"Live Cutout\"\nflyout \"KALDORIX5: Live Cutout\" \"Default Settings\"\n"},
    {"Emboss", "menu \"Live Emboss\"\nflyout \"KALDORIX5: Live Emboss\" \"Default Settings\"\n"},
    {"ThreeDPath", "menu \"Live 3D Path\"\nflyout \"KALDORIX5: Live 3D Path\" \"Default Settings\"\n"},
    {"SymbolPath",
     "ellipse dot 0 0 6 6\nsymbol Dot dot\nhide dot\nmenu \"Live Symbol Path\"\n"
     "flyout \"KALDORIX5: Live Symbol Path\" \"Default Settings\"\nsymbols Dot\n"},
};

// The art s: at 1e308, spanning the reals, and at the largest real.
struct Source {
  const char* name;
  const char* line;
};

// A zigzag path named s of that many anchors, as a script line.
std::string zigzag(size_t anchors) {
  std::string line = "path s \"M 0 0";
  for (size_t i = 1; i < anchors; ++i) line += " L " + std::to_string(i) + (i % 2 ? " 7" : " 0");
  return line + "\"";
}

const std::string kLongPath = zigzag(20000);

const Source kSources[] = {
    {"Huge", "rect s 0 0 1e308 1e308"},
    {"SpanningTheReals", "path s \"M -1.7e308 -1.7e308 L 1.7e308 -1.7e308 L 1.7e308 1.7e308 L -1.7e308 1.7e308 Z\""},
    {"AtTheLargestReal", "rect s 1.7976931348623157e308 0 1 1"},
    {"FarAndLarge", "star s 1e308 -1e308 5 1e307 1e306"},
};

class ExtremeLiveObjects : public ExtremeSizes, public ::testing::WithParamInterface<std::tuple<Generator, Source>> {};

TEST_P(ExtremeLiveObjects, DrawFinitelyOrAnswerTheErrorWithAnEmptyResult) {
  const auto& [generator, source] = GetParam();
  const std::string setup = std::string("document units=pt model=rgb\nclock 1700000000\n") + source.line +
                            "\nstyle s fill=#ff0000 stroke=#000000 width=2\n" + generator.lines + "select s\n";
  ASSERT_TRUE(script(setup)) << output.str();
  const std::string title = std::string("KALDORIX5: Live ") +
                            (std::string(generator.name) == "ThreeDPath"   ? "3D Path"
                             : std::string(generator.name) == "SymbolPath" ? "Symbol Path"
                                                                            : generator.name);
  const bool drawn = script("press \"" + title + "\" applyPG\n");
  const std::vector<ArtId> objects = pluginObjects();
  ASSERT_EQ(objects.size(), 1u) << output.str();
  if (drawn) {
    EXPECT_FALSE(resultEmpty(objects[0]));
  } else {
    expectDocumentedAnswer(output.str(), 1);
    EXPECT_TRUE(resultEmpty(objects[0])) << "a half-made result";
  }
  expectSavedFileOpensAgain();
}

INSTANTIATE_TEST_SUITE_P(Extremes, ExtremeLiveObjects,
                         ::testing::Combine(::testing::ValuesIn(kGenerators), ::testing::ValuesIn(kSources)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A path longer than the host's segment count is refused at its line, nothing
// made; one at the count is saved and opens again to the same bytes.
TEST_F(ExtremeSizes, APathPastTheSegmentCountIsRefusedAndOneAtItOpensAgain) {
  ASSERT_TRUE(script("document units=pt model=rgb\n")) << output.str();
  EXPECT_FALSE(script(zigzag(32768) + "\n"));
  EXPECT_EQ(output.str(), "line 1: the path 's' has 32768 anchors; a path holds at most 32767\n");
  EXPECT_FALSE(script("bounds s\n"));
  EXPECT_EQ(output.str(), "line 1: no art named 's'\n");
  EXPECT_FALSE(script("path s \"M 0 0 L 1 1 Z " + zigzag(32768).substr(8) + "\n"));
  EXPECT_EQ(output.str(), "line 1: the path 's' has 32768 anchors; a path holds at most 32767\n")
      << "a compound path's part is refused the same";
  ASSERT_TRUE(script(zigzag(32767) + "\nstyle s fill=none stroke=#000000 width=1\n")) << output.str();
  expectSavedFileOpensAgain();
}

// A long source: what a generator would make past the host's segment count or
// the work bound answers that error with an empty result, and the document
// saved opens again either way.
INSTANTIATE_TEST_SUITE_P(LongPath, ExtremeLiveObjects,
                         ::testing::Combine(::testing::Values(kGenerators[8]),
                                            ::testing::Values(Source{"TwentyThousandAnchors", kLongPath.c_str()})),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name); });

// The generators whose sums overflow answer the error at 1e308.
class OverflowingSums : public ExtremeSizes, public ::testing::WithParamInterface<Generator> {};

TEST_P(OverflowingSums, AnswersTheHostsRefusalAtTenToThe308) {
  ASSERT_TRUE(script(std::string("document units=pt model=rgb\nrect s 0 0 1e308 1e308\n") + GetParam().lines +
                     "select s\n"))
      << output.str();
  EXPECT_FALSE(script(std::string("press \"KALDORIX5: Live ") + GetParam().name + "\" applyPG\n"));
  EXPECT_EQ(output.str(), "line 1: the plug-in answered 'PARM' (bad parameter) when the host announced the changes\n");
  expectSavedFileOpensAgain();
}

INSTANTIATE_TEST_SUITE_P(Extremes, OverflowingSums, ::testing::Values(kGenerators[0], kGenerators[1], kGenerators[2]),
                         [](const auto& info) { return std::string(info.param.name); });

// The examples that save a document with live objects or live effects.
const std::string kExamples[] = {"spacing", "rotating-copies", "trail", "border", "neon", "shading",
                                 "symbol-path", "live-3d", "fractalize", "effects"};

// The named paths that live objects and live effects are made from: each
// plug-in object's first named path inside its edit art, and every named path
// carrying live effects.
std::vector<std::string> sourceNames(const Document& d) {
  std::set<std::string> names;
  std::vector<std::string> ordered;
  const auto take = [&](ArtId id) {
    const std::string& name = d.node(id).props->name;
    if (!name.empty() && d.node(id).kind == kPathArt && names.insert(name).second) ordered.push_back(name);
  };
  for (ArtId layer : d.layers())
    for (ArtId id : d.subtree(layer)) {
      const kxhost::doc::ArtNode& n = d.node(id);
      if (!n.props->liveEffects.empty()) take(id);
      if (n.kind != kPluginArt) continue;
      for (ArtId inside : d.subtree(n.edit))
        if (d.node(inside).kind == kPathArt && !d.node(inside).props->name.empty()) {
          take(inside);
          break;
        }
    }
  return ordered;
}

// The file with the first coordinate of the named path's first anchor set to
// the largest real: a hostile document that still opens.
std::string withLargestCoordinate(const std::string& file, const std::string& name) {
  const size_t props = file.find("\nprops ");
  size_t at = props;
  for (; at != std::string::npos; at = file.find("\nprops ", at + 1)) {
    const size_t end = file.find('\n', at + 1);
    std::istringstream words(file.substr(at + 1, end - at - 1));
    std::string word;
    for (int k = 0; k < 7 && words >> word; ++k) {
    }
    if (word == "s:" + name) break;
  }
  if (at == std::string::npos) return "";
  const size_t seg = file.find("\nseg ", at);
  const size_t first = seg + 5, firstEnd = file.find(' ', first);
  return file.substr(0, first) + "0x1.fffffffffffffp+1023" + file.substr(firstEnd);
}

class HostileExample : public ExtremeSizes, public ::testing::WithParamInterface<std::string> {};

TEST_P(HostileExample, EachSourceAtTheLargestRealMovedDrawsFinitelyOrAnswersItsError) {
  run(GetParam() + ".kx");
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(plugin.home.path()))
    if (entry.path().extension() == ".svg") saved.push_back(entry.path());
  ASSERT_FALSE(saved.empty());
  std::sort(saved.begin(), saved.end());
  int sources = 0;
  for (const auto& file : saved) {
    const std::string text = readFile(file);
    plugin.host.openDocument(file);
    for (const std::string& name : sourceNames(*plugin.host.document())) {
      SCOPED_TRACE(file.filename().string() + ": " + name);
      const std::string hostile = withLargestCoordinate(text, name);
      ASSERT_FALSE(hostile.empty());
      std::ofstream(plugin.home.path() / "hostile.kxsvg") << hostile;
      plugin.host.openDocument(plugin.home.path() / "hostile.kxsvg");
      ASSERT_EQ(plugin.host.idle(), kNoErr);
      if (!script("move " + name + " 1 1\n")) expectDocumentedAnswer(output.str(), 1);
      expectSavedFileOpensAgain();
      ++sources;
    }
  }
  EXPECT_GT(sources, 0);
}

INSTANTIATE_TEST_SUITE_P(Extremes, HostileExample, ::testing::ValuesIn(kExamples), [](const auto& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

// Fractalize's cut count on a line of 2e20 points, and on one whose length
// passes the largest real: the work bound's error, the path as it was, as a
// filter and as a live effect.
struct LongLine {
  const char* name;
  const char* path;
};

const LongLine kLongLines[] = {
    {"TwoTimesTenToTheTwenty", "path s \"M -1e20 0 L 1e20 0\""},
    {"LongerThanTheLargestReal", "path s \"M -9e307 0 L 9e307 0\""},
    {"AtTheLargestReal", "path s \"M -1.7976931348623157e308 0 L 1.7976931348623157e308 0\""},
};

class FractalizeLongLines : public ExtremeSizes, public ::testing::WithParamInterface<LongLine> {};

TEST_P(FractalizeLongLines, TheFilterAnswersTheWorkBoundsErrorAndChangesNothing) {
  ASSERT_TRUE(script(std::string("document units=pt model=rgb\nclock 1700000000\n") + GetParam().path +
                     "\nstyle s stroke=#1f4e9c width=1.5 fill=none\nselect s\nanchors s\n"))
      << output.str();
  const std::string before = output.str();
  EXPECT_FALSE(script("window \"KALDORIX5: Fractalize Filter\"\n  popup presetPopUpBtn \"Default Settings\"\n"
                      "  click okBtn\nend\nmenu \"TvLm Fractalize Filter\"\n"));
  EXPECT_NE(output.str().find("line 5: menu TvLm Fractalize Filter: the plug-in answered -108 (out of memory)"),
            std::string::npos)
      << output.str();
  ASSERT_TRUE(script("anchors s\n"));
  EXPECT_EQ(output.str(), before);
  expectSavedFileOpensAgain();
}

TEST_P(FractalizeLongLines, TheLiveEffectAnswersTheWorkBoundsErrorAndDrawsNothing) {
  ASSERT_TRUE(script(std::string("document units=pt model=rgb\nclock 1700000000\n") + GetParam().path +
                     "\nstyle s stroke=#1f4e9c width=1.5 fill=none\nselect s\nanchors s\n"))
      << output.str();
  const std::string before = output.str();
  // The run's error is shown once, though the apply's dialog runs the effect
  // at its opening and again at each change; the effect is not attached.
  EXPECT_FALSE(script("window \"KALDORIX5: Fractalize Effect\"\n  popup presetPopUpBtn \"Default Settings\"\n"
                      "  click okBtn\nend\nmenu \"KALDORIX4\"\n"));
  EXPECT_EQ(withoutErrorAlerts(output.str()), "line 5: menu KALDORIX4: the plug-in answered 'STOP' (cancelled)\n");
  std::vector<std::string> errors;
  for (const auto& alert : plugin.host.user().shown())
    if (alert.kind == kxhost::ShownAlert::Kind::error) errors.push_back(alert.text);
  EXPECT_EQ(errors, std::vector<std::string>{qvr::error_alert_text(kOutOfMemoryErr)});
  ASSERT_TRUE(script("effects s\nanchors s\n"));
  EXPECT_EQ(output.str(), "s: 0 live effects\n" + before);
  expectSavedFileOpensAgain();
}

INSTANTIATE_TEST_SUITE_P(Extremes, FractalizeLongLines, ::testing::ValuesIn(kLongLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
