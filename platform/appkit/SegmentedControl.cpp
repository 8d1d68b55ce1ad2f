/*
 * Keeps the selection either at -1 or at an existing segment: every write to it is checked with
 * inside or follows a check that fails outside the segments. Only clickSegment looks at the
 * enabled flags and sends the action; setSelectedSegment does neither.
 */
#include "SegmentedControl.h"

#include "Application.h"

namespace appkit {

void SegmentedControl::setSegmentCount(long count) {
  // A negative count empties the control. Growing adds unlabelled, enabled segments and keeps the
  // existing ones.
  segments_.resize(count > 0 ? static_cast<size_t>(count) : 0);
  if (!inside(selected_)) selected_ = -1;
}

void SegmentedControl::setLabel(std::string label, long segment) {
  if (inside(segment)) segments_[static_cast<size_t>(segment)].label = std::move(label);
}

std::string SegmentedControl::label(long segment) const {
  return inside(segment) ? segments_[static_cast<size_t>(segment)].label : std::string();
}

void SegmentedControl::setEnabledForSegment(bool enabled, long segment) {
  if (inside(segment)) segments_[static_cast<size_t>(segment)].enabled = enabled;
}

bool SegmentedControl::isEnabledForSegment(long segment) const {
  return inside(segment) && segments_[static_cast<size_t>(segment)].enabled;
}

void SegmentedControl::setSelectedSegment(long segment) { selected_ = inside(segment) ? segment : -1; }

bool SegmentedControl::clickSegment(long segment) {
  if (!canBeOperated() || !isEnabledForSegment(segment)) return false;
  // Selected before the action goes out, so its receiver reads the new segment.
  selected_ = segment;
  Application::ClickScope click;
  sendAction();
  return true;
}

}  // namespace appkit
