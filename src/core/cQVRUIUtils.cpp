/*
 * Carries requests about panels, modifier keys and ruler text to the host's suites, the
 * application object and KALDORIX5_QVRUIUtils. The panel methods mainly forward their arguments.
 * Two methods do more: setupDisplayScaling turns the answer of hostDisplayScaling into the shared
 * gDisplayScaling, and evaluateExpression reads typed text in the document's ruler units, clamps
 * the length and hands back the text to show.
 */
#include "cQVRUIUtils.h"

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "BuildProfile.h"
#include "ErrorReport.h"
#include "KALDORIX4Globals.h"
#include "NumberUtils.h"
#include "appkit/Application.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_QVRUIUtils.h"

namespace {

constexpr size_t kLengthTextLimit = 127;

// A host call that fails gives 0 here; setupDisplayScaling takes anything not finite and positive
// as 1, so a failure ends as no scaling.
double hostDisplayScaling(AIPanelRef panel) {
  switch (buildProfile().displayScaling) {
    case DisplayScalingSource::one:
      return 1;
    case DisplayScalingSource::askHost: {
      AIReal scaling = 0;
      return sAIPanel->GetDisplayScaling(panel, &scaling) ? 0 : scaling;
    }
    case DisplayScalingSource::hostPreference: {
      double scaling = 0;
      return sAIPreference->GetRealPreference(kAIDisplayScalingPreferencePrefix, kAIDisplayScalingPreferenceKey,
                                              &scaling)
                 ? 0
                 : scaling;
    }
  }
  return 1;
}

}  // namespace

AISize cQVRUIUtils::attachTheView(appkit::View* view, AIPanelRef panel) {
  return KALDORIX5_QVRUIUtils::attachTheView(view, panel);
}

_t_ADMPoint cQVRUIUtils::getScreenCenterOfPanel(AIPanelRef panel) {
  return KALDORIX5_QVRUIUtils::getScreenCenterOfPanel(panel);
}

// The second panel is not used: nullptr goes on in its place whatever the caller passes.
_t_ADMPoint cQVRUIUtils::getLocationOfPanel(AIPanelRef panel, AIPanelRef) {
  return KALDORIX5_QVRUIUtils::getLocationOfPanel(panel, nullptr);
}

void cQVRUIUtils::recalculateKeyViewLoopOfThePanel(AIPanelRef panel) {
  KALDORIX5_QVRUIUtils::recalculateKeyViewLoopOfThePanel(panel);
}

int cQVRUIUtils::getSeedByTime() { return static_cast<int>(KALDORIX5_QVRUIUtils::getSeedByTime()); }

bool cQVRUIUtils::isCommandKeyPressed() {
  return appkit::Application::shared().modifierFlags() & appkit::ModifierFlag::command;
}

bool cQVRUIUtils::isOptionKeyPressed() {
  return appkit::Application::shared().modifierFlags() & appkit::ModifierFlag::option;
}

AIErr cQVRUIUtils::setupDisplayScaling(AIPanelRef panel, unsigned char) {
  double scaling = hostDisplayScaling(panel);
  gDisplayScaling = std::isfinite(scaling) && scaling > 0 ? scaling : 1;
  return kNoErr;
}

AIErr cQVRUIUtils::Move(AIPanelRef panel, _t_ADMPoint where) {
  return panel ? sAIPanel->Move(panel, where) : kNoErr;
}

AIErr cQVRUIUtils::evaluateExpression(const std::string& text, double min, double max, unsigned int precision,
                                      std::string& outText, double& value) {
  // Capped before the narrowing, so that a large unsigned precision cannot turn negative as an
  // int16_t.
  auto decimals = static_cast<int16_t>(std::min<unsigned int>(precision, kAIMaxTextPrecision));
  double typed = value;
  // The host writes into a copy, so value changes only after a successful read. Text of 128 bytes
  // or more never reaches the host and counts as no number.
  AIErr err = text.size() > kLengthTextLimit ? kNotANumberErr
                                             : sAIUser->RulerTextToLength(text.c_str(), g->docRulerUnits, &typed);
  if (err) {
    // Text that is no number is put back as the answer; a failure of the
    // host's own is said as well.
    if (err != kNotANumberErr) qvr::report_error(err);
    outText = rulerTextOfLength(value, decimals);
    return err;
  }
  // With min 0 and max 100, a typed 250 is kept as 100, and outText then shows that 100 instead of
  // what was typed.
  if (min > typed) {
    typed = min;
  } else if (typed > max) {
    typed = max;
  }
  value = typed;
  outText = rulerTextOfLength(value, decimals);
  return kNoErr;
}
