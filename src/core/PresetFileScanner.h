// Walks a preset file byte by byte and tells which block each byte lies in. A
// block begins at its "$" TAB marker, wherever in the file that stands, and
// runs to the next marker or the end of the file; what comes before the first
// marker is the header line.
#pragma once
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

class PresetFileScanner {
 public:
  static constexpr long long kHeader = -1;

  explicit PresetFileScanner(std::FILE* file) : file_(file) { advance(); }

  bool atEnd() const { return byte_ == EOF; }
  char byte() const { return static_cast<char>(byte_); }
  // kHeader, then 0 for the first block, 1 for the second ...
  long long block() const { return block_; }
  bool failed() const { return std::ferror(file_) != 0; }

  void advance() {
    byte_ = std::getc(file_);
    if (byte_ != '$') return;
    const int next = std::getc(file_);
    if (next == EOF) return;
    std::ungetc(next, file_);
    if (next == '\t') ++block_;
  }

  // Hands the bytes up to the next block (or the end) to take.
  template <typename Take>
  void takeBlock(Take&& take) {
    const long long current = block_;
    while (!atEnd() && block_ == current) {
      take(byte());
      advance();
    }
  }
  void skipBlock() {
    takeBlock([](char) {});
  }
  // Skips the header; true when it is one line, its line end (CR, LF or
  // both) last.
  bool skipHeaderLine() {
    char ended = 0;
    bool oneLine = true;
    takeBlock([&](char c) {
      if (ended == 0)
        ended = c == '\r' || c == '\n' ? c : 0;
      else if (ended == '\r' && c == '\n')
        ended = c;
      else
        oneLine = false;
    });
    return oneLine && ended != 0;
  }
  // Skips the block at the scanner; true when its header line is name, whole,
  // and its lines hold one setting: no tag (what a line holds before its TAB)
  // twice. A block with more holds the lines of the block after it too, whose
  // marker was damaged.
  bool skipSettingNamed(std::string_view name) {
    size_t at = 0;
    bool named = true;
    bool oneSetting = true;
    std::set<std::string> tags;
    std::string line;
    bool inTag = true;
    auto lineEnded = [&] {
      if (!line.empty()) oneSetting = tags.insert(line).second && oneSetting;
      line.clear();
      inTag = true;
    };
    takeBlock([&](char c) {
      const size_t position = at++;
      if (position < 2) return;  // the "$" TAB marker
      const size_t ofName = position - 2;
      if (ofName < name.size()) {
        named = named && c == name[ofName];
      } else if (ofName == name.size()) {
        named = named && (c == '\r' || c == '\n');
      } else if (c == '\r' || c == '\n') {
        lineEnded();
      } else if (c == '\t') {
        inTag = false;
      } else if (inTag) {
        line += c;
      }
    });
    lineEnded();
    return named && oneSetting && at > name.size() + 2;
  }
  // Skips the blocks before block wanted; false when the file ends first.
  bool findBlock(long long wanted) {
    if (wanted < 0) return false;
    while (!atEnd() && block_ < wanted) skipBlock();
    return !atEnd() && block_ == wanted;
  }

 private:
  std::FILE* file_;
  int byte_ = EOF;
  long long block_ = kHeader;
};
