// Text made in order and written as it is made, so that a large file never
// stands whole in memory: writers append to text() and call pieceEnded()
// where a piece of their output ends; past a chunk's size the text goes on to
// its sink. Text kept (no sink) stays whole in text(); text discarded is
// dropped, and writers may skip making what would only be dropped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace kxhost {

class TextOut {
 public:
  // Handed on in chunks of about this size: large enough that each is one
  // plain write, small beside any file worth streaming.
  static constexpr size_t kChunkBytes = size_t(1) << 18;
  // Takes each chunk handed on; false when it failed, after which it is
  // handed nothing more.
  using Sink = std::function<bool(std::string_view chunk)>;

  static TextOut keeping() { return TextOut(nullptr, false, kNoBound); }
  static TextOut discarding() { return TextOut(nullptr, true, kNoBound); }
  // Streamed to sink, at most maxBytes of it: the chunk that would pass them
  // is refused, not handed on.
  explicit TextOut(Sink sink, uint64_t maxBytes = kNoBound) : TextOut(std::move(sink), false, maxBytes) {}

  std::string& text() { return text_; }
  // Streamed text whose sink failed or whose bound was passed is discarded
  // from then on: nothing more of it would reach the file.
  bool discards() const { return discards_; }

  void pieceEnded() {
    if (text_.size() >= kChunkBytes) handOn();
  }
  // The writer's own refusal of what it makes (a reader could not take it):
  // nothing more is handed on, and finish answers false. The reason, where
  // the writer gives one, is what a save that failed for it says.
  void refuse(std::string reason = {}) {
    failed_ = discards_ = true;
    text_.clear();
    if (!reason.empty()) refusal_ = std::move(reason);
  }
  const std::string& refusal() const { return refusal_; }
  // What is left goes to the sink; false when the sink failed anywhere, the
  // bound was passed or the writer refused.
  bool finish();
  // The bytes made when the bound was passed (the chunk refused included);
  // 0 while it was not.
  uint64_t bytesPastBound() const { return pastBound_; }

  TextOut& operator<<(std::string_view piece) {
    text_ += piece;
    return *this;
  }
  TextOut& operator<<(char c) {
    text_ += c;
    return *this;
  }

 private:
  static constexpr uint64_t kNoBound = std::numeric_limits<uint64_t>::max();

  TextOut(Sink sink, bool discards, uint64_t maxBytes);
  void handOn();

  Sink sink_;
  bool discards_;
  bool failed_ = false;
  uint64_t maxBytes_;
  uint64_t handedOn_ = 0;
  uint64_t pastBound_ = 0;
  std::string text_;
  std::string refusal_;
};

}  // namespace kxhost
