// Text made in order and written as it is made, so that a large file never
// stands whole in memory: writers append to text() and call pieceEnded()
// where a piece of their output ends; past a chunk's size the text goes on to
// its stream. Text kept (no stream) stays whole in text(); text discarded is
// dropped, and writers may skip making what would only be dropped.
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "AIErrors.h"
#include "AITypes.h"

namespace kxhost {

class TextOut {
 public:
  // Handed on in chunks of about this size: large enough that each is one
  // plain write, small beside any file worth streaming.
  static constexpr size_t kChunkBytes = size_t(1) << 18;

  static TextOut keeping() { return TextOut(nullptr, false); }
  static TextOut discarding() { return TextOut(nullptr, true); }
  explicit TextOut(std::ostream& stream) : TextOut(&stream, false) {}

  std::string& text() { return text_; }
  bool discards() const { return discards_; }

  void pieceEnded() {
    if (text_.size() >= kChunkBytes) handOn();
  }
  // What is left goes to the stream; false when the stream failed anywhere.
  bool finish();

  TextOut& operator<<(std::string_view piece) {
    text_ += piece;
    return *this;
  }
  TextOut& operator<<(char c) {
    text_ += c;
    return *this;
  }

 private:
  TextOut(std::ostream* stream, bool discards);
  void handOn();

  std::ostream* stream_;
  bool discards_;
  std::string text_;
};

// The file written as write makes its text: kFileNotFoundErr when it cannot
// be opened, kIOErr when a write to it fails (a full disk).
AIErr saveText(const std::filesystem::path& file, const std::function<void(TextOut&)>& write);

}  // namespace kxhost
