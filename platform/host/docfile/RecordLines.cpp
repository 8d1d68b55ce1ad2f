#include "RecordLines.h"

#include <algorithm>
#include <cstring>

#include "DocumentFile.h"
#include "DocumentRecords.h"

namespace kxhost::docfile {
namespace {

constexpr std::string_view kRecordsOpen = kOpenElement;
constexpr std::string_view kRecordsClose = kCloseElement;
constexpr auto kNotFound = std::string_view::npos;

[[noreturn]] void refuseTooLarge() { throw DocumentFileError("the file is larger than a document can be"); }
[[noreturn]] void refuseUnended() { throw DocumentFileError("the document in the file has no end"); }

size_t newlines(std::string_view text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

RecordLines::RecordLines(std::string_view text, size_t end) : held_(text), end_(end) {}

RecordLines RecordLines::ofFileText(std::string_view file) {
  if (file.size() > kMaxFileBytes) refuseTooLarge();
  return RecordLines(file, kNotFound);
}

RecordLines RecordLines::ofRecords(std::string_view records) { return RecordLines(records, records.size()); }

RecordLines::RecordLines(const std::filesystem::path& file) {
  try {
    file_.emplace(file);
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
  if (left) std::memmove(buffer_.data(), held_.data() + pos_, left);
  if (end_ != kNotFound) end_ -= pos_;
  pos_ = 0;
  if (buffer_.size() < left + kReadBytes) buffer_.resize(left + kReadBytes);
  size_t got = 0;
  try {
    got = file_->read(buffer_.data() + left, kReadBytes);
  } catch (const FileReadError& e) {
    throw DocumentFileError(e.what());
  }
  held_ = std::string_view(buffer_.data(), left + got);
  bytesRead_ += got;
  if (bytesRead_ > kMaxFileBytes) refuseTooLarge();
  if (got == 0) file_.reset();
  return got != 0;
}

size_t RecordLines::findRecords() {
  size_t line = 1;
  for (;;) {
    if (const size_t at = held_.find(kRecordsOpen, pos_); at != kNotFound) {
      const size_t start = at + kRecordsOpen.size();
      line += newlines(held_.substr(pos_, start - pos_));
      pos_ = start;
      return line;
    }
    // The element may begin in the last bytes held.
    const size_t passed = held_.size() - std::min(held_.size() - pos_, kRecordsOpen.size() - 1);
    line += newlines(held_.substr(pos_, passed - pos_));
    pos_ = passed;
    if (!refill())
      throw DocumentFileError(std::string("no document in the file (no element of the namespace ") + kNamespace + ")");
  }
}

bool RecordLines::findEnd(size_t from) {
  // The end may have begun in the last bytes searched.
  const size_t at = held_.find(kRecordsClose, pos_ + from - std::min(from, kRecordsClose.size() - 1));
  if (at == kNotFound) return false;
  end_ = at;
  return true;
}

RecordLines::Next RecordLines::next(std::string_view& line) {
  // How far past pos_ the held text was searched for the line's end.
  for (size_t searched = 0;;) {
    const std::string_view records = held_.substr(0, end_);
    if (const size_t newline = records.find('\n', pos_ + searched); newline != kNotFound) {
      const std::string_view found = records.substr(pos_, newline - pos_);
      // Records hold no ']' (texts escape it): the end is looked for only
      // from the first one, in a file spoiled or foreign.
      if (const size_t bracket = found.find(']'); end_ == kNotFound && bracket != kNotFound) {
        if (const size_t close = found.find(kRecordsClose, bracket); close != kNotFound) {
          end_ = pos_ + close;
          continue;
        }
      }
      line = found;
      pos_ = newline + 1;
      return Next::line;
    }
    if (end_ != kNotFound) return pos_ == end_ ? Next::ended : Next::unended;
    if (findEnd(searched)) continue;
    searched = held_.size() - pos_;
    if (!refill()) refuseUnended();
  }
}

bool RecordLines::atEnd() {
  while (end_ == kNotFound && held_.size() - pos_ < kRecordsClose.size() && refill()) {
  }
  if (end_ == kNotFound && held_.substr(pos_, kRecordsClose.size()) == kRecordsClose) end_ = pos_;
  return pos_ == end_;
}

void RecordLines::requireEnd() {
  for (size_t searched = 0; end_ == kNotFound;) {
    if (findEnd(searched)) return;
    // Only the last bytes are kept: they may hold the end's beginning.
    const size_t kept = std::min(held_.size() - pos_, kRecordsClose.size() - 1);
    pos_ = held_.size() - kept;
    searched = kept;
    if (!refill()) refuseUnended();
  }
}

}  // namespace kxhost::docfile
