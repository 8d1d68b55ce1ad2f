#include "TextOut.h"

#include <fstream>

namespace kxhost {

TextOut::TextOut(std::ostream* stream, bool discards) : stream_(stream), discards_(discards) {
  if (stream_) text_.reserve(kChunkBytes + kChunkBytes / 4);
}

void TextOut::handOn() {
  if (stream_) {
    stream_->write(text_.data(), std::streamsize(text_.size()));
    text_.clear();
  } else if (discards_) {
    text_.clear();
  }
}

bool TextOut::finish() {
  handOn();
  return !stream_ || stream_->good();
}

AIErr saveText(const std::filesystem::path& file, const std::function<void(TextOut&)>& write) {
  std::ofstream stream(file, std::ios::binary);
  if (!stream) return kFileNotFoundErr;
  TextOut out(stream);
  write(out);
  if (!out.finish()) return kIOErr;
  stream.close();
  return stream.good() ? kNoErr : kIOErr;
}

}  // namespace kxhost
