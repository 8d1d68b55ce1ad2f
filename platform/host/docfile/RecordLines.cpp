#include "RecordLines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "DocumentFile.h"
#include "DocumentRecords.h"

namespace kxhost::docfile {
namespace {

// The element's start tag; its line may end in LF or CR LF.
constexpr std::string_view kRecordsTag = std::string_view(kOpenElement).substr(0, std::string_view(kOpenElement).size() - 1);
static_assert(std::string_view(kOpenElement).ends_with('\n'));
constexpr std::string_view kRecordsClose = kCloseElement;
constexpr auto kNotFound = std::string_view::npos;

[[noreturn]] void refuseTooLarge() { throw DocumentFileError("the file is larger than a document can be"); }
[[noreturn]] void refuseUnended() { throw DocumentFileError("the document in the file has no end"); }

size_t newlines(std::string_view text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

RecordLines::RecordLines(std::string_view text, size_t end)
    : held_(text), end_(end), recordsHeld_(end == kNotFound ? 0 : end) {}

RecordLines RecordLines::ofFileText(std::string_view file) {
  if (file.size() > kMaxFileBytes) refuseTooLarge();
  return RecordLines(file, kNotFound);
}

RecordLines RecordLines::ofRecords(std::string_view records) { return RecordLines(records, records.size()); }

RecordLines::RecordLines(int fd, size_t readBytes, const filesave::Bound& bound) : readBytes_(readBytes) {
  try {
    file_.emplace(fd, bound);
  } catch (const FileReadError& e) {
    throw DocumentFileError(e.what());
  }
  if (file_->size() > kMaxFileBytes) refuseTooLarge();
}

bool RecordLines::refill() {
  if (!file_) return false;
  // What is left moves to the front; the buffer grows only for a line longer
  // than it.
  const size_t left = held_.size() - pos_;
  if (left && pos_) std::memmove(buffer_.get(), held_.data() + pos_, left);
  if (end_ != kNotFound) end_ -= pos_;
  recordsHeld_ -= std::min(recordsHeld_, pos_);
  pos_ = 0;
  if (capacity_ < left + readBytes_) {
    const size_t grown = std::max(left + readBytes_, 2 * capacity_);
    char* moved = static_cast<char*>(std::realloc(buffer_.get(), grown));
    if (!moved) throw std::bad_alloc();
    static_cast<void>(buffer_.release());
    buffer_.reset(moved);
    capacity_ = grown;
  }
  size_t got = 0;
  try {
    got = file_->read(buffer_.get() + left, readBytes_);
  } catch (const FileReadError& e) {
    throw DocumentFileError(e.what());
  }
  held_ = std::string_view(buffer_.get(), left + got);
  bytesRead_ += got;
  if (bytesRead_ > kMaxFileBytes) refuseTooLarge();
  if (got == 0) file_.reset();
  return got != 0;
}

size_t RecordLines::findRecords() {
  size_t line = 1;
  for (;;) {
    if (const size_t at = held_.find(kRecordsTag, pos_); at != kNotFound) {
      line += newlines(held_.substr(pos_, at - pos_));
      pos_ = at;
      // Its line end may lie in the next chunk. Past a refill, even one that
      // reads nothing, the tag is found at pos_ alone.
      if (held_.size() - at - kRecordsTag.size() < 2 && refill()) continue;
      const size_t after = pos_ + kRecordsTag.size();
      const std::string_view rest = held_.substr(after, 2);
      const size_t lineEnd = rest.starts_with('\n') ? 1 : rest == "\r\n" ? 2 : 0;
      pos_ = after + lineEnd;
      if (lineEnd) return line + 1;
      continue;
    }
    // The element may begin in the last bytes held.
    const size_t passed = held_.size() - std::min(held_.size() - pos_, kRecordsTag.size() - 1);
    line += newlines(held_.substr(pos_, passed - pos_));
    pos_ = passed;
    if (!refill())
      throw DocumentFileError(std::string("no document in the file (no element of the namespace ") + kNamespace + ")");
  }
}

bool RecordLines::findEnd() {
  // The end may have begun in the last bytes searched.
  const size_t from = std::max(pos_, recordsHeld_ - std::min(recordsHeld_, kRecordsClose.size() - 1));
  const size_t at = held_.find(kRecordsClose, from);
  recordsHeld_ = at == kNotFound ? held_.size() : at;
  if (at == kNotFound) return false;
  end_ = at;
  return true;
}

RecordLines::Next RecordLines::nextBeyondKnown(std::string_view& line) {
  // How far past pos_ the held text was searched for the line's end.
  for (size_t searched = 0;;) {
    // The end is looked for once in each chunk held, not in each line: a line
    // held whole where it was looked for and not found holds none.
    if (end_ == kNotFound && recordsHeld_ < held_.size()) findEnd();
    if (const size_t newline = held_.find('\n', pos_ + searched); newline < recordsHeld_) {
      takeLine(newline, line);
      return line.size() > kMaxRecordBytes ? Next::tooLong : Next::line;
    }
    if (end_ != kNotFound) return pos_ == end_ ? Next::ended : end_ - pos_ > kMaxRecordBytes ? Next::tooLong : Next::unended;
    searched = held_.size() - pos_;
    // Past the bound by more than a CR that a LF may follow.
    if (searched > kMaxRecordBytes + 1) return Next::tooLong;
    if (!refill()) refuseUnended();
  }
}

bool RecordLines::atEnd() {
  while (end_ == kNotFound && held_.size() - pos_ < kRecordsClose.size() && refill()) {
  }
  if (end_ == kNotFound && held_.substr(pos_, kRecordsClose.size()) == kRecordsClose) end_ = recordsHeld_ = pos_;
  return pos_ == end_;
}

void RecordLines::requireEnd() {
  while (end_ == kNotFound && !findEnd()) {
    // Only the last bytes are kept: they may hold the end's beginning.
    pos_ = held_.size() - std::min(held_.size() - pos_, kRecordsClose.size() - 1);
    if (!refill()) refuseUnended();
  }
}

}  // namespace kxhost::docfile
