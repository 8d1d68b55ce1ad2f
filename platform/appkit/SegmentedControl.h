// A segmented control whose segments select one at a time. A person clicking
// an enabled segment selects it, then the action is sent.
#pragma once
#include <string>
#include <vector>

#include "Control.h"

namespace appkit {

class SegmentedControl : public Control {
 public:
  long segmentCount() const { return static_cast<long>(segments_.size()); }
  void setSegmentCount(long count);
  // Ignored outside the segments.
  void setLabel(std::string label, long segment);
  std::string label(long segment) const;
  void setEnabledForSegment(bool enabled, long segment);
  bool isEnabledForSegment(long segment) const;

  long selectedSegment() const { return selected_; }
  // A segment outside the control selects none (-1).
  void setSelectedSegment(long segment);

  bool clickSegment(long segment);

 private:
  struct Segment {
    std::string label;
    bool enabled = true;
  };
  bool inside(long segment) const { return segment >= 0 && segment < segmentCount(); }

  std::vector<Segment> segments_;
  long selected_ = -1;
};

}  // namespace appkit
