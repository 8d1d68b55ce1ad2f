/*
 * Counts live cursors and records each set() in one process-wide state. The current cursor is the
 * last record, which shares ownership of the image and so outlasts its Cursor; forgetting the
 * record also leaves no current cursor.
 */
#include "Cursor.h"

namespace appkit {
namespace {

struct CursorState {
  std::vector<Cursor::Shown> sets;
  size_t live = 0;
};

CursorState& state() {
  static CursorState s;
  return s;
}

}  // namespace

Cursor::Cursor(std::shared_ptr<const Image> image, Point hotSpot) : image_(std::move(image)), hotSpot_(hotSpot) {
  ++state().live;
}

Cursor::~Cursor() { --state().live; }

void Cursor::set() const { state().sets.push_back({image_, hotSpot_}); }

std::optional<Cursor::Shown> Cursor::current() {
  if (state().sets.empty()) return std::nullopt;
  return state().sets.back();
}

const std::vector<Cursor::Shown>& Cursor::setsRecorded() { return state().sets; }

void Cursor::forgetRecord() { state().sets.clear(); }

size_t Cursor::liveCount() { return state().live; }

}  // namespace appkit
