/*
 * Gives panels and dialogs stateless helpers around the host's suites and the view classes. Panel
 * helpers reach the host's view through containerOf and have to cope with a null answer; the value
 * writers all end in storeText. State is shared in two globals only: the display scale, read when
 * a view is attached, and the cascade offset, which getScreenCenterOfPanel advances on each call.
 * setCircularSlider and getValueOfCircularSlider are a pair and have to change together.
 */
#include "KALDORIX5_QVRUIUtils.h"

#include <cmath>
#include <filesystem>

#include "appkit/Application.h"
#include "appkit/Clock.h"
#include "appkit/Screen.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "appkit/TextField.h"
#include "appkit/Window.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "core/TextEncodings.h"
#include "framework/Suites.h"

int32_t gPanelPosOffset = 0;
double gDisplayScaling = 1.0;

namespace {

// Every nib and image of the plug-in is found in the bundle of this prefix
// and the plug-in file's name.
constexpr const char* kPluginBundlePrefix = "com.kxhost.plugins.";
constexpr size_t kBundleNameLimit = 255;
constexpr size_t kFieldTextLimit = 127;
constexpr int32_t kPanelPosStep = 64;
constexpr int32_t kPanelPosLast = 320;

// A null panel gives null without a message; a failing host call is reported and gives null too.
appkit::View* containerOf(AIPanelRef panel) {
  AIPanelPlatformWindow container = nullptr;
  if (!panel) return nullptr;
  if (AIErr err = sAIPanel->GetPlatformWindow(panel, &container)) {
    qvr::report_error(err);
    return nullptr;
  }
  return container;
}

appkit::Rect mainScreenFrame() {
  const appkit::Screen* screen = appkit::Screen::mainScreen();
  return screen ? screen->frame : appkit::Rect{};
}

// Both controls get the same text, so the stepper goes on from the value the field shows.
void storeText(const std::string& text, appkit::TextField* field, appkit::Stepper* stepper) {
  if (field) field->setStringValue(text);
  if (stepper) stepper->setStringValue(text);
}

}  // namespace

std::string KALDORIX5_QVRUIUtils::getThisPluginPanelNSBundleIdentifier(SPPluginRef plugin) {
  char path[4096] = {};
  std::string name;
  // Zero means success. On failure the name stays empty and the identifier is the prefix alone.
  if (!sAIPlugin->GetPluginFileSpecification(plugin, path, sizeof path)) {
    // Only the last extension goes: "Foo.bar.aip" gives "Foo.bar".
    name = std::filesystem::path(path).stem().string();
    name.resize(utf8_prefix_length(name, kBundleNameLimit));
  }
  return kPluginBundlePrefix + name;
}

void KALDORIX5_QVRUIUtils::validateStepper(appkit::Stepper* stepper, double min, double max, double inc) {
  if (!stepper) return;
  stepper->setMinValue(min);
  stepper->setMaxValue(max);
  stepper->setIncrement(inc);
  stepper->setAutorepeat(true);
}

AISize KALDORIX5_QVRUIUtils::attachTheView(appkit::View* view, AIPanelRef panel) {
  appkit::View* container = containerOf(panel);
  appkit::Rect frame = view ? view->frame() : appkit::Rect{};
  if (view) {
    view->setLayer(std::make_unique<appkit::Layer>(appkit::Layer{appkit::Color::gray(0.9)}));
    view->setWantsLayer(true);
  }
  if (container) {
    container->setFrame(frame);
    // The container shares ownership of the view, so the view has to be held by a shared_ptr
    // already.
    if (view) container->addSubview(view->shared_from_this());
  }
  // A 480 x 200 view at a scale of 2 answers 240 x 100. The size is answered even when there was
  // no container to attach to.
  return {static_cast<AIReal>(frame.size.width / gDisplayScaling),
          static_cast<AIReal>(frame.size.height / gDisplayScaling)};
}

void KALDORIX5_QVRUIUtils::storeLongValue(int64_t value, appkit::TextField* field, appkit::Stepper* stepper) {
  storeText(std::to_string(value), field, stepper);
}

void KALDORIX5_QVRUIUtils::storeNoUintsValue(double value, int16_t precision, appkit::TextField* field,
                                             appkit::Stepper* stepper) {
  char text[kFieldTextLimit + 1];
  // On an error the field and the stepper keep their former text.
  if (AIErr err = sAIUser->NumberToText(value, precision, text, sizeof text)) return qvr::report_error(err);
  storeText(text, field, stepper);
}

void KALDORIX5_QVRUIUtils::storeValueWithDocRulerUnits(double points, int16_t precision, appkit::TextField* field,
                                                       appkit::Stepper* stepper) {
  char text[kFieldTextLimit + 1];
  // The units are read at each call, so a field written earlier keeps its old units until it is
  // stored again.
  if (AIErr err = sAIUser->LengthToRulerText(points, g->docRulerUnits, precision, text, sizeof text))
    return qvr::report_error(err);
  storeText(text, field, stepper);
}

void KALDORIX5_QVRUIUtils::storeAIUnicodeString(const std::string& text, appkit::TextField* field,
                                                appkit::Stepper* stepper) {
  storeText(text.substr(0, utf8_prefix_length(text, kFieldTextLimit)), field, stepper);
}

AIPoint KALDORIX5_QVRUIUtils::getLocationOfPanel(AIPanelRef panel, AIPanelRef) {
  appkit::Rect screen = mainScreenFrame();
  appkit::View* container = containerOf(panel);
  appkit::Window* window = container ? container->window() : nullptr;
  appkit::Rect w = window ? window->frame() : appkit::Rect{};
  appkit::Rect v = container ? container->frame() : appkit::Rect{};
  // Centers the view across the window: a 200 wide view in a 300 wide window at x = 100 gives 50 +
  // 100 - 1 = 149.
  auto left = static_cast<int32_t>(std::trunc((w.size.width - v.size.width) * 0.5 + w.origin.x - 1));
  // Window origins count from the bottom, the answer from the top: on a 900 high screen, a 300
  // high window at y = 500 gives 900 - 500 - 300 + 2 = 102.
  auto top = static_cast<int32_t>(std::trunc(screen.size.height - w.origin.y - w.size.height + 2));
  // Falls back to the cascade when the position is off the left or top edge, or when more than
  // half the view would pass the right or bottom edge. A missing container ends up here as well,
  // since its empty rectangles give left = -1.
  if (left < 0 || top < 0 || left > screen.size.width - v.size.width * 0.5 ||
      top > screen.size.height - v.size.height * 0.5)
    return getScreenCenterOfPanel(panel);
  return {left, top};
}

AIPoint KALDORIX5_QVRUIUtils::getScreenCenterOfPanel(AIPanelRef) {
  appkit::Rect screen = mainScreenFrame();
  // Starts an eighth of the way in: 1440 x 900 gives 180 and 112, the fraction dropped.
  auto h = static_cast<int32_t>(screen.size.width * 0.125);
  auto v = static_cast<int32_t>(screen.size.height * 0.125);
  // Successive calls use 0, 64, ... 320. The last of these stores 384, which the next call takes
  // as 0 again.
  int32_t offset = gPanelPosOffset > kPanelPosLast ? 0 : gPanelPosOffset;
  gPanelPosOffset = offset + kPanelPosStep;
  return {h + offset, v + offset};
}

void KALDORIX5_QVRUIUtils::setEnabledLabel(appkit::TextField* label, bool enabled) {
  if (!label) return;
  label->setEnabled(enabled);
  label->setTextColor(enabled ? appkit::Color::controlText() : appkit::Color::disabledControlText());
}

void KALDORIX5_QVRUIUtils::recalculateKeyViewLoopOfThePanel(AIPanelRef panel) {
  appkit::View* container = containerOf(panel);
  if (appkit::Window* window = container ? container->window() : nullptr) window->recalculateKeyViewLoop();
}

double KALDORIX5_QVRUIUtils::valueOfSender(appkit::Control* sender, appkit::Slider* slider, double stepsPerUnit) {
  if (!sender) return 0;
  double value = sender->doubleValue();
  // Typed and stepped values keep their precision, and a step count that is not positive turns
  // rounding off. With 10 steps per unit a slider at 2.34 gives 23 / 10 = 2.3.
  if (sender != slider || !(stepsPerUnit > 0)) return value;
  return std::round(value * stepsPerUnit) / stepsPerUnit;
}

// The slider runs -180..180 clockwise from the bottom, so the angle a shows
// at -(a + 90), brought back into the slider's range.
void KALDORIX5_QVRUIUtils::setCircularSlider(appkit::Slider* slider, double degrees) {
  if (!slider) return;
  double t = degrees + 90;
  // For angles from -180 to 180: 0 gives t = 90 and shows at -90, while 135 gives t = 225 and
  // shows at 360 - 225 = 135.
  slider->setDoubleValue(t > 180 ? 360 - t : -t);
}

double KALDORIX5_QVRUIUtils::getValueOfCircularSlider(appkit::Slider* slider) {
  double s = slider ? slider->doubleValue() : 0;
  // Negates and rounds to a whole degree in one step, halves away from zero: 10.4 gives -10, 10.5
  // gives -11 and -10.5 gives 11.
  double r = s > 0 ? std::ceil(-0.5 - s) : std::floor(0.5 - s);
  double a = r - 90;
  // Undoes setCircularSlider: 135 gives -135 - 90 = -225, then 135. Results run from -180 to 179,
  // so an angle set as 180 reads back as -180. A null slider counts as 0 and gives -90.
  return a < -180 ? a + 360 : a;
}

int64_t KALDORIX5_QVRUIUtils::getSeedByTime() {
  constexpr int64_t kNanosecondsPerSecond = 1000000000;
  const int64_t ns = appkit::Clock::nowNanoseconds();
  // The remainder of a negative time is negative in C++, so a second is added and the remainder
  // taken again: -1 becomes 999999999.
  return (ns % kNanosecondsPerSecond + kNanosecondsPerSecond) % kNanosecondsPerSecond;
}

appkit::ControlState KALDORIX5_QVRUIUtils::switchState(bool on) {
  return on ? appkit::ControlState::on : appkit::ControlState::off;
}

uint64_t KALDORIX5_QVRUIUtils::heldModifiers() {
  const appkit::Application& app = appkit::Application::shared();
  // The event holds the keys as they were when it was made, even if the user has let go since.
  return app.currentEvent() ? app.currentEvent()->modifierFlags : app.modifierFlags();
}
