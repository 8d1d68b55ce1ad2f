// The small jobs every panel, dialog and controller shares: the plug-in's
// bundle, attaching a view to a host panel, placing panels on the screen,
// steppers, writing a value into a field and its stepper, labels, the circular
// angle slider and a seed from the clock. Class methods only. A null field,
// stepper or label is skipped.
#pragma once
#include <cstdint>
#include <string>

#include "AIPanel.h"
#include "AITypes.h"
#include "appkit/Control.h"

namespace appkit {
class Control;
class Slider;
class Stepper;
class TextField;
class View;
}  // namespace appkit

// The limits every panel stepper gets: the steppers never hold a value back,
// the controllers' setters do.
inline constexpr double kStandardStepperLimit = 1.7976931348623158e307;

// The cascade offset of the next default panel position: 0, 64, ... 320.
extern int32_t gPanelPosOffset;
// The display scale by which attached view sizes are divided (never zero).
extern double gDisplayScaling;

class KALDORIX5_QVRUIUtils {
 public:
  KALDORIX5_QVRUIUtils() = delete;

  // The plug-in bundle's identifier: the bundle prefix, then the plug-in
  // file's name without its extension (at most 255 bytes).
  static std::string getThisPluginPanelNSBundleIdentifier(SPPluginRef plugin);
  static void validateStepper(appkit::Stepper* stepper, double min, double max, double inc);
  // Puts the view, on a gray 0.9 layer, into the panel's container, which
  // takes the view's frame; answers the view's size divided by the display scale.
  static AISize attachTheView(appkit::View* view, AIPanelRef panel);
  static void storeLongValue(int64_t value, appkit::TextField* field, appkit::Stepper* stepper);
  // Through the host's number text at that precision.
  static void storeNoUintsValue(double value, int16_t precision, appkit::TextField* field, appkit::Stepper* stepper);
  // A length in points as the host's text in the document's ruler units.
  static void storeValueWithDocRulerUnits(double points, int16_t precision, appkit::TextField* field,
                                          appkit::Stepper* stepper);
  // UTF-8 text, cut to 127 bytes at a character boundary.
  static void storeAIUnicodeString(const std::string& text, appkit::TextField* field, appkit::Stepper* stepper);
  // Screen points from the top-left corner of the main screen.
  static AIPoint getLocationOfPanel(AIPanelRef panel, AIPanelRef sidePanel);
  static AIPoint getScreenCenterOfPanel(AIPanelRef panel);
  static void setEnabledLabel(appkit::TextField* label, bool enabled);
  static void recalculateKeyViewLoopOfThePanel(AIPanelRef panel);
  // The value an action reads from its sender: when the sender is the slider
  // of the value, taken to the nearest 1/stepsPerUnit, halves away from zero
  // (whole numbers by default); a field's or stepper's value as it is.
  static double valueOfSender(appkit::Control* sender, appkit::Slider* slider, double stepsPerUnit = 1);
  // Angles in degrees, counter-clockwise from the positive horizontal axis.
  static void setCircularSlider(appkit::Slider* slider, double degrees);
  static double getValueOfCircularSlider(appkit::Slider* slider);
  // 0 .. 999999999: the nanoseconds of the clock's current second.
  static int64_t getSeedByTime();
  // A checkbox's or a cell's state for a switch.
  static appkit::ControlState switchState(bool on);
  // The modifier keys of the event being handled, or those held now when none is.
  static uint64_t heldModifiers();
};
