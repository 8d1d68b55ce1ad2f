/*
 * Converts between the units of the parameter records and those of a recorded action, one host
 * call to a key. Each writer method passes the host's answer to keep and goes on, so a caller can
 * set all its keys and ask result() once at the end. Each reader method reads into a local first
 * and touches the caller's field only after the host has succeeded. The three unit readers share
 * unitReal, which holds the number to its range before it is converted back.
 */
#include "ActionParams.h"

#include "core/Angles.h"
#include "framework/Suites.h"

namespace {

// Longer texts are cut by the host.
constexpr size_t kActionTextSize = 256;

}  // namespace

void ActionParamWriter::choice(ActionParamKeyID key, const char* name, int32_t number) {
  keep(sAIActionManager->AIActionSetEnumerated(value_, key, name, number));
}

// A fraction of 0.25 is recorded as 25 percent; ActionParamReader::percent divides by 100 again.
void ActionParamWriter::percent(ActionParamKeyID key, double fraction) {
  keep(sAIActionManager->AIActionSetUnitReal(value_, key, kActionPercentUnit, static_cast<AIReal>(fraction * 100)));
}

void ActionParamWriter::angle(ActionParamKeyID key, double radians) {
  keep(sAIActionManager->AIActionSetUnitReal(value_, key, kActionAngleUnit,
                                             static_cast<AIReal>(degreesFromRadians(radians))));
}

void ActionParamWriter::distance(ActionParamKeyID key, double points) {
  keep(sAIActionManager->AIActionSetUnitReal(value_, key, kActionDistanceUnit, static_cast<AIReal>(points)));
}

// Whatever nonzero byte the record holds is recorded as 1.
void ActionParamWriter::flag(ActionParamKeyID key, uint8_t on) {
  keep(sAIActionManager->AIActionSetBoolean(value_, key, on ? 1 : 0));
}

void ActionParamWriter::integer(ActionParamKeyID key, int32_t number) {
  keep(sAIActionManager->AIActionSetInteger(value_, key, number));
}

void ActionParamWriter::real(ActionParamKeyID key, double number) {
  keep(sAIActionManager->AIActionSetReal(value_, key, static_cast<AIReal>(number)));
}

void ActionParamWriter::text(ActionParamKeyID key, const std::string& text) {
  keep(sAIActionManager->AIActionSetString(value_, key, text.c_str()));
}

// Only the number is asked for, so the name buffer is null with size 0. A number outside the table
// goes to the fallback and not to the nearest end: with count 9 and fallback 4, a 9 becomes 4, not
// 8.
AIErr ActionParamReader::choice(ActionParamKeyID key, int count, int fallback, int32_t& field) const {
  int32_t number = 0;
  if (AIErr err = sAIActionManager->AIActionGetEnumerated(value_, key, nullptr, 0, &number)) return err;
  keepChoice(number, count, fallback);
  field = number;
  return kNoErr;
}

// range must be in the action's unit, not the record's, because the clamp comes before the
// caller's conversion. The unit itself is not asked for.
AIErr ActionParamReader::unitReal(ActionParamKeyID key, RealRange range, double& value) const {
  AIReal number = 0;
  if (AIErr err = sAIActionManager->AIActionGetUnitReal(value_, key, nullptr, &number)) return err;
  value = clamped(number, range);
  return kNoErr;
}

// The range is turned into percent before the read. With fractions 0.01 to 40 the limits are 1 to
// 4000, so a recorded 5000 is held to 4000 and stored as 40.
AIErr ActionParamReader::percent(ActionParamKeyID key, RealRange fractions, AIReal& fraction) const {
  double value = 0;
  if (AIErr err = unitReal(key, percentOf(fractions), value)) return err;
  fraction = static_cast<AIReal>(value / 100);
  return kNoErr;
}

AIErr ActionParamReader::angle(ActionParamKeyID key, RealRange radians, AIReal& field) const {
  double value = 0;
  if (AIErr err = unitReal(key, degreesOf(radians), value)) return err;
  field = static_cast<AIReal>(radiansFromDegrees(value));
  return kNoErr;
}

AIErr ActionParamReader::distance(ActionParamKeyID key, RealRange points, AIReal& field) const {
  double value = 0;
  if (AIErr err = unitReal(key, points, value)) return err;
  field = static_cast<AIReal>(value);
  return kNoErr;
}

AIErr ActionParamReader::flag(ActionParamKeyID key, uint8_t& field) const {
  ASBoolean on = 0;
  if (AIErr err = sAIActionManager->AIActionGetBoolean(value_, key, &on)) return err;
  field = on ? 1 : 0;
  return kNoErr;
}

// With the range 2 to 4000, a recorded 1 is stored as 2 and 5000 as 4000.
AIErr ActionParamReader::integer(ActionParamKeyID key, IntRange range, int32_t& field) const {
  int32_t number = 0;
  if (AIErr err = sAIActionManager->AIActionGetInteger(value_, key, &number)) return err;
  field = static_cast<int32_t>(clamped(long(number), range));
  return kNoErr;
}

AIErr ActionParamReader::real(ActionParamKeyID key, RealRange range, AIReal& field) const {
  AIReal number = 0;
  if (AIErr err = sAIActionManager->AIActionGetReal(value_, key, &number)) return err;
  field = static_cast<AIReal>(clamped(number, range));
  return kNoErr;
}

AIErr ActionParamReader::text(ActionParamKeyID key, std::string& field) const {
  // Zero-filled, so the buffer is a valid empty string even before the host writes to it.
  char text[kActionTextSize] = {};
  if (AIErr err = sAIActionManager->AIActionGetString(value_, key, text, sizeof text)) return err;
  field = text;
  return kNoErr;
}
