#include "StepStyleKeys.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int32_t kStepStyleCount = 4;
constexpr int32_t kMidStepStyle = 1;
// The count a played-back automatic step style leaves in the record.
constexpr int32_t kPlayedAutoStep = 3;

// The leading whole number of text, held to the count's range; text that does
// not begin with one leaves step as it was.
void readStepCount(const std::string& text, IntRange steps, int32_t& step) {
  char* end = nullptr;
  const long count = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str()) step = static_cast<int32_t>(clamped(count, steps));
}

}  // namespace

void storeStepKeys(ActionParamWriter& out, int32_t stepStyle, int32_t step, const char* const* autoNames) {
  keepChoice(stepStyle, kStepStyleCount, kMidStepStyle);
  out.choice(kStepStyleKey, "", stepStyle);
  out.text(kStepKey, stepStyle == kCustomStepStyle ? std::to_string(step) : std::string(autoNames[stepStyle]));
}

AIErr readStepKeys(const ActionParamReader& in, IntRange steps, int32_t& stepStyle, int32_t& step) {
  if (AIErr err = olderActionTakes(in.choice(kStepStyleKey, kStepStyleCount, kMidStepStyle, stepStyle), stepStyle,
                                   stepStyle))
    return err;
  if (stepStyle != kCustomStepStyle) {
    step = kPlayedAutoStep;
    return kNoErr;
  }
  std::string count;
  if (AIErr err = in.text(kStepKey, count)) return err;
  readStepCount(count, steps, step);
  return kNoErr;
}
