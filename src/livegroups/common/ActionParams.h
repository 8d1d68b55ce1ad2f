// The typed keys of a recorded action's value as the user typed them:
// percent values for fractions, degrees for angles, points for distances,
// whole numbers for counts.
// The writer keeps the first error; a reader's value outside its range is held
// to the range, and on an error the field keeps what it had.
#pragma once
#include <cstdint>
#include <string>

#include "AIActionManager.h"
#include "core/PanelRanges.h"

class ActionParamWriter {
 public:
  explicit ActionParamWriter(AIActionParamValueRef value) : value_(value) {}

  void choice(ActionParamKeyID key, const char* name, int32_t number);
  void percent(ActionParamKeyID key, double fraction);
  void angle(ActionParamKeyID key, double radians);
  void distance(ActionParamKeyID key, double points);
  void flag(ActionParamKeyID key, uint8_t on);
  void integer(ActionParamKeyID key, int32_t number);
  // A real without a unit.
  void real(ActionParamKeyID key, double number);
  void text(ActionParamKeyID key, const std::string& text);
  [[nodiscard]] AIErr result() const { return err_; }

 private:
  void keep(AIErr err) {
    if (!err_) err_ = err;
  }
  AIActionParamValueRef value_;
  AIErr err_ = kNoErr;
};

// A key an older action lacks takes its fallback: only the host's "no such
// key" says so; any other error of the read is answered.
template <typename Field, typename Value>
[[nodiscard]] AIErr olderActionTakes(AIErr read, Field& field, Value fallback) {
  if (read != kActionNoSuchKeyErr) return read;
  field = static_cast<Field>(fallback);
  return kNoErr;
}

class ActionParamReader {
 public:
  explicit ActionParamReader(AIActionParamValueRef value) : value_(value) {}

  // A number outside 0 .. count - 1 takes the fallback.
  [[nodiscard]] AIErr choice(ActionParamKeyID key, int count, int fallback, int32_t& field) const;
  // The ranges are the record's.
  [[nodiscard]] AIErr percent(ActionParamKeyID key, RealRange fractions, AIReal& fraction) const;
  [[nodiscard]] AIErr angle(ActionParamKeyID key, RealRange radians, AIReal& field) const;
  [[nodiscard]] AIErr distance(ActionParamKeyID key, RealRange points, AIReal& field) const;
  [[nodiscard]] AIErr flag(ActionParamKeyID key, uint8_t& field) const;
  [[nodiscard]] AIErr integer(ActionParamKeyID key, IntRange range, int32_t& field) const;
  // A real with or without a unit, taken as it is.
  [[nodiscard]] AIErr real(ActionParamKeyID key, RealRange range, AIReal& field) const;
  [[nodiscard]] AIErr text(ActionParamKeyID key, std::string& field) const;

 private:
  [[nodiscard]] AIErr unitReal(ActionParamKeyID key, RealRange range, double& value) const;
  AIActionParamValueRef value_;
};
