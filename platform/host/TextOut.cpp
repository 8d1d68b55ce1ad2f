/*
 * Hands buffered text on to a sink in chunks, or keeps or drops it when there is no sink. Once a
 * chunk is refused, later text is dropped and finish answers false.
 */
#include "TextOut.h"

#include <utility>

namespace kxhost {

TextOut::TextOut(Sink sink, bool discards, uint64_t maxBytes)
    : sink_(std::move(sink)), discards_(discards), maxBytes_(maxBytes) {
  if (sink_) text_.reserve(kChunkBytes + kChunkBytes / 4);
}

void TextOut::handOn() {
  if (!sink_) {
    if (discards_) text_.clear();
    return;
  }
  if (!failed_) {
    // Subtracting avoids the overflow that adding to handedOn_ could cause; handedOn_ never
    // exceeds maxBytes_.
    if (text_.size() > maxBytes_ - handedOn_) {
      pastBound_ = handedOn_ + text_.size();
      failed_ = true;
    } else {
      handedOn_ += text_.size();
      failed_ = !sink_(text_);
    }
    discards_ = failed_;
  }
  text_.clear();
}

bool TextOut::finish() {
  handOn();
  return !failed_;
}

}  // namespace kxhost
