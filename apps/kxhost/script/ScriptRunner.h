// Runs kxhost scripts: one command a line, words separated by blanks, "quoted"
// words, # comments. Art is made in the current layer, on top, under a name
// that later lines use. Coordinates are the document's: points, y up.
//
//   document [units=pt|in|cm|mm|pc|px] [model=gray|rgb|cmyk]   a new document
//   units UNIT | model MODEL          the document's ruler units, colour model
//   layer NAME                        a new layer on top, made current
//   rect NAME LEFT BOTTOM WIDTH HEIGHT
//   ellipse NAME CX CY RX RY
//   polygon NAME CX CY SIDES RADIUS
//   star NAME CX CY POINTS OUTER INNER
//   path NAME "SVG PATH DATA"         several subpaths make a compound path; a path
//                                     of more than 32,767 anchors is refused
//   text NAME X Y "TEXT" [SIZE]
//   placed NAME LEFT BOTTOM WIDTH HEIGHT
//   group NAME MEMBER...              members stacked as listed, top first
//   compound NAME PATH...
//   clip NAME MASK MEMBER...          a clipping group masked by MASK
//   spot NAME COLOUR                  a spot colour (rgb, cmyk or #rrggbb)
//   gradient NAME linear|radial OFFSET:COLOUR...   offsets 0 to 100, at most 1,024 stops
//   style NAME KEY=VALUE...           fill, stroke (colours, see Colors.h),
//        width, cap (butt|round|square), join (miter|round|bevel), miter,
//        dash (a,b,... or none), dashoffset, evenodd (on|off),
//        align (center|inside|outside), opacity (0 to 1)
//   guide NAME | hide NAME | lock NAME  (hide and lock deselect)
//   move NAME DX DY | rotate NAME DEGREES | scale NAME SX [SY]
//   select NAME...|all|none | deselect NAME...
//                                     (locked or hidden art cannot be selected)
//   selection                         prints the selected art in list order
//   bounds NAME                       prints the visible bounds
//                                     (echo, selection and bounds make no document)
//   anchors NAME                      prints a path's anchors: each anchor, its in
//                                     and out handles, corner or smooth
//   bounds selection | annotations    the selection's bounds, the last drawing pass (InspectCommands.h)
//   cursor                            prints the cursor shown (see CursorCommand.h)
//   result NAME                       prints the leaves of the result art of the live
//                                     object holding NAME, top first (see ResultArt.h)
//   resources                         prints the document's gradients (see ResourceCommands.h)
//   layers                            prints the layers with their art counts (see LayerCommands.h)
//   menu ITEM                         chooses the menu item of that name or text
//   tool NAME|none                    selects the tool of that name, or none
//   answer yes|no                     the answer to the next question
//   pick COLOUR|cancel                the colour picker's next answer
//   name TEXT|keep|cancel             the next text prompt's answer (keep: the text proposed)
//   folder PATH|cancel                the next folder choice
//   panel TITLE [controls]            prints whether a panel shows, its size and help page;
//                                     with controls, its controls by identifier: the
//                                     names the commands below take (applyPG, shadow_f)
//   press TITLE CONTROL [option] [command]   clicks a button of a panel
//   link TITLE PAGE                   follows a link of the page a panel shows
//   flyout TITLE ITEM                 chooses an item of a panel's menu
//   enter TITLE FIELD TEXT [shift]    types into a panel's field and presses Return
//   popup TITLE CONTROL ITEM          chooses an item of a panel's popup
//   check TITLE CONTROL on|off        sets a panel's checkbox or on/off button
//   radio TITLE CONTROL CELL          clicks the cell of that title in a panel's radio matrix
//   segment TITLE CONTROL LABEL       clicks the segment of that label in a panel's segmented control
//   slide TITLE CONTROL VALUE [shift] drags a panel's slider to the value
//   stepper TITLE CONTROL up|down     clicks a panel's stepper up or down
//   control TITLE CONTROL             prints what a panel's control shows (a swatch:
//                                     its image's name, or #rrggbb)
//   record on|off                     the host records the actions applied, or stops
//   actions                           prints the recorded actions and their values
//   play EVENT                        plays the last recorded action of that name or title
//   window TITLE                      the lines up to "end" are what the person
//     STEP...                         does in the next modal window of that title
//   end                               (see PanelCommands.h), given before the
//                                     line that opens the window
//   undo                              undoes the last undo step: a panel
//                                     command or a redefinition is one step
//   drag X0 Y0 X1 Y1 [steps N] [shift] [option] [command] [discard]
//                                     a drag with the selected tool: down at the
//                                     start, N drag events evenly to the end, up
//                                     there (discard: released to discard it)
//   mouse down|drag|up X Y [shift] [option] [command] [discard]
//                                     one mouse event with the selected tool
//   wait TICKS                        the host's clock goes on (60 ticks a second;
//                                     each mouse event takes one)
//   edit NAME EFFECT                  edits the art's live effect of that registered
//                                     name (its window's steps come before)
//   effects NAME                      prints the art's live effects and dictionaries
//   interpolate EFFECT NAME1 NAME2 T  prints the effect's parameters at T between
//                                     the two arts' instances (T weights NAME1)
//   repeat                            runs the last filter again (its go message only)
//   clock SECONDS                     fixes the clock seeds are drawn from
//   copy FILE FOLDER                  copies a file of the host's user support folder
//                                     (FILE below it) into FOLDER, made when missing
//   symbol NAME ART | symbols NAME...|none | instance NAME SYMBOL X Y | redefine SYMBOL ART
//                                     symbols and their instances (see SymbolCommands.h)
//   profile PATH WIDTH...             the path's stroke width at each anchor
//   save FILE.svg                     the document as SVG that also carries
//                                     everything it holds (see docfile/DocumentFile.h)
//   open FILE.svg                     the document of a saved file in place of the
//                                     open one; its named art keeps its names
//   echo TEXT...
//   expect alert CODE|none            the next error alert of that code (-108, -1,
//                                     PARM), or without a code (none), is expected:
//                                     it does not fail its line (see AlertExpectations.h)
//
// Every alert and question is printed as it is shown, after the number of the
// line that showed it; an error alert nobody expected fails the script.
// After each line the host is idle: the plug-in hears of what changed. A line
// that would put a real past the largest of the build into the document (a
// shape's point, a move, scale or rotation, a style's width or gradient)
// fails and changes nothing: the host stores no value that is not finite
// (document/Finite.h).
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Host.h"
#include "ActionCommands.h"
#include "AlertExpectations.h"
#include "PanelCommands.h"

namespace kxscript {

class ScriptRunner {
 public:
  ScriptRunner(kxhost::Host& host, std::ostream& out) : ScriptRunner(host, out, out) {}
  // What goes wrong is written to errors, the rest to out.
  ScriptRunner(kxhost::Host& host, std::ostream& out, std::ostream& errors)
      : ScriptRunner(host, out, errors, ownExpectations_) {}
  // The expected alerts are the caller's, for a host that goes on after the
  // script: those read ahead before it started, and those still waiting at
  // the script's end, which alerts at quit may meet; the caller reports the
  // ones never met.
  ScriptRunner(kxhost::Host& host, std::ostream& out, std::ostream& errors, AlertExpectations& expectations)
      : host_(host), out_(out), errors_(errors), expectations_(expectations) {}

  // Stops at the first line that fails and reports it as "line N: message";
  // an error the plug-in answers when the host announces what a line changed
  // fails that line. An error alert no "expect alert" foresaw is said when
  // shown and fails the script, which goes on as the person would once the
  // alert is closed. At the end, answers queued and never taken, alerts
  // expected and never shown (unless the expectations are the caller's) and
  // questions answered "no" for lack of one are listed with the line that
  // queued, expected or asked them, and fail the script. A leading UTF-8
  // byte-order mark is skipped.
  bool run(std::istream& script);
  // Called after each line that went well, with its number; answering false
  // ends the run there, as if the script ended.
  std::function<bool(int line)> afterLine;

 private:
  using Words = std::vector<std::string>;
  using ArtId = kxhost::doc::ArtId;

  void execute(const Words& words);
  bool finish();
  // Lets go of the button a stopped or ended script still held down, so the
  // tool ends its drag: false, said, when the tool answers an error.
  bool releaseButton();
  std::vector<int> unusedAnswerLines(size_t unused) const;
  kxhost::doc::Document& document();
  // The open document; a line that needs one and finds none fails.
  kxhost::doc::Document& existingDocument();
  ArtId named(const std::string& name);
  ArtId make(const std::string& name, int16_t kind);
  ArtId makePath(const std::string& name, kxhost::doc::PathGeometry geometry);

  void newDocument(const Words& w);
  void settings(const Words& w);
  void newLayer(const Words& w);
  void shape(const Words& w);
  void pathData(const Words& w);
  void text(const Words& w);
  void placed(const Words& w);
  void container(const Words& w);
  void resource(const Words& w);
  void style(const Words& w);
  void attribute(const Words& w);
  void transform(const Words& w);
  void select(const Words& w);
  void report(const Words& w);
  void userAnswer(const Words& w);
  void menu(const Words& w);
  void tool(const Words& w);
  void answered(const std::string& what, AIErr err);
  void promptAnswer(const Words& w);
  void panel(const Words& w);
  void window(const Words& w);
  void actions(const Words& w);
  void liveEffects(const Words& w);
  void undo(const Words& w);
  void mouse(const Words& w);
  void copy(const Words& w);
  void symbols(const Words& w);
  void cursor(const Words& w);
  void save(const Words& w);
  void expect(const Words& w);
  void alertShown(const kxhost::ShownAlert& alert);

  kxhost::Host& host_;
  std::ostream& out_;
  std::ostream& errors_;
  std::map<std::string, AIArtHandle> names_;
  // The steps of the modal window being described, between "window" and "end".
  std::optional<WindowSteps> window_;
  int line_ = 0;
  int windowLine_ = 0;
  // The line and title of every window's steps queued, in order.
  std::vector<std::pair<int, std::string>> windowsQueued_;
  // The lines that queued the user's answers, by kind, and the line that
  // asked each question nobody answered.
  enum AnswerKind { answerKind, colorKind, folderKind, textKind };
  std::vector<int> queuedAt_[4];
  std::vector<int> askedAt_;
  AlertExpectations ownExpectations_;
  AlertExpectations& expectations_;
  // An error alert nobody expected was shown: the script fails at its end.
  bool unexpectedAlert_ = false;
  bool inLine_ = false;
};

// The text of a script file, read as a file read whole is (FileText.h)
// within wait; throws kxhost::FileReadError naming the file and the reason
// when it cannot be read.
std::string readScript(const std::filesystem::path& file, std::chrono::milliseconds wait);
// Runs the script in file; a file that cannot be read is reported as such.
bool runScriptFile(kxhost::Host& host, const std::filesystem::path& file, std::ostream& out, std::ostream& errors);

}  // namespace kxscript
