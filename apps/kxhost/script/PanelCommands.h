// What a script does in the plug-in's panels and modal windows, as a person
// would: a panel is found by its title, its controls and a window's by their
// identifiers. Only `panel` looks at a hidden panel; its controls cannot be used.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "Host.h"
#include "appkit/ModalScript.h"

namespace kxscript {

using Words = std::vector<std::string>;

// panel TITLE [controls]: whether it shows, its size and the page its web
// view shows; with controls, the identifier of each control, its kind and
// the command that works it, and whether it is hidden or disabled.
void describePanel(kxhost::Host& host, const Words& w, std::ostream& out);
// press TITLE CONTROL [option] [command]: clicks a button with the keys held.
void pressInPanel(kxhost::Host& host, const Words& w);
// link TITLE PAGE: follows a link of the page the panel's web view shows to
// another page of its folder.
void followLink(kxhost::Host& host, const Words& w);
// flyout TITLE ITEM: chooses the item of that title from the panel's menu.
void chooseFlyoutItem(kxhost::Host& host, const Words& w);
// enter TITLE FIELD TEXT: types the text into the field and presses Return.
void enterInPanel(kxhost::Host& host, const Words& w);
// popup TITLE CONTROL ITEM: chooses the item of that title from a popup.
void chooseInPopup(kxhost::Host& host, const Words& w);
// radio TITLE CONTROL CELL: clicks the cell of that title in a radio matrix.
void chooseRadioCell(kxhost::Host& host, const Words& w);
// segment TITLE CONTROL LABEL: clicks the segment of that label in a
// segmented control.
void chooseSegment(kxhost::Host& host, const Words& w);
// check TITLE CONTROL on|off: clicks a checkbox (or any on/off button) when
// it is not in that state already.
void setSwitchInPanel(kxhost::Host& host, const Words& w);
// slide TITLE CONTROL VALUE: drags a slider's knob to the value.
void slideInPanel(kxhost::Host& host, const Words& w);
// stepper TITLE CONTROL up|down: clicks the stepper's upper or lower arrow.
void clickStepperInPanel(kxhost::Host& host, const Words& w);
// control TITLE CONTROL: prints what the control shows (a button its state, a
// popup its item, a segmented control its selected segment), and whether it is hidden or disabled.
void describeControl(kxhost::Host& host, const Words& w, std::ostream& out);

// The steps of the next modal window of a title, gathered line by line
// between "window TITLE" and "end".
class WindowSteps {
 public:
  // What the steps print goes to out; what they say of themselves names the
  // line running when the window opens.
  WindowSteps(std::string title, std::ostream& out, const int& line);
  // click ID | type ID TEXT | rows ID | choose ID ROW... | optionclick ID ROW
  // | doubleclick ID ROW | drag ID ROW ABOVE | label ID | check ID on|off
  // | popup ID ITEM | radio ID CELL | slide ID VALUE [shift] | key ID up|down
  // (a stepper's arrow)
  void add(const Words& w);
  appkit::ModalScript& script() { return script_; }

 private:
  appkit::ModalScript script_;
  std::ostream& out_;
  const int& line_;
};

}  // namespace kxscript
