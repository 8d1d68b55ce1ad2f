/*
 * Works the controls of panels and modal windows the way a person does. Panel commands act at
 * once: they find the panel by title, then the control by identifier and kind, and fail when the
 * control refuses. Window steps are checked and queued first, and run later with the window they
 * are meant for. Both share the same helpers for finding a control, choosing in it and holding
 * keys, and a name that is not found is answered with the names there are.
 */
#include "PanelCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "NameChoices.h"
#include "PanelControls.h"
#include "ScriptError.h"
#include "Tokens.h"
#include "appkit/Application.h"
#include "appkit/Button.h"
#include "appkit/Drawing.h"
#include "appkit/ImageView.h"
#include "appkit/Matrix.h"
#include "appkit/SegmentedControl.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "appkit/TableView.h"
#include "appkit/TextField.h"
#include "appkit/URL.h"
#include "appkit/WebView.h"
#include "appkit/Window.h"

namespace kxscript {
namespace {

// Both limits are inclusive and count the command word itself.
void expectCount(const Words& w, size_t low, size_t high, const char* usage) {
  if (w.size() < low || w.size() > high) throw ScriptError(std::string("usage: ") + usage);
}

// The panel of that title, shown or hidden; none names the panels there are.
kxhost::HostPanel& panelTitled(kxhost::Host& host, const std::string& title) {
  // One list holds the bare titles for the nearest-name search, the other the quoted titles with
  // the hidden mark for the message.
  std::vector<std::string> titles, seen;
  for (kxhost::HostPanel* panel : host.panels().panels()) {
    if (panel->title() == title) return *panel;
    // Panels may share a title; it is listed once, with the state of the first.
    if (std::find(titles.begin(), titles.end(), panel->title()) != titles.end()) continue;
    titles.push_back(panel->title());
    seen.push_back("'" + panel->title() + "'" + (panel->isShown() ? "" : " (hidden)"));
  }
  if (titles.empty()) throw ScriptError("no panel '" + title + "' (there is no panel)");
  const std::string near = kxhost::nearestName(title, titles);
  std::string known;
  for (const std::string& t : seen) known += (known.empty() ? "" : ", ") + t;
  throw ScriptError("no panel '" + title + "' (" + (near.empty() ? "" : "did you mean '" + near + "'? ") +
                    "the panels: " + known + ")");
}

// The panel a person works in: its controls cannot be reached while it is hidden.
kxhost::HostPanel& shownPanelTitled(kxhost::Host& host, const std::string& title) {
  // The lookup comes first, so a wrong title is reported as unknown and not as hidden.
  kxhost::HostPanel& panel = panelTitled(host, title);
  if (!panel.isShown()) throw ScriptError("the panel '" + title + "' is hidden");
  return panel;
}

appkit::WebView* webViewIn(appkit::View& view) {
  // Searches depth first, the view itself before its subviews, and gives the first web view found
  // or null.
  if (auto* web = dynamic_cast<appkit::WebView*>(&view)) return web;
  for (const auto& sub : view.subviews())
    if (appkit::WebView* web = webViewIn(*sub)) return web;
  return nullptr;
}

// A kind of control as a message names it: one, and more than one.
struct Kind {
  const char* one;
  const char* many;
};

// Whether the command that takes controls of kind T works this one: a field
// is one a person can type into.
template <class T>
bool works(appkit::Control& control) {
  // When T is the control type itself, each control qualifies and no cast is needed.
  if constexpr (std::is_base_of_v<T, appkit::Control>)
    return true;
  else
    return dynamic_cast<T*>(&control) != nullptr;
}

template <>
bool works<appkit::TextField>(appkit::Control& control) {
  // Labels are text fields too; testing for editable keeps them out of the list offered to someone
  // who wants to type.
  auto* field = dynamic_cast<appkit::TextField*>(&control);
  return field && field->isEditable();
}

// The control of that identifier and kind under the view, which where names;
// none names those of that kind there are.
template <class T>
T& controlIn(appkit::View& container, const std::string& identifier, Kind kind, const std::string& where,
             bool (*listed)(appkit::Control&) = works<T>) {
  // The cast alone decides what is returned; the listed test merely picks the names for the
  // message. A field that cannot be edited is therefore still returned here, and the caller has to
  // deal with it.
  if (T* control = dynamic_cast<T*>(container.findView(identifier))) return *control;
  std::vector<std::string> names;
  for (appkit::Control* control : identifiedControls(container))
    if (listed(*control)) names.push_back(control->identifier());
  throw ScriptError(kxhost::refusalWithNames(std::string("no ") + kind.one + " '" + identifier + "' in " + where,
                                             identifier, names, "its " + std::string(kind.many),
                                             std::string("it has no ") + kind.many));
}

// The control of that identifier and kind in the panel of that title.
template <class T>
T& panelControl(kxhost::Host& host, const std::string& title, const std::string& identifier, Kind kind) {
  // The panel has to be shown, so a hidden one is refused before its controls are searched.
  return controlIn<T>(shownPanelTitled(host, title).container(), identifier, kind, "the panel '" + title + "'");
}

// The control of that identifier and kind in a modal window.
template <class T>
T& control(appkit::Window& window, const std::string& identifier, Kind kind,
           bool (*listed)(appkit::Control&) = works<T>) {
  // A window without a content view has nothing to search, and the reference below needs one.
  if (!window.contentView()) throw ScriptError("the window '" + window.title() + "' shows nothing");
  return controlIn<T>(*window.contentView(), identifier, kind, "the window '" + window.title() + "'", listed);
}

// A label is any text a window shows, a field's too.
bool showsText(appkit::Control& control) { return dynamic_cast<appkit::TextField*>(&control) != nullptr; }

constexpr Kind kButtons{"button", "buttons"};
constexpr Kind kFields{"field", "fields"};
constexpr Kind kPopups{"popup", "popups"};
constexpr Kind kRadioMatrices{"radio matrix", "radio matrices"};
constexpr Kind kSegmentedControls{"segmented control", "segmented controls"};
constexpr Kind kSliders{"slider", "sliders"};
constexpr Kind kSteppers{"stepper", "steppers"};
constexpr Kind kTables{"table", "tables"};
constexpr Kind kLabels{"label", "labels"};

// Why a choice of the control (an item, a cell, a segment) was refused:
// naming the choices it has.
[[noreturn]] void noChoice(appkit::Control& control, const char* one, const std::string& word, const char* kindName,
                           const std::string& identifier) {
  // The noun and the choices both come from the control, so the message suits popups, matrices and
  // segmented controls alike.
  const std::string noun = choicesNoun(control);
  throw ScriptError(kxhost::refusalWithNames(
      std::string("no ") + one + " '" + word + "' in the " + kindName + " '" + identifier + "'", word,
      controlChoices(control), "its " + noun, "it has no " + noun));
}

// Throws whenever it is called; callers use it once a control has turned the action down.
void refused(const std::string& identifier) {
  throw ScriptError("the control '" + identifier + "' cannot be used now");
}

// Rows count from 0. The upper limit is that of an int.
long row(const std::string& word) { return wholeNumber(word, "a row", 0, std::numeric_limits<int>::max()); }

// Runs what the person does with the keys held, and lets go of them.
template <typename F>
void withKeys(uint64_t keys, F&& f) {
  // The flags live in the shared application, where code run by the click can read them. They are
  // set to 0 afterwards, not back to an earlier value, so these calls must not be nested.
  appkit::Application::shared().setModifierFlags(keys);
  f();
  appkit::Application::shared().setModifierFlags(0);
}

void chooseItem(appkit::PopUpButton& popup, const std::string& identifier, const std::string& title) {
  for (long k = 0; k < popup.numberOfItems(); ++k) {
    // The first item with the title decides: when it cannot be chosen the step fails, and a later
    // item of the same title is not tried.
    if (popup.itemAtIndex(k)->title() != title) continue;
    if (!popup.choose(k)) refused(identifier);
    return;
  }
  noChoice(popup, "item", title, "popup", identifier);
}

void clickCell(appkit::Matrix& matrix, const std::string& identifier, const std::string& title) {
  // Goes row by row, so of two cells with one title the upper one is clicked, or the left one
  // within a row.
  for (long r = 0; r < matrix.numberOfRows(); ++r)
    for (long c = 0; c < matrix.numberOfColumns(); ++c) {
      if (matrix.cellAtRow(r, c).title != title) continue;
      if (!matrix.clickCell(r, c)) refused(identifier);
      return;
    }
  noChoice(matrix, "cell", title, "radio matrix", identifier);
}

bool switchState(const std::string& word) {
  // Other spellings, such as "On" or "1", are refused.
  if (word != "on" && word != "off") throw ScriptError("expected on or off, found '" + word + "'");
  return word == "on";
}

void setSwitch(appkit::Button& button, const std::string& identifier, bool on) {
  // Clicks only when the state differs, so "on" for a button already on sends no click and
  // succeeds.
  if (button.isOn() != on && !button.click()) refused(identifier);
}

void slideTo(appkit::Slider& slider, const std::string& identifier, double value) {
  if (!slider.dragTo(value)) refused(identifier);
}

// The Shift key when the optional word at index says "shift".
uint64_t shiftWord(const Words& w, size_t index) {
  // A missing word means no key. Callers ask for this before they look up the control, so a
  // misspelt word changes nothing.
  if (w.size() <= index) return 0;
  if (w[index] != "shift") throw ScriptError("expected shift, found '" + w[index] + "'");
  return appkit::ModifierFlag::shift;
}

// A swatch shows an image, by its name, or a colour as #rrggbb.
std::string swatchText(appkit::ImageView& view) {
  // Reads what the view draws, not a stored value. Images are looked for first, so an image wins
  // even over a fill drawn before it.
  const appkit::DrawingLog drawn = view.display();
  for (const appkit::DrawOp& op : drawn.ops())
    if (op.kind == appkit::DrawOp::Kind::image) return op.image;
  for (const appkit::DrawOp& op : drawn.ops()) {
    if (op.kind != appkit::DrawOp::Kind::fill) continue;
    // Room for the # and six hex digits plus the closing zero.
    char text[8];
    // A channel of 0.5 gives 127.5, which rounds to 128 and prints as 80; this relies on channels
    // from 0 to 1.
    auto channel = [](double v) { return static_cast<int>(std::lround(v * 255)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(op.color.red), channel(op.color.green),
                  channel(op.color.blue));
    return text;
  }
  // Neither an image nor a fill was drawn.
  return "";
}

}  // namespace

void describePanel(kxhost::Host& host, const Words& w, std::ostream& out) {
  expectCount(w, 2, 3, "panel TITLE [controls]");
  if (w.size() == 3 && w[2] != "controls") throw ScriptError("expected controls, found '" + w[2] + "'");
  // Takes hidden panels too, since this command reports whether the panel is shown.
  kxhost::HostPanel& panel = panelTitled(host, w[1]);
  out << "panel " << panel.title() << ": " << (panel.isShown() ? "shown" : "hidden") << ", " << panel.size().width
      << " x " << panel.size().height;
  if (const appkit::WebView* web = webViewIn(panel.container()); web && web->currentPage()) {
    const appkit::WebLoad& page = *web->currentPage();
    // A page loaded as text has no file to name; for a page loaded from a URL the last part of its
    // path is printed.
    out << ", page " << (page.isHTMLText ? "of all pages" : std::filesystem::path(page.url).filename().string());
  }
  out << "\n";
  if (w.size() == 3)
    for (appkit::Control* control : identifiedControls(panel.container())) out << controlLine(*control) << "\n";
}

void pressInPanel(kxhost::Host& host, const Words& w) {
  expectCount(w, 3, 5, "press TITLE CONTROL [option] [command]");
  // The keys may come in either order, and naming one twice has no further effect.
  uint64_t keys = 0;
  for (size_t k = 3; k < w.size(); ++k) {
    if (w[k] == "option")
      keys |= appkit::ModifierFlag::option;
    else if (w[k] == "command")
      keys |= appkit::ModifierFlag::command;
    else
      throw ScriptError("expected option or command, found '" + w[k] + "'");
  }
  // The button is found before the keys go down, so a wrong name throws with no key held.
  auto& button = panelControl<appkit::Button>(host, w[1], w[2], kButtons);
  // The result is carried out of the call, so that the refusal is thrown after the keys are
  // released.
  bool clicked = false;
  withKeys(keys, [&] { clicked = button.click(); });
  if (!clicked) throw ScriptError("the button '" + w[2] + "' cannot be clicked now");
}

void followLink(kxhost::Host& host, const Words& w) {
  expectCount(w, 3, 3, "link TITLE PAGE");
  appkit::WebView* web = webViewIn(shownPanelTitled(host, w[1]).container());
  // Stays empty when there is no web view, no page, or a page whose address is not that of a file;
  // the three cases share one message.
  std::optional<std::filesystem::path> shown =
      web && web->currentPage() ? appkit::pathOfFileURL(web->currentPage()->url) : std::nullopt;
  if (!shown) throw ScriptError("the panel '" + w[1] + "' shows no page with links");
  // The name is taken relative to the folder of the page shown: from guide/a.html, "b.html" leads
  // to guide/b.html.
  web->followLink(appkit::fileURLWithPath(shown->parent_path() / w[2]));
}

void chooseFlyoutItem(kxhost::Host& host, const Words& w) {
  expectCount(w, 3, 3, "flyout TITLE ITEM");
  kxhost::HostPanel& panel = shownPanelTitled(host, w[1]);
  if (!panel.flyout()) throw ScriptError("the panel '" + w[1] + "' has no menu");
  std::vector<std::string> titles;
  for (const kxhost::FlyoutItem& item : panel.flyout()->items()) {
    // Separators cannot be chosen, so they are kept out of the names offered as well.
    if (item.separator) continue;
    titles.push_back(item.title);
    if (item.title != w[2]) continue;
    // The item is chosen by its id; the title serves to find it.
    if (!panel.chooseFlyoutItem(item.id)) throw ScriptError("the item '" + w[2] + "' cannot be chosen now");
    return;
  }
  throw ScriptError(kxhost::refusalWithNames("no item '" + w[2] + "' in the menu of '" + w[1] + "'", w[2], titles,
                                             "its items", "it has no items"));
}

void enterInPanel(kxhost::Host& host, const Words& w) {
  expectCount(w, 4, 5, "enter TITLE FIELD TEXT [shift]");
  // Shift is held for the Return key, not while the text is typed.
  const uint64_t keys = shiftWord(w, 4);
  auto& field = panelControl<appkit::TextField>(host, w[1], w[2], kFields);
  // The lookup accepts labels as well, so being editable is tested here before typing.
  if (!field.isEditable() || !field.type(w[3])) refused(w[2]);
  // Return goes to the panel's window and not to the field. The panel is looked up afresh, so one
  // that was hidden by the typing is refused.
  withKeys(keys, [&] { shownPanelTitled(host, w[1]).window().pressKey(appkit::Key::returnKey); });
}

void chooseInPopup(kxhost::Host& host, const Words& w) {
  expectCount(w, 4, 4, "popup TITLE CONTROL ITEM");
  // The lookup runs first, so a wrong control name is reported before a wrong item.
  chooseItem(panelControl<appkit::PopUpButton>(host, w[1], w[2], kPopups), w[2], w[3]);
}

void chooseRadioCell(kxhost::Host& host, const Words& w) {
  expectCount(w, 4, 4, "radio TITLE CONTROL CELL");
  clickCell(panelControl<appkit::Matrix>(host, w[1], w[2], kRadioMatrices), w[2], w[3]);
}

void chooseSegment(kxhost::Host& host, const Words& w) {
  expectCount(w, 4, 4, "segment TITLE CONTROL LABEL");
  auto& segments =
      panelControl<appkit::SegmentedControl>(host, w[1], w[2], kSegmentedControls);
  for (long k = 0; k < segments.segmentCount(); ++k) {
    // The first segment with the label is the one clicked; if it refuses, the command fails
    // without trying another.
    if (segments.label(k) != w[3]) continue;
    if (!segments.clickSegment(k)) refused(w[2]);
    return;
  }
  noChoice(segments, "segment", w[3], "segmented control", w[2]);
}

void setSwitchInPanel(kxhost::Host& host, const Words& w) {
  expectCount(w, 4, 4, "check TITLE CONTROL on|off");
  // Read before the panel is searched, so a wrong word is reported first.
  const bool on = switchState(w[3]);
  setSwitch(panelControl<appkit::Button>(host, w[1], w[2], kButtons), w[2], on);
}

void slideInPanel(kxhost::Host& host, const Words& w) {
  expectCount(w, 4, 5, "slide TITLE CONTROL VALUE [shift]");
  const uint64_t keys = shiftWord(w, 4);
  auto& slider = panelControl<appkit::Slider>(host, w[1], w[2], kSliders);
  withKeys(keys, [&] { slideTo(slider, w[2], toNumber(w[3], "a slider value")); });
}

void clickStepperInPanel(kxhost::Host& host, const Words& w) {
  expectCount(w, 4, 4, "stepper TITLE CONTROL up|down");
  // Checked here because the choice below takes whatever is not "up" as down.
  if (w[3] != "up" && w[3] != "down") throw ScriptError("expected up or down, found '" + w[3] + "'");
  auto& stepper = panelControl<appkit::Stepper>(host, w[1], w[2], kSteppers);
  if (!(w[3] == "up" ? stepper.clickUp() : stepper.clickDown())) refused(w[2]);
}

void describeControl(kxhost::Host& host, const Words& w, std::ostream& out) {
  expectCount(w, 3, 3, "control TITLE CONTROL");
  // Accepts a control of whatever kind, disabled or hidden ones included, but the panel itself
  // must be shown.
  auto& control = panelControl<appkit::Control>(host, w[1], w[2], {"control", "controls"});
  out << w[2] << ": ";
  // The first type that fits decides the form, so a derived type has to be tested before its base.
  // Buttons print on or off, swatches their image or colour without quotes, the rest a quoted
  // text. A matrix without a selected cell prints empty quotes.
  if (auto* button = dynamic_cast<appkit::Button*>(&control))
    out << (button->isOn() ? "on" : "off");
  else if (auto* swatch = dynamic_cast<appkit::ImageView*>(&control))
    out << swatchText(*swatch);
  else if (auto* matrix = dynamic_cast<appkit::Matrix*>(&control))
    out << "\"" << (matrix->selectedCell() ? matrix->selectedCell()->title : "") << "\"";
  else if (auto* segments = dynamic_cast<appkit::SegmentedControl*>(&control))
    out << "\"" << segments->label(segments->selectedSegment()) << "\"";
  else
    out << "\"" << control.stringValue() << "\"";
  // A control inside a hidden view counts as hidden too.
  if (control.isHiddenOrHasHiddenAncestor()) out << ", hidden";
  if (!control.isEnabled()) out << ", disabled";
  out << "\n";
}

// The stream and the line number are taken by reference and used when the steps run, so both must
// outlive this object's script.
WindowSteps::WindowSteps(std::string title, std::ostream& out, const int& line)
    : script_(std::move(title)), out_(out), line_(line) {}

// Checks the words and queues a closure; nothing is done to a window yet. Wrong counts, rows,
// numbers and on/off words therefore fail at the line that adds the step, while a missing or
// refusing control fails when the step runs.
void WindowSteps::add(const Words& w) {
  const std::string& step = w[0];
  // A local name for the stream lets the closures capture the stream itself and not this object.
  std::ostream& out = out_;
  if (step == "click") {
    expectCount(w, 2, 2, "click ID");
    script_.then([id = w[1]](appkit::Window& window) {
      if (!control<appkit::Button>(window, id, kButtons).click()) throw ScriptError("the button '" + id + "' cannot be clicked");
    });
  } else if (step == "type") {
    expectCount(w, 3, 3, "type ID TEXT");
    // The words are copied into the closure, since the caller's list may be gone when the step
    // runs.
    script_.then([id = w[1], text = w[2]](appkit::Window& window) {
      if (!control<appkit::TextField>(window, id, kFields).type(text)) refused(id);
    });
  } else if (step == "label") {
    expectCount(w, 2, 2, "label ID");
    script_.then([id = w[1], &out](appkit::Window& window) {
      // Finds editable fields as well as labels, and offers both in the message when the name is
      // wrong.
      out << id << ": " << control<appkit::TextField>(window, id, kLabels, showsText).stringValue() << "\n";
    });
  } else if (step == "rows") {
    expectCount(w, 2, 2, "rows ID");
    script_.then([id = w[1], &out](appkit::Window& window) {
      appkit::TableView& table = control<appkit::TableView>(window, id, kTables);
      out << id << ":";
      // Prints the first column only; a cell without a value becomes empty quotes, so the count of
      // entries still equals the count of rows.
      for (long k = 0; k < table.numberOfRows(); ++k) out << " \"" << table.displayedValue(k, 0).value_or("") << "\"";
      out << "\n";
    });
  } else if (step == "choose") {
    // The 1026 words are the step, the identifier and up to 1024 rows.
    expectCount(w, 3, 1026, "choose ID ROW...");
    std::vector<long> rows;
    for (size_t k = 2; k < w.size(); ++k) rows.push_back(row(w[k]));
    script_.then([id = w[1], rows](appkit::Window& window) {
      appkit::TableView& table = control<appkit::TableView>(window, id, kTables);
      // The first row is clicked plainly and the later ones with Command held, the way a person
      // builds a selection of several rows: for 2 5 7, a plain click on 2, then Command clicks on
      // 5 and 7.
      for (size_t k = 0; k < rows.size(); ++k)
        withKeys(k ? appkit::ModifierFlag::command : 0, [&] { table.clickRow(rows[k]); });
    });
  } else if (step == "optionclick" || step == "doubleclick") {
    expectCount(w, 3, 3, "optionclick|doubleclick ID ROW");
    const bool option = step == "optionclick";
    script_.then([id = w[1], at = row(w[2]), option](appkit::Window& window) {
      appkit::TableView& table = control<appkit::TableView>(window, id, kTables);
      // An option click is one click with the key held, a double click has a count of 2 and no
      // key.
      withKeys(option ? appkit::ModifierFlag::option : 0, [&] { table.clickRow(at, option ? 1 : 2); });
    });
  } else if (step == "drag") {
    expectCount(w, 4, 4, "drag ID ROW ABOVE");
    // The row numbers are converted now, but the line number is captured by reference, so the
    // message shows its value at the time of the drop.
    script_.then([id = w[1], from = row(w[2]), above = row(w[3]), &out, &line = line_](appkit::Window& window) {
      appkit::TableView& table = control<appkit::TableView>(window, id, kTables);
      // Source and target are the same table, so this reorders rows. A refused drop is printed and
      // the script goes on, unlike other steps, where a refusal throws.
      if (!table.dragRows({from}, table, above, appkit::DropOperation::above))
        out << "line " << line << ": the drop was refused\n";
    });
  } else if (step == "check") {
    expectCount(w, 3, 3, "check ID on|off");
    // The word is converted while the closure is made, so a wrong one is refused at once.
    script_.then([id = w[1], on = switchState(w[2])](appkit::Window& window) {
      setSwitch(control<appkit::Button>(window, id, kButtons), id, on);
    });
  } else if (step == "popup") {
    expectCount(w, 3, 3, "popup ID ITEM");
    script_.then([id = w[1], item = w[2]](appkit::Window& window) {
      // Shares the panel command's helper, so titles match and refusals read the same in both.
      chooseItem(control<appkit::PopUpButton>(window, id, kPopups), id, item);
    });
  } else if (step == "radio") {
    expectCount(w, 3, 3, "radio ID CELL");
    script_.then([id = w[1], cell = w[2]](appkit::Window& window) {
      clickCell(control<appkit::Matrix>(window, id, kRadioMatrices), id, cell);
    });
  } else if (step == "slide") {
    expectCount(w, 3, 4, "slide ID VALUE [shift]");
    if (w.size() == 4 && w[3] != "shift") throw ScriptError("expected shift, found '" + w[3] + "'");
    // The value is converted here, before the window opens; the closure holds a number and a flag.
    script_.then([id = w[1], value = toNumber(w[2], "a slider value"), shift = w.size() == 4](appkit::Window& window) {
      withKeys(shift ? appkit::ModifierFlag::shift : 0,
               [&] { slideTo(control<appkit::Slider>(window, id, kSliders), id, value); });
    });
  } else if (step == "key") {
    expectCount(w, 3, 3, "key ID up|down");
    // After this check the closure can keep a single flag, with false meaning down.
    if (w[2] != "up" && w[2] != "down") throw ScriptError("expected up or down, found '" + w[2] + "'");
    script_.then([id = w[1], up = w[2] == "up"](appkit::Window& window) {
      auto& stepper = control<appkit::Stepper>(window, id, kSteppers);
      if (!(up ? stepper.clickUp() : stepper.clickDown())) refused(id);
    });
  } else {
    // This list is written by hand: a step added above must be added here too, or the hint will
    // not offer it.
    throw ScriptError(kxhost::refusalWithNames("unknown window step '" + step + "'", step,
                                               {"click", "type", "label", "rows", "choose", "optionclick",
                                                "doubleclick", "drag", "check", "popup", "radio", "slide", "key"},
                                               "the steps", ""));
  }
}

}  // namespace kxscript
