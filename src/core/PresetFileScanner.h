// Walks a preset file byte by byte and tells which block each byte lies in. A
// block begins at its "$" TAB marker, wherever in the file that stands, and
// runs to the next marker or the end of the file; what comes before the first
// marker is the header line. A Default or Last Setting block is checked to
// hold one setting's lines.
#pragma once
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

// Takes the bytes of a Default or Last Setting block, its header line first,
// and tells whether its lines hold one setting: no tag (what a line holds
// before its TAB) twice. A block with more holds the lines of the block after
// it too, whose marker was damaged.
class SettingLines {
 public:
  void take(char c) {
    if (c == '\r' || c == '\n') {
      endLine();
      inHeader_ = false;
    } else if (c == '\t') {
      inTag_ = false;
    } else if (inTag_ && !inHeader_) {
      tag_ += c;
    }
  }
  bool holdOneSetting() {
    endLine();
    return oneSetting_;
  }

 private:
  void endLine() {
    if (!tag_.empty()) oneSetting_ = tags_.insert(tag_).second && oneSetting_;
    tag_.clear();
    inTag_ = true;
  }

  bool inHeader_ = true;
  bool inTag_ = true;
  bool oneSetting_ = true;
  std::string tag_;
  std::set<std::string> tags_;
};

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
  // and its lines hold one setting (SettingLines).
  bool skipSettingNamed(std::string_view name) {
    size_t at = 0;
    bool named = true;
    SettingLines lines;
    takeBlock([&](char c) {
      lines.take(c);
      const size_t position = at++;
      if (position < 2) return;  // the "$" TAB marker
      const size_t ofName = position - 2;
      if (ofName < name.size())
        named = named && c == name[ofName];
      else if (ofName == name.size())
        named = named && (c == '\r' || c == '\n');
    });
    return named && lines.holdOneSetting() && at > name.size() + 2;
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
