// What every live-effect panel shares: the small jobs of its actions and
// awakeFromNib (switches, enabling, steppers, sliders, showing a value) and
// the rows its nib is laid out in. A null control is skipped.
#pragma once
#include <initializer_list>
#include <string>

#include "AIErrors.h"
#include "framework/UnicodeString.h"

#include "appkit/Nib.h"
#include "appkit/Slider.h"
#include "core/PanelRanges.h"

namespace appkit {
class Button;
class Control;
class Object;
class Stepper;
class TextField;
}  // namespace appkit

namespace pgpanel {

// Percent and degree fields show three decimals, lengths four.
inline constexpr int16_t kPrecision = 3;
inline constexpr unsigned int kLengthPrecision = 4;

void setOn(appkit::Button* button, bool on);
// Whether the sender is a button that is on.
bool isOn(appkit::Object* sender);
appkit::Control* asControl(appkit::Object* sender);
void setEnabled(appkit::Control* control, bool enabled);
// Enables or disables a group of controls and the labels that name them.
void enableItems(std::initializer_list<appkit::TextField*> labels, std::initializer_list<appkit::Control*> controls,
                 bool enabled);
// The steppers only step; the setters hold the ranges.
void validate(appkit::Stepper* stepper, double increment);
// A continuous slider over the range, without tick marks.
void setUpSlider(appkit::Slider* slider, RealRange range);
// A number shown with kPrecision decimals, a length in the ruler units, a count.
void showNumber(double value, appkit::TextField* field, appkit::Stepper* stepper);
void showLength(double points, appkit::TextField* field, appkit::Stepper* stepper);
void showCount(long count, appkit::TextField* field, appkit::Stepper* stepper);
void showText(const ai::UnicodeString& text, appkit::TextField* field, appkit::Stepper* stepper);
double doubleValueOf(appkit::Object* sender);
long integerValueOf(appkit::Object* sender);
ai::UnicodeString textOf(appkit::Object* sender);

// The commits of a field or its stepper: the sender's value goes to the
// controller's setter, and the field shows what the setter kept.
template <class Setter>
void commitNumber(appkit::Object* sender, Setter set, appkit::TextField* field, appkit::Stepper* stepper) {
  double value = doubleValueOf(sender);
  set(&value);
  showNumber(value, field, stepper);
}
template <class Setter>
void commitCount(appkit::Object* sender, Setter set, appkit::TextField* field, appkit::Stepper* stepper) {
  long count = integerValueOf(sender);
  set(count);
  showCount(count, field, stepper);
}
// A number in its field, stepper and linear slider; a slider shows its end
// for a value past it.
void showNumberAndSlider(double value, appkit::TextField* field, appkit::Stepper* stepper, appkit::Slider* slider);
// An angle in degrees in its field, stepper and circular slider.
void showAngle(double degrees, appkit::TextField* field, appkit::Stepper* stepper, appkit::Slider* slider);
// The value of a field, its stepper or its linear slider: the slider's rounded
// to a whole number.
double valueWithSlider(appkit::Object* sender, appkit::Slider* slider);
double circularValueOf(appkit::Slider* slider);

// The commit of a field, its stepper or its linear slider, shown in all three.
template <class Setter>
void commitWithSlider(appkit::Object* sender, Setter set, appkit::TextField* field, appkit::Stepper* stepper,
                      appkit::Slider* slider) {
  double value = valueWithSlider(sender, slider);
  set(&value);
  showNumberAndSlider(value, field, stepper, slider);
}
// The commits of an angle group: the field or its stepper also turn the
// circular slider; the slider's own (after the panel ends editing) shows in
// the field and stepper only.
template <class Setter>
void commitAngle(appkit::Object* sender, Setter set, appkit::TextField* field, appkit::Stepper* stepper,
                 appkit::Slider* slider) {
  double value = doubleValueOf(sender);
  set(&value);
  showAngle(value, field, stepper, slider);
}
template <class Setter>
void commitAngleSlider(appkit::Slider* slider, Setter set, appkit::TextField* field, appkit::Stepper* stepper) {
  double value = circularValueOf(slider);
  set(&value);
  showNumber(value, field, stepper);
}
// The setter's answer does not matter here: it always gives the text to show.
template <class Setter>
void commitLength(appkit::Object* sender, Setter set, appkit::TextField* field, appkit::Stepper* stepper) {
  ai::UnicodeString shown;
  ignoreError(set(textOf(sender), kLengthPrecision, shown), DropReason::ignoredByDesign);
  showText(shown, field, stepper);
}

// The rows of a panel's nib from the top, 26 points apart, in a view of the
// given size with the commands of every live-effect panel along its bottom.
class NibRows {
 public:
  NibRows(appkit::NibBuilder& nib, double width, double height);

  appkit::View& root() { return root_; }
  // The top of row index.
  double row(int index) const { return top_ - 26.0 * index; }
  // A label at the left of the row, with an outlet when one is given.
  appkit::TextField& label(double y, const char* text, const char* outlet = "");
  // A number field with its stepper outletStepper, both sending action.
  void field(double y, const char* outlet, const char* action);
  // A checkbox sending outletAction:.
  void checkbox(double x, double y, const char* outlet, const char* title);
  void slider(appkit::Rect frame, const char* outlet, const char* action, appkit::Slider::Type type);
  // Beside the row's label, each sending outletAction:: a popup of the
  // items, a one-row radio matrix of the titles, a segmented control of them.
  void popup(double y, const char* outlet, std::initializer_list<const char*> items);
  void choices(double y, const char* outlet, std::initializer_list<const char*> titles);
  void segments(double y, const char* outlet, std::initializer_list<const char*> titles);
  // The commands along the bottom; called last.
  void addCommands();

 private:
  appkit::NibBuilder& nib_;
  appkit::View& root_;
  double top_;
};

}  // namespace pgpanel
