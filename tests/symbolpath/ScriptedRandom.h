// A random source for the symbol path engine that hands out scripted numbers
// in turn (the last one again once they run out) and counts the draws.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "symbolpath/MetaBrushState.h"

class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<double> values) : previous_(gRandomSource_Mbr) {
    values_ = std::move(values);
    draws_ = 0;
    gRandomSource_Mbr = next;
  }
  ~ScriptedRandom() { gRandomSource_Mbr = previous_; }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;
  static size_t draws() { return draws_; }

 private:
  static double next() {
    const size_t at = draws_++;
    if (values_.empty()) return 0;
    return values_[at < values_.size() ? at : values_.size() - 1];
  }
  static inline std::vector<double> values_;
  static inline size_t draws_ = 0;
  double (*previous_)();
};
