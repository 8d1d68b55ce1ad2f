/*
 * Carries out a script line by line against a host. run cuts a line into words, execute picks the
 * method by the first word, and that method checks the words before it drives the host; a
 * ScriptError from any of them ends the script at that line. Names live in names_ as handles,
 * which are resolved again at each use. Lines between "window" and "end" are collected as steps
 * instead of being carried out. Answers, window steps and expected alerts must be queued on lines
 * before the command that needs them, and finish reports what is left over.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <istream>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <sstream>

#include "AIPaintStyle.h"
#include "AITransformArt.h"
#include "AlertText.h"
#include "Colors.h"
#include "CursorCommand.h"
#include "DocumentCommands.h"
#include "LayerCommands.h"
#include "EffectCommands.h"
#include "filesave/FileText.h"
#include "FileCommands.h"
#include "InspectCommands.h"
#include "MouseCommands.h"
#include "NameChoices.h"
#include "SymbolCommands.h"
#include "PathData.h"
#include "ResourceCommands.h"
#include "ResultArt.h"
#include "ScriptError.h"
#include "ScriptLines.h"
#include "Shapes.h"
#include "Tokens.h"
#include "UserChoices.h"
#include "appkit/Application.h"
#include "document/ArtGeometry.h"
#include "document/ArtWalk.h"
#include "document/DocumentLimits.h"
#include "document/Finite.h"
#include "document/Matrix.h"

namespace kxscript {
namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

constexpr uint64_t kMaxScriptBytes = uint64_t(64) << 20;

// The most sides of a polygon and points of a star: a star makes two anchors
// a point, within what a path holds.
constexpr int kMostCorners = 10000;
static_assert(2 * kMostCorners <= int(kxhost::doc::kMaxPathSegments));

// choice returns a position in these lists, and that position is stored as the document's setting:
// "mm" gives 3 and "rgb" gives 1. The order is therefore part of the meaning and must follow the
// host's own numbering.
const char* const kUnitNames[] = {"pt", "in", "cm", "mm", "pc", "px"};
const char* const kModelNames[] = {"gray", "rgb", "cmyk"};

// Returns the position of the word in names, compared exactly and with case. N is taken from the
// array itself, so the loop cannot run past a list that grows or shrinks. Callers use the position
// as a number, so the order of a list matters as much as its words.
template <size_t N>
int16_t choice(const std::string& word, const char* const (&names)[N], const char* what) {
  for (size_t i = 0; i < N; ++i)
    if (word == names[i]) return int16_t(i);
  throw ScriptError(kxhost::refusalWithNames(std::string("unknown ") + what + " '" + word + "'", word,
                                             std::vector<std::string>(std::begin(names), std::end(names)), "one of",
                                             ""));
}

// low and high count the command word too: "rect" with its name and four numbers is 6. Callers run
// this before they index w, which makes their later w[i] valid.
void expectCount(const std::vector<std::string>& w, size_t low, size_t high, const char* usage) {
  if (w.size() < low || w.size() > high) throw ScriptError(std::string("usage: ") + usage);
}

// Any error code other than zero fails the line; doing completes the sentence "the host refused to
// ...".
void check(AIErr err, const std::string& doing) {
  if (err) throw ScriptError("the host refused to " + doing + " (error " + kxhost::codeText(err) + ")");
}

// The host stores no real that is not finite and no path longer than its
// segment count can say: a shape whose points lie past the largest real of
// this build, or with too many anchors, is refused before it is made.
void refuseUnstorable(const kxhost::doc::PathGeometry& geometry, const std::string& name) {
  const size_t count = geometry.segments.size();
  if (!kxhost::doc::fitsPath(count))
    throw ScriptError("the path '" + name + "' has " + std::to_string(count) + " anchors; a path holds at most " +
                      std::to_string(kxhost::doc::kMaxPathSegments));
  finiteOrRefuse(kxhost::doc::finiteSegments(geometry.segments.data(), count), "the path '" + name + "'");
}

// Cuts at the first equals sign, so "a=b=c" gives "a" and "b=c". An empty key is refused here, but
// an empty value, as in "fill=", is passed on for the reader of that value to judge.
std::pair<std::string, std::string> keyValue(const std::string& word) {
  size_t eq = word.find('=');
  if (eq == std::string::npos || eq == 0) throw ScriptError("expected KEY=VALUE, found '" + word + "'");
  return {word.substr(0, eq), word.substr(eq + 1)};
}

bool onOff(const std::string& v) {
  if (v == "on") return true;
  if (v == "off") return false;
  throw ScriptError("expected on or off, found '" + v + "'");
}

// Applies f to the path style of every path under id.
template <typename F>
void eachStyle(Document& d, ArtId id, F&& f) {
  // f also gets text frames, which carry a style, and id itself if it has one. Containers are
  // entered and everything else is passed by, so naming a group reaches the art at any depth.
  // editProps is called only for art that f is to change.
  kxhost::doc::walkArt(d, id, [&](ArtId a) {
    const int16_t kind = d.node(a).kind;
    if (kxhost::doc::hasPathStyle(kind) || kind == kTextFrameArt) f(d.editProps(a));
    return kxhost::doc::isContainerKind(kind) ? kxhost::doc::WalkOn::into : kxhost::doc::WalkOn::past;
  });
}

}  // namespace

bool ScriptRunner::run(std::istream& script) {
  // watchShown hands back the watcher it replaces, and the destructor puts that one back on every
  // way out of run, the early return included. The new watcher captures this, so it must not stay
  // with the user after run ends.
  struct Watching {
    kxhost::ScriptedUser& user;
    kxhost::ScriptedUser::ShownWatcher before;
    ~Watching() { user.watchShown(std::move(before)); }
  } watching{host_.user(), host_.user().watchShown([this](const kxhost::ShownAlert& a) { alertShown(a); })};
  // The host's list may already hold questions from before this script. Only entries past this
  // count belong to the run and can fail it.
  const size_t unansweredBefore = host_.user().unanswered().size();
  // A document opened before the script (kxhost --open) is named as by "open".
  if (names_.empty() && host_.document()) nameArt(*host_.document(), names_);
  std::string line;
  for (line_ = 1; std::getline(script, line); ++line_) {
    host_.failures().startStep();
    inLine_ = true;
    try {
      Words words = lineWords(line, line_);
      // The application keeps one growing list of modal failures, so a longer list after the line
      // means that this line caused one. The count has to be taken before the command runs; of
      // several new failures the last is said.
      const size_t modalFailures = appkit::Application::shared().modalFailures().size();
      // While a window is open, a line that begins with a known command is still only a step for
      // that window; "end" alone reaches execute. A blank line does nothing in either state,
      // though the idle below still follows it.
      if (window_ && !words.empty() && words[0] != "end")
        window_->add(words);
      else if (!words.empty())
        execute(words);
      // The plug-in hears of the line's changes here, before the next line runs, so an error it
      // answers is charged to the line that made the changes.
      if (AIErr err = host_.idle())
        throw ScriptError("the plug-in answered " + kxhost::codeText(err) + " when the host announced the changes");
      if (appkit::Application::shared().modalFailures().size() > modalFailures)
        throw ScriptError(appkit::Application::shared().modalFailures().back());
    } catch (const ScriptError& e) {
      errors_ << "line " << line_ << ": " << e.what() << "\n";
      // Cleared before the button is released, so that an alert raised by the release is reported
      // under the script's end and not under this line. finish is not run after a failed line:
      // answers queued for lines that never ran would only add noise.
      inLine_ = false;
      releaseButton();
      return false;
    }
    inLine_ = false;
    askedAt_.resize(host_.user().unanswered().size() - unansweredBefore, line_);
    // Stopping here is no failure: the checks after the loop still run and decide the result. The
    // hook is not called for a line that failed.
    if (afterLine && !afterLine(line_)) break;
  }
  bool ok = releaseButton();
  // finish stands on the left of && so that it runs, and reports, even when the release has
  // failed.
  ok = finish() && ok;
  const auto& unanswered = host_.user().unanswered();
  for (size_t i = unansweredBefore; i < unanswered.size(); ++i) {
    errors_ << "line " << askedAt_[i - unansweredBefore] << ": no answer was queued for: " << unanswered[i] << "\n";
    ok = false;
  }
  return ok;
}

// Ends a drag that the script left open, so that the host does not stay in the middle of it. The
// idle follows as it does after a line, but only if the release gave no error, so the first error
// is the one reported. With no tool operation open there is nothing to do and the result is true.
bool ScriptRunner::releaseButton() {
  if (!host_.toolOperationOpen()) return true;
  AIErr err = host_.releaseButton();
  if (!err) err = host_.idle();
  if (!err) return true;
  errors_ << "the mouse-up that ended the drag held at the script's end: the plug-in answered "
          << kxhost::codeText(err) << "\n";
  return false;
}

// Each kind of leftover is reported before the result is given, so one run shows them all; none of
// the checks returns early.
bool ScriptRunner::finish() {
  bool ok = true;
  if (window_) {
    errors_ << "line " << windowLine_ << ": the steps of the window '" << window_->script().expectedTitle()
            << "' have no end\n";
    ok = false;
  }
  if (size_t waiting = appkit::Application::shared().queuedModalCount()) {
    // Windows still waiting are taken to be the last ones the script queued, so the loop starts
    // that many from the end: with 3 queued and 1 waiting it starts at index 2. The min keeps the
    // subtraction from going below zero when the application holds more waiting windows than this
    // script queued.
    for (size_t i = windowsQueued_.size() - std::min(waiting, windowsQueued_.size()); i < windowsQueued_.size(); ++i)
      errors_ << "line " << windowsQueued_[i].first << ": no window '" << windowsQueued_[i].second
              << "' took the steps given for it\n";
    ok = false;
  }
  const std::vector<std::string> unused = host_.user().unusedAnswers();
  const std::vector<int> lines = unusedAnswerLines(unused.size());
  std::vector<std::pair<int, std::string>> byLine;
  for (size_t i = 0; i < unused.size(); ++i) byLine.push_back({lines[i], unused[i]});
  std::stable_sort(byLine.begin(), byLine.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [line, answer] : byLine) {
    if (line) errors_ << "line " << line << ": ";
    errors_ << "never asked for: " << answer << "\n";
    ok = false;
  }
  // Only the runner's own expectations are judged here. When it works with a set that is held
  // elsewhere, the unmet ones do not count against this run.
  if (&expectations_ == &ownExpectations_)
    for (const std::string& said : expectations_.unmet()) {
      errors_ << said << "\n";
      ok = false;
    }
  // The text of an unexpected alert was already written when it was shown; here it only turns the
  // result to false.
  return ok && !unexpectedAlert_;
}

// Called by the user object while a command is still running, so line_ is the line that raised the
// alert. Colour pickers are passed over, and alerts that are not errors are just printed. An error
// alert must meet an expectation already added by an earlier "expect" line; otherwise it goes to
// errors_ and fails the run at its end, but the following lines still run.
void ScriptRunner::alertShown(const kxhost::ShownAlert& alert) {
  if (alert.kind == kxhost::ShownAlert::Kind::colorPicker) return;
  const std::string said =
      (inLine_ ? "line " + std::to_string(line_) : std::string("the script's end")) + ": " + kxhost::alertText(alert);
  if (alert.kind != kxhost::ShownAlert::Kind::error) {
    out_ << said << "\n";
    return;
  }
  if (!expectations_.meet(alert)) {
    errors_ << said << "\n";
    unexpectedAlert_ = true;
    return;
  }
  out_ << said << "\n";
}

void ScriptRunner::expect(const Words& w) {
  if (w.size() != 3 || w[1] != "alert") throw ScriptError("usage: expect alert CODE|none");
  expectations_.add(w[2], line_);
}

// The user takes each kind of answer in the order queued, so the answers left
// of a kind are the last ones its lines queued; unusedAnswers lists the kinds
// in the order of AnswerKind. 0 for an answer queued before the script.
std::vector<int> ScriptRunner::unusedAnswerLines(size_t unused) const {
  const kxhost::ScriptedUser& user = host_.user();
  const size_t answers = user.pendingAnswers(), folders = user.pendingFolders(), texts = user.pendingTexts();
  // The colour count is not asked for but found by subtraction: 5 unused with 1 answer, 1 folder
  // and 2 texts leave 1 colour. The position in this array is also the index into queuedAt_, so a
  // new kind must be added to both in the same place.
  const size_t left[] = {answers, unused - answers - folders - texts, folders, texts};
  std::vector<int> lines;
  for (size_t kind = 0; kind < std::size(left); ++kind) {
    const std::vector<int>& queued = queuedAt_[kind];
    // Reads the last left[kind] entries of queued. With lines {3, 8, 12} and 2 left it gives 8 and
    // 12. With {3} and 2 left, the first was queued before the script and gives 0, the second
    // gives 3. The comparison comes first because the index would otherwise wrap below zero.
    for (size_t k = 0; k < left[kind]; ++k)
      lines.push_back(queued.size() + k >= left[kind] ? queued[queued.size() + k - left[kind]] : 0);
  }
  return lines;
}

// Needs at least one word; run skips blank lines. Many words share a method, which looks at w[0]
// again and often handles its last word in a plain else. A word added to the table without a
// branch of its own would silently run that last case, as "star" does in shape or "clock" in
// liveEffects.
void ScriptRunner::execute(const Words& w) {
  using Command = void (ScriptRunner::*)(const Words&);
  static const std::map<std::string, Command> commands = {
      {"document", &ScriptRunner::newDocument},
      {"units", &ScriptRunner::settings},
      {"model", &ScriptRunner::settings},
      {"layer", &ScriptRunner::newLayer},
      {"rect", &ScriptRunner::shape},
      {"ellipse", &ScriptRunner::shape},
      {"polygon", &ScriptRunner::shape},
      {"star", &ScriptRunner::shape},
      {"path", &ScriptRunner::pathData},
      {"text", &ScriptRunner::text},
      {"placed", &ScriptRunner::placed},
      {"group", &ScriptRunner::container},
      {"compound", &ScriptRunner::container},
      {"clip", &ScriptRunner::container},
      {"spot", &ScriptRunner::resource},
      {"gradient", &ScriptRunner::resource},
      {"style", &ScriptRunner::style},
      {"guide", &ScriptRunner::attribute},
      {"hide", &ScriptRunner::attribute},
      {"lock", &ScriptRunner::attribute},
      {"move", &ScriptRunner::transform},
      {"rotate", &ScriptRunner::transform},
      {"scale", &ScriptRunner::transform},
      {"select", &ScriptRunner::select},
      {"deselect", &ScriptRunner::select},
      {"selection", &ScriptRunner::report},
      {"bounds", &ScriptRunner::report},
      {"anchors", &ScriptRunner::report},
      {"cursor", &ScriptRunner::cursor},
      {"result", &ScriptRunner::report},
      {"resources", &ScriptRunner::report},
      {"layers", &ScriptRunner::report},
      {"annotations", &ScriptRunner::report},
      {"echo", &ScriptRunner::report},
      {"answer", &ScriptRunner::userAnswer},
      {"pick", &ScriptRunner::userAnswer},
      {"menu", &ScriptRunner::menu},
      {"tool", &ScriptRunner::tool},
      {"name", &ScriptRunner::promptAnswer},
      {"folder", &ScriptRunner::promptAnswer},
      {"panel", &ScriptRunner::panel},
      {"press", &ScriptRunner::panel},
      {"link", &ScriptRunner::panel},
      {"flyout", &ScriptRunner::panel},
      {"enter", &ScriptRunner::panel},
      {"popup", &ScriptRunner::panel},
      {"check", &ScriptRunner::panel},
      {"slide", &ScriptRunner::panel},
      {"control", &ScriptRunner::panel},
      {"radio", &ScriptRunner::panel},
      {"segment", &ScriptRunner::panel},
      {"stepper", &ScriptRunner::panel},
      {"window", &ScriptRunner::window},
      {"record", &ScriptRunner::actions},
      {"actions", &ScriptRunner::actions},
      {"play", &ScriptRunner::actions},
      {"end", &ScriptRunner::window},
      {"undo", &ScriptRunner::undo},
      {"drag", &ScriptRunner::mouse},
      {"mouse", &ScriptRunner::mouse},
      {"wait", &ScriptRunner::mouse},
      {"copy", &ScriptRunner::copy},
      {"edit", &ScriptRunner::liveEffects},
      {"effects", &ScriptRunner::liveEffects},
      {"interpolate", &ScriptRunner::liveEffects},
      {"repeat", &ScriptRunner::liveEffects},
      {"clock", &ScriptRunner::liveEffects},
      {"save", &ScriptRunner::save},
      {"open", &ScriptRunner::save},
      {"symbol", &ScriptRunner::symbols},
      {"symbols", &ScriptRunner::symbols},
      {"instance", &ScriptRunner::symbols},
      {"redefine", &ScriptRunner::symbols},
      {"profile", &ScriptRunner::symbols},
      {"expect", &ScriptRunner::expect},
  };
  auto found = commands.find(w[0]);
  if (found == commands.end()) {
    std::vector<std::string> names;
    for (const auto& [name, command] : commands) names.push_back(name);
    throw ScriptError(kxhost::refusalWithNames("unknown command '" + w[0] + "'", w[0], names, "the commands", ""));
  }
  (this->*found->second)(w);
}

// Starts a document with default settings if there is none, so a script may draw without a
// "document" line. Commands that only look at a document use existingDocument instead, which
// refuses and leaves the host without one.
Document& ScriptRunner::document() {
  if (!host_.document()) host_.newDocument();
  return *host_.document();
}

Document& ScriptRunner::existingDocument() {
  if (!host_.document()) throw ScriptError("there is no document");
  return *host_.document();
}

ArtId ScriptRunner::named(const std::string& name) {
  auto it = names_.find(name);
  if (it == names_.end()) {
    // A document's names may be thousands: only the nearest is said.
    std::vector<std::string> names;
    for (const auto& [known, handle] : names_) names.push_back(known);
    const std::string near = kxhost::nearestName(name, names);
    throw ScriptError("no art named '" + name + "'" + (near.empty() ? "" : " (did you mean '" + near + "'?)"));
  }
  // The handle is resolved at each use because art can disappear between lines, by an undo for
  // example. A name that was once known but whose art is gone gets its own message, apart from a
  // name never given.
  ArtId id = existingDocument().resolve(it->second);
  if (id == kNoArt) throw ScriptError("the art named '" + name + "' is gone");
  return id;
}

// A name is taken only while its art still exists; after that it can be given again. count is
// asked first because names_[name] would insert an empty entry. The name is kept twice, in the
// art's properties and in names_, and both are set here.
ArtId ScriptRunner::make(const std::string& name, int16_t kind) {
  if (names_.count(name) && document().resolve(names_[name]) != kNoArt)
    throw ScriptError("the name '" + name + "' is taken");
  ArtId id;
  check(document().newArt(kind, kPlaceAboveAll, kNoArt, &id), "make art");
  document().editProps(id).name = name;
  names_[name] = document().handle(id);
  return id;
}

ArtId ScriptRunner::makePath(const std::string& name, kxhost::doc::PathGeometry geometry) {
  // Checked before make, so that a refused shape leaves neither empty art nor a taken name behind.
  refuseUnstorable(geometry, name);
  ArtId id = make(name, kPathArt);
  check(document().setGeometry(id, std::move(geometry.segments), geometry.closed), "make the path");
  return id;
}

void ScriptRunner::newDocument(const Words& w) {
  kxhost::doc::DocumentSettings settings;
  for (size_t i = 1; i < w.size(); ++i) {
    auto [key, value] = keyValue(w[i]);
    if (key == "units")
      settings.rulerUnits = choice(value, kUnitNames, "unit");
    else if (key == "model")
      settings.colorModel = choice(value, kModelNames, "colour model");
    else
      throw ScriptError(kxhost::refusalWithNames("unknown document setting '" + key + "'", key, {"units", "model"},
                                                 "the settings", ""));
  }
  // All settings have been read by now, so a wrong one leaves the current document and its names
  // alone. The old handles must not be used on the new document, so they go before it is made.
  names_.clear();
  host_.newDocument(settings);
}

void ScriptRunner::settings(const Words& w) {
  // The usage text is a temporary that lives until the call returns, which is what makes c_str
  // valid here. Taken out into a pointer beforehand it would dangle.
  expectCount(w, 2, 2, (w[0] + (w[0] == "units" ? " pt|in|cm|mm|pc|px" : " gray|rgb|cmyk")).c_str());
  if (w[0] == "units")
    check(document().setRulerUnits(choice(w[1], kUnitNames, "unit")), "set the units");
  else
    check(document().setColorModel(choice(w[1], kModelNames, "colour model")), "set the model");
}

// The new layer becomes the current one. Its name goes only into the layer's properties, not into
// names_ as with make, so this neither refuses a name in use nor makes the layer known to named.
void ScriptRunner::newLayer(const Words& w) {
  expectCount(w, 2, 2, "layer NAME");
  Document& d = document();
  ArtId layer;
  check(d.insertLayer(kNoArt, kPlaceAboveAll, &layer), "make a layer");
  d.editProps(layer).name = w[1];
  check(d.setCurrentLayer(layer), "choose the layer");
}

void ScriptRunner::shape(const Words& w) {
  const std::string& c = w[0];
  // Evaluated only after the branch has checked the word count. The numbers are read as arguments
  // of one call, whose order C++ leaves open, so with two bad numbers either may be the one
  // reported.
  auto n = [&](size_t i, const char* what) { return toNumber(w.at(i), what); };
  if (c == "rect") {
    expectCount(w, 6, 6, "rect NAME LEFT BOTTOM WIDTH HEIGHT");
    makePath(w[1], rectangle(n(2, "a left"), n(3, "a bottom"), n(4, "a width"), n(5, "a height")));
  } else if (c == "ellipse") {
    expectCount(w, 6, 6, "ellipse NAME CX CY RX RY");
    makePath(w[1], ellipse(n(2, "a centre x"), n(3, "a centre y"), n(4, "a radius"), n(5, "a radius")));
  } else if (c == "polygon") {
    expectCount(w, 6, 6, "polygon NAME CX CY SIDES RADIUS");
    makePath(w[1], polygon(n(2, "a centre x"), n(3, "a centre y"), wholeNumber(w[4], "the sides", 3, kMostCorners),
                           n(5, "a radius")));
  } else {
    expectCount(w, 7, 7, "star NAME CX CY POINTS OUTER INNER");
    // Two points are enough for a star, since they already give four anchors; a polygon needs
    // three sides. At the upper limit a star has 20000 anchors.
    makePath(w[1], star(n(2, "a centre x"), n(3, "a centre y"), wholeNumber(w[4], "the points", 2, kMostCorners),
                        n(5, "a radius"), n(6, "a radius")));
  }
}

void ScriptRunner::pathData(const Words& w) {
  expectCount(w, 3, 3, "path NAME \"SVG PATH DATA\"");
  std::vector<kxhost::doc::PathGeometry> paths = parsePathData(w[2]);
  if (paths.size() == 1) {
    makePath(w[1], std::move(paths[0]));
    return;
  }
  // Every piece is checked before the compound is made, so one bad piece does not leave a
  // half-filled compound. A single piece took the shorter way above and became a plain path.
  for (const auto& geometry : paths) refuseUnstorable(geometry, w[1]);
  Document& d = document();
  ArtId compound = make(w[1], kCompoundPathArt);
  // Each piece goes in at the bottom, so the first piece of the data ends on top. The pieces get
  // no names; only the compound can be named by later lines.
  for (auto& geometry : paths) {
    ArtId part;
    check(d.newArt(kPathArt, kPlaceInsideOnBottom, compound, &part), "make a path");
    check(d.setGeometry(part, std::move(geometry.segments), geometry.closed), "make a path");
  }
}

void ScriptRunner::text(const Words& w) {
  expectCount(w, 5, 6, "text NAME X Y \"TEXT\" [SIZE]");
  // The position and the size are read before make, so a word that is no number fails the line
  // without leaving an empty text frame. placed keeps the same order.
  const AIRealMatrix matrix = kxhost::doc::translateMatrix(toReal(w[2], "an x"), toReal(w[3], "a y"));
  const std::optional<AIReal> size = w.size() == 6 ? std::optional(toReal(w[5], "a size")) : std::nullopt;
  ArtId id = make(w[1], kTextFrameArt);
  auto& p = document().editProps(id);
  p.matrix = matrix;
  p.text = w[4];
  if (size) p.fontSize = *size;
  p.style = kxhost::doc::defaultPathStyle();
  // Only the ink value is set, not the colour's kind, so this relies on the default style having a
  // gray fill. Ink of 1 is black.
  p.style.fill.color.c.g.gray = 1;
  p.style.strokePaint = false;
}

void ScriptRunner::placed(const Words& w) {
  expectCount(w, 6, 6, "placed NAME LEFT BOTTOM WIDTH HEIGHT");
  const AIRealMatrix matrix = kxhost::doc::translateMatrix(toReal(w[2], "a left"), toReal(w[3], "a bottom"));
  const AIRealPoint size = {toReal(w[4], "a width"), toReal(w[5], "a height")};
  ArtId id = make(w[1], kPlacedArt);
  auto& p = document().editProps(id);
  p.matrix = matrix;
  p.size = size;
}

void ScriptRunner::container(const Words& w) {
  const std::string& c = w[0];
  expectCount(w, c == "clip" ? 4 : 3, 10000, (c + " NAME " + (c == "clip" ? "MASK " : "") + "MEMBER...").c_str());
  Document& d = document();
  // All members are looked up, and for a compound checked to be paths, before anything is made; an
  // unknown name changes nothing.
  std::vector<ArtId> members;
  for (size_t i = 2; i < w.size(); ++i) {
    ArtId m = named(w[i]);
    if (c == "compound" && d.node(m).kind != kPathArt) throw ScriptError("'" + w[i] + "' is not a path");
    members.push_back(m);
  }
  if (names_.count(w[1]) && d.resolve(names_[w[1]]) != kNoArt) throw ScriptError("the name '" + w[1] + "' is taken");
  ArtId made;
  // make is not used because it puts art on top of everything, while the container must take the
  // stacking place of its first member. The check for a taken name is therefore repeated above,
  // and both copies of the name are set below.
  check(d.newArt(c == "compound" ? kCompoundPathArt : kGroupArt, kPlaceAbove, members[0], &made), "make " + c);
  d.editProps(made).name = w[1];
  names_[w[1]] = d.handle(made);
  // Each member is moved to the bottom of the container, so the first one named ends on top:
  // "group g a b" has a above b.
  for (ArtId m : members) check(d.reorderArt(m, kPlaceInsideOnBottom, made), "move '" + d.node(m).props->name + "'");
  // The mask is the first member and thus the topmost. The group's clipped flag and the mask's own
  // attribute are set together.
  if (c == "clip") {
    d.editProps(made).clipped = true;
    d.setUserAttr(members[0], kArtIsClipMask, kArtIsClipMask);
  }
}

void ScriptRunner::resource(const Words& w) {
  Document& d = document();
  if (w[0] == "spot") {
    expectCount(w, 3, 3, "spot NAME COLOUR");
    AIColor c = parseColor(w[2], d, {0, 0, 0, 0});
    AICustomColor spot{};
    // The kinds of a spot colour have their own constants, so the kind is translated and the
    // components copied. Anything but rgb or cmyk, including none and gradients, throws before the
    // colour is added to the document.
    if (c.kind == kThreeColor) {
      spot.kind = kCustomThreeColor;
      spot.c.rgb = c.c.rgb;
    } else if (c.kind == kFourColor) {
      spot.kind = kCustomFourColor;
      spot.c.f = c.c.f;
    } else {
      throw ScriptError("a spot colour is made of an rgb, cmyk or #rrggbb colour");
    }
    d.editResources().customColors.add({w[1], spot});
    return;
  }
  // Five words as the least means at least two stops.
  expectCount(w, 5, 10000, "gradient NAME linear|radial OFFSET:COLOUR OFFSET:COLOUR...");
  kxhost::doc::Gradient g;
  g.name = w[1];
  const char* const types[] = {"linear", "radial"};
  g.type = choice(w[2], types, "gradient type");
  for (size_t i = 3; i < w.size(); ++i) {
    // Cut at the first colon: "50:#ff0000" gives the offset 50 and the colour "#ff0000". Stops
    // keep the order in which they are written.
    size_t colon = w[i].find(':');
    if (colon == std::string::npos) throw ScriptError("expected OFFSET:COLOUR, found '" + w[i] + "'");
    AIGradientStop stop{};
    stop.rampPoint = AIReal(numberFrom(w[i].substr(0, colon), "an offset", 0, 100));
    stop.midPoint = AIReal(0.5);
    stop.opacity = 1;
    stop.color = parseColor(w[i].substr(colon + 1), d, {0, 0, 0, 0});
    if (stop.color.kind == kGradient || stop.color.kind == kNoneColor)
      throw ScriptError("a gradient stop needs a plain colour");
    g.stops.push_back(stop);
  }
  if (g.stops.size() > kxhost::doc::kMaxGradientStops)
    throw ScriptError("the gradient '" + g.name + "' has " + std::to_string(g.stops.size()) +
                      " stops; a gradient holds at most " + std::to_string(kxhost::doc::kMaxGradientStops));
  d.editResources().gradients.add(g);
}

void ScriptRunner::style(const Words& w) {
  expectCount(w, 3, 10000, "style NAME KEY=VALUE...");
  Document& d = document();
  ArtId id = named(w[1]);
  // Measured once, without strokes, before any key is applied. Every paint on the line is thus
  // parsed against the same bounds, whatever width or stroke is set beside it.
  AIRealRect bounds = kxhost::doc::artBounds(d, id, nullptr, kNoStrokeBounds).rect();
  // Keys take effect one by one from left to right, so a later key wins over an equal earlier one,
  // and those before a refused key stay applied.
  for (size_t i = 2; i < w.size(); ++i) {
    const auto [key, value] = keyValue(w[i]);
    if (key == "opacity") {
      double o = toNumber(value, "an opacity from 0 to 1");
      if (o < 0 || o > 1) throw ScriptError("opacity " + value + " is outside 0 to 1");
      // Opacity is set on the named art alone and not through eachStyle. A group at 0.5 shows its
      // paths at 0.5; setting the paths as well would multiply to 0.25.
      d.editProps(id).opacity = AIReal(o);
      continue;
    }
    // Each branch reads and checks its value once and leaves only the assignment in set, so a bad
    // value throws before any path has been touched by that key.
    std::function<void(kxhost::doc::ArtProps&)> set;
    if (key == "fill" || key == "stroke") {
      AIColor color = parseColor(value, d, bounds);
      finiteOrRefuse(kxhost::doc::finite(color), "the " + key + " of '" + w[1] + "'");
      bool fill = key == "fill";
      set = [=](auto& p) {
        (fill ? p.style.fillPaint : p.style.strokePaint) = color.kind != kNoneColor;
        (fill ? p.style.fill.color : p.style.stroke.color) = color;
      };
    } else if (key == "width" || key == "miter" || key == "dashoffset") {
      AIReal v = toReal(value, "a length");
      if (v < 0) throw ScriptError(key + " cannot be negative");
      set = [v, field = key](auto& p) {
        (field == "width"   ? p.style.stroke.width
         : field == "miter" ? p.style.stroke.miterLimit
                            : p.style.stroke.dash.offset) = v;
      };
    } else if (key == "cap") {
      const char* const caps[] = {"butt", "round", "square"};
      int32_t cap = choice(value, caps, "cap");
      set = [=](auto& p) { p.style.stroke.cap = cap; };
    } else if (key == "join") {
      const char* const joins[] = {"miter", "round", "bevel"};
      int32_t join = choice(value, joins, "join");
      set = [=](auto& p) { p.style.stroke.join = join; };
    } else if (key == "align") {
      const char* const aligns[] = {"center", "inside", "outside"};
      int32_t align = choice(value, aligns, "alignment");
      set = [=](auto& p) { p.strokeAlignment = align; };
    } else if (key == "evenodd") {
      bool on = onOff(value);
      set = [=](auto& p) { p.style.evenodd = on; };
    } else if (key == "dash") {
      AIDashStyle dash{};
      if (value != "none") {
        // For "4,2" the first pass reads "4" and moves start to 2; the second finds no comma and
        // reads to the end. The <= lets a closing comma, as in "4,", give an empty last length to
        // toReal instead of being dropped unseen. The count is tested before the write, so a
        // seventh length does not go past the array.
        for (size_t start = 0; start <= value.size();) {
          size_t comma = value.find(',', start);
          if (dash.length == kMaxDashComponents) throw ScriptError("a dash has at most 6 lengths");
          const std::string length = value.substr(start, comma - start);
          dash.array[dash.length] = toReal(length, "a dash length");
          if (dash.array[dash.length++] < 0) throw ScriptError("a dash length cannot be negative: '" + length + "'");
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      }
      set = [=](auto& p) {
        // The offset lies inside the dash structure, which is replaced whole. Saving it lets
        // "dashoffset" and "dash" stand in either order on a line.
        AIReal offset = p.style.stroke.dash.offset;
        p.style.stroke.dash = dash;
        p.style.stroke.dash.offset = offset;
      };
    } else {
      throw ScriptError(kxhost::refusalWithNames(
          "unknown style key '" + key + "'", key,
          {"fill", "stroke", "width", "cap", "join", "miter", "dash", "dashoffset", "evenodd", "align", "opacity"},
          "the keys", ""));
    }
    eachStyle(d, id, set);
  }
}

void ScriptRunner::attribute(const Words& w) {
  expectCount(w, 2, 2, (w[0] + " NAME").c_str());
  // The same bit is passed as mask and as value: it is switched on and the art's other attributes
  // stay as they are. This method does not switch one off.
  int32_t bit = w[0] == "guide" ? kArtGuide : w[0] == "hide" ? kArtHidden : kArtLocked;
  document().setUserAttr(named(w[1]), bit, bit);
}

void ScriptRunner::transform(const Words& w) {
  Document& d = document();
  AIRealMatrix m;
  if (w[0] == "move") {
    expectCount(w, 4, 4, "move NAME DX DY");
    m = kxhost::doc::translateMatrix(toNumber(w[2], "a distance"), toNumber(w[3], "a distance"));
  } else {
    expectCount(w, 3, w[0] == "scale" ? 4 : 3, w[0] == "scale" ? "scale NAME SX [SY]" : "rotate NAME DEGREES");
    // The centre comes from bounds without strokes, so a thick stroke does not shift the point
    // about which art turns or scales.
    AIRealRect b = kxhost::doc::artBounds(d, named(w[1]), nullptr, kNoStrokeBounds).rect();
    double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    AIRealMatrix about;
    if (w[0] == "rotate") {
      about = kxhost::doc::rotateMatrix(toNumber(w[2], "an angle") * std::numbers::pi / 180);
    } else {
      double sx = toNumber(w[2], "a scale");
      about = kxhost::doc::scaleMatrix(sx, w.size() == 4 ? toNumber(w[3], "a scale") : sx);
    }
    // Moves the centre to the origin, turns or scales there, and moves back. With the centre at
    // (50, 20) and a scale of 2, the point (60, 20) becomes (10, 0), then (20, 0), then (70, 20).
    // Without the two moves the art would drift away from its place.
    m = kxhost::doc::concat(kxhost::doc::concat(kxhost::doc::translateMatrix(-cx, -cy), about),
                            kxhost::doc::translateMatrix(cx, cy));
  }
  // The host's only refusal: art carried past the largest real, left as it was.
  finiteOrRefuse(kxhost::doc::transformArt(d, named(w[1]), m, 1, 0x40F) == kNoErr, "'" + w[1] + "' " + w[0] + "d");
}

void ScriptRunner::select(const Words& w) {
  Document& d = document();
  bool on = w[0] == "select";
  expectCount(w, 2, 10000, (w[0] + " NAME...").c_str());
  // "all" and "none" are special only as the first name after "select"; "deselect all" looks for
  // art named "all".
  if (on && w[1] == "all") {
    for (ArtId layer : d.layers()) d.setUserAttr(layer, kArtSelected, kArtSelected);
    return;
  }
  if (on && w[1] == "none") {
    d.deselectAll();
    return;
  }
  // Adds to or takes from the present selection without clearing it first. Locked or hidden art is
  // refused for "select" only; deselecting it is allowed.
  for (size_t i = 1; i < w.size(); ++i) {
    const ArtId id = named(w[i]);
    if (on && d.lockedOrHidden(id)) throw ScriptError("'" + w[i] + "' is locked or hidden and cannot be selected");
    d.setUserAttr(id, kArtSelected, on ? kArtSelected : 0);
  }
}

void ScriptRunner::report(const Words& w) {
  if (w[0] == "echo") {
    for (size_t i = 1; i < w.size(); ++i) out_ << (i > 1 ? " " : "") << w[i];
    out_ << "\n";
  } else if (w[0] == "anchors") {
    expectCount(w, 2, 2, "anchors NAME");
    const ArtId id = named(w[1]);
    const auto& n = existingDocument().node(id);
    // Asked before n.geometry is followed, since the lines below count on the art having path
    // geometry.
    if (!kxhost::doc::hasPathGeometry(n.kind)) throw ScriptError(w[1] + " is no path");
    const auto& segments = n.geometry->segments;
    out_ << "anchors " << w[1] << ": " << segments.size() << (n.geometry->closed ? " closed" : " open") << "\n";
    for (size_t k = 0; k < segments.size(); ++k) {
      const AIPathSegment& s = segments[k];
      out_ << "  " << k << ": " << s.p.h << " " << s.p.v << " in " << s.in.h << " " << s.in.v << " out " << s.out.h
           << " " << s.out.v << (s.corner ? " corner" : " smooth") << "\n";
    }
  } else if (w[0] == "result") {
    expectCount(w, 2, 2, "result NAME");
    ArtId id = named(w[1]);
    printResultArt(existingDocument(), id, w[1], out_);
  } else if (w[0] == "resources") {
    expectCount(w, 1, 1, "resources");
    printResources(existingDocument(), out_);
  } else if (w[0] == "layers") {
    expectCount(w, 1, 1, "layers");
    printLayers(existingDocument(), out_);
  } else if (w[0] == "annotations") {
    printAnnotations(host_, out_);
  } else if (w[0] == "bounds" && w.size() == 2 && w[1] == "selection") {
    // This case stands before the general one, so "bounds selection" means the selected art even
    // if some art bears that name.
    printSelectionBounds(existingDocument(), out_);
  } else if (w[0] == "bounds") {
    expectCount(w, 2, 2, "bounds NAME");
    ArtId id = named(w[1]);
    // These bounds include what the strokes cover, unlike those that style and transform measure,
    // so their middle can differ from the centre used by "rotate".
    AIRealRect b = kxhost::doc::artBounds(existingDocument(), id, nullptr, kVisibleBounds).rect();
    out_ << "bounds " << w[1] << ": left " << b.left << " bottom " << b.bottom << " right " << b.right << " top "
         << b.top << "\n";
  } else {
    const AIMatchingArtSpec selected{kAnyArt, kArtSelected, kArtSelected};
    out_ << "selection:";
    // Without a document the selection is simply empty: the bare heading is printed and none is
    // created.
    if (!host_.document()) {
      out_ << "\n";
      return;
    }
    Document& d = *host_.document();
    for (ArtId id : d.matching(&selected, 1)) {
      const auto& n = d.node(id);
      out_ << " " << (n.layerGroup ? "layer " : "") << (n.props->name.empty() ? "(unnamed)" : n.props->name);
    }
    out_ << "\n";
  }
}

// Queues an answer for a question that a later command will raise. The line is noted in queuedAt_
// after the host has taken the answer; the two lists must grow together, or unusedAnswerLines
// would name wrong lines. A word that is refused throws before either grows.
void ScriptRunner::userAnswer(const Words& w) {
  expectCount(w, 2, 2, w[0] == "answer" ? "answer yes|no" : "pick COLOUR|cancel");
  if (w[0] == "answer") {
    const char* const answers[] = {"no", "yes"};
    host_.user().queueAnswer(choice(w[1], answers, "answer") == 1);
    queuedAt_[answerKind].push_back(line_);
  } else {
    if (w[1] == "cancel")
      host_.user().queueColorChoice(std::nullopt);
    else
      host_.user().queueColorChoice(parseColor(w[1], document(), {0, 0, 0, 0}));
    queuedAt_[colorKind].push_back(line_);
  }
}

void ScriptRunner::menu(const Words& w) {
  expectCount(w, 2, 2, "menu ITEM");
  AIErr err = host_.chooseMenuItem(w[1]);
  // The refusal is looked at first because it can say why the item could not be chosen; only
  // without one is the error treated as the plug-in's answer. tool keeps the same order.
  if (const std::string refusal = menuItemRefusal(host_, w[1], err); !refusal.empty()) throw ScriptError(refusal);
  answered("menu " + w[1], err);
}

void ScriptRunner::tool(const Words& w) {
  expectCount(w, 2, 2, "tool NAME|none");
  if (w[1] == "none") {
    answered("tool none", host_.deselectTool());
    return;
  }
  AIErr err = host_.selectTool(w[1]);
  if (const std::string refusal = toolRefusal(host_, w[1]); !refusal.empty()) throw ScriptError(refusal);
  answered("tool " + w[1], err);
}

// A dialog the person cancelled is said and the script goes on; any other
// error the plug-in answers fails the line.
void ScriptRunner::answered(const std::string& what, AIErr err) {
  if (!err) return;
  const std::string said = what + ": the plug-in answered " + kxhost::codeText(err);
  if (err != kCanceledErr) throw ScriptError(said);
  out_ << "line " << line_ << ": " << said << "\n";
}

void ScriptRunner::promptAnswer(const Words& w) {
  // "keep" and "cancel" are taken as instructions, so neither can be queued as the text itself,
  // nor "cancel" as a folder. As in userAnswer, the line is noted under its kind right after the
  // queueing.
  expectCount(w, 2, 2, w[0] == "name" ? "name TEXT|keep|cancel" : "folder PATH|cancel");
  if (w[0] == "folder") {
    if (w[1] == "cancel")
      host_.user().queueFolderCancel();
    else
      host_.user().queueFolder(w[1]);
    queuedAt_[folderKind].push_back(line_);
    return;
  }
  if (w[1] == "keep")
    host_.user().queueTextAccepted();
  else if (w[1] == "cancel")
    host_.user().queueTextCancel();
  else
    host_.user().queueText(w[1]);
  queuedAt_[textKind].push_back(line_);
}

void ScriptRunner::panel(const Words& w) {
  if (w[0] == "panel")
    describePanel(host_, w, out_);
  else if (w[0] == "press")
    pressInPanel(host_, w);
  else if (w[0] == "link")
    followLink(host_, w);
  else if (w[0] == "flyout")
    chooseFlyoutItem(host_, w);
  else if (w[0] == "enter")
    enterInPanel(host_, w);
  else if (w[0] == "popup")
    chooseInPopup(host_, w);
  else if (w[0] == "check")
    setSwitchInPanel(host_, w);
  else if (w[0] == "radio")
    chooseRadioCell(host_, w);
  else if (w[0] == "segment")
    chooseSegment(host_, w);
  else if (w[0] == "slide")
    slideInPanel(host_, w);
  else if (w[0] == "stepper")
    clickStepperInPanel(host_, w);
  else
    describeControl(host_, w, out_);
}

void ScriptRunner::actions(const Words& w) {
  if (w[0] == "record")
    setRecording(host_, w);
  else if (w[0] == "play")
    playRecordedAction(host_, w);
  else
    listRecordedActions(host_, out_);
}

void ScriptRunner::window(const Words& w) {
  if (w[0] == "end") {
    if (!window_) throw ScriptError("end without window");
    // The title is copied out before the steps are moved to the application, since finish needs it
    // to name a window that never came. Clearing window_ then makes run carry out lines again.
    windowsQueued_.push_back({windowLine_, window_->script().expectedTitle()});
    appkit::Application::shared().queueModal(std::move(window_->script()));
    window_.reset();
    return;
  }
  expectCount(w, 2, 2, "window TITLE");
  // Kept for the message about a window without "end" and for the entry in windowsQueued_, as
  // line_ has moved on by then.
  windowLine_ = line_;
  window_.emplace(w[1], out_, line_);
}

void ScriptRunner::mouse(const Words& w) {
  if (w[0] == "drag")
    dragWithTool(host_, w);
  else if (w[0] == "mouse")
    mouseEvent(host_, w);
  else
    waitTicks(host_, w);
}

void ScriptRunner::undo(const Words& w) {
  expectCount(w, 1, 1, "undo");
  // Called only for its effect: a document exists before the host is asked to undo, so with
  // nothing done yet the line fails with the message below.
  document();
  if (!host_.undoLastStep()) throw ScriptError("there is nothing to undo");
}

void ScriptRunner::copy(const Words& w) { copyFromUserSupport(host_, w); }

void ScriptRunner::cursor(const Words& w) {
  expectCount(w, 1, 1, "cursor");
  printCursor(host_, out_);
}

void ScriptRunner::liveEffects(const Words& w) {
  if (w[0] == "edit") {
    // Tested here because named(w[1]) reads the word before the called function gets to see the
    // list. "interpolate" likewise needs its names present first.
    if (w.size() < 2) throw ScriptError("usage: edit NAME EFFECT");
    editLiveEffect(host_, named(w[1]), w);
  } else if (w[0] == "effects") {
    if (w.size() < 2) throw ScriptError("usage: effects NAME");
    describeLiveEffects(host_, named(w[1]), w, out_);
  } else if (w[0] == "interpolate") {
    if (w.size() != 5) throw ScriptError("usage: interpolate EFFECT NAME1 NAME2 T");
    interpolateLiveEffects(host_, named(w[2]), named(w[3]), w, out_);
  } else if (w[0] == "repeat") {
    repeatFilter(host_, w);
  } else {
    fixClock(w);
  }
}

void ScriptRunner::symbols(const Words& w) {
  symbolCommand(host_, w, {[this](const std::string& name) { return named(name); }, names_});
}

void ScriptRunner::save(const Words& w) {
  if (w[0] == "open")
    openDocumentFile(host_, w, names_, out_);
  else
    saveDocumentFile(host_, w, out_);
}

// Reads the whole script or throws FileReadError with the path put before the reason. The shift by
// 20 turns the limit back into MiB, so the message says 64 and follows the constant if it changes.
std::string readScript(const std::filesystem::path& file, std::chrono::milliseconds wait) {
  try {
    return kxhost::readFileText(file, kMaxScriptBytes,
                                "the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB", wait);
  } catch (const kxhost::FileReadError& e) {
    throw kxhost::FileReadError("cannot read the script " + file.string() + ": " + e.what());
  }
}

// The file is read completely before the first line runs, so a script that cannot be read changes
// nothing in the host; it is reported to errors and the result is false.
bool runScriptFile(kxhost::Host& host, const std::filesystem::path& file, std::ostream& out, std::ostream& errors) {
  std::istringstream in;
  try {
    in.str(readScript(file, host.saveOptions().lockWait));
  } catch (const kxhost::FileReadError& e) {
    errors << e.what() << "\n";
    return false;
  }
  return ScriptRunner(host, out, errors).run(in);
}

}  // namespace kxscript
