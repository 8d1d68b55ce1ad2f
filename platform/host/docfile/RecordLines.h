// The lines of the document's records, read as they come: from a document
// file the text before the records' element is passed over and the records
// handed out a line at a time up to the element's end, so that the reader
// holds a chunk of the file and the line it reads, never the file. A line
// ends in LF or CR LF; one longer than any record the writer makes is judged
// as soon as it passes that length (DocumentRecords.h: kMaxRecordBytes).
#pragma once
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "DocumentRecords.h"
#include "filesave/FileText.h"

namespace kxhost::docfile {

class RecordLines {
 public:
  // A file's text already in memory, read in place.
  static RecordLines ofFileText(std::string_view file);
  // The records alone, in memory, ending where the text ends.
  static RecordLines ofRecords(std::string_view records);
  // A file open to be read (closed with this), read readBytes at a time, a
  // pipe or a device within bound. Throws DocumentFileError with the
  // system's reason, or when the file is larger than a document can be.
  RecordLines(int fd, size_t readBytes, const filesave::Bound& bound);

  // Passes over the file up to its records: the number of the line they begin
  // on. Throws DocumentFileError when the file holds no records' element.
  size_t findRecords();

  enum class Next { line, ended, unended, tooLong };
  // The next line, without its end, valid until the next call; ended when the
  // records end after a whole line, unended when their last line has no end,
  // tooLong once the line is known to be longer than any record.
  // Throws DocumentFileError when the records' element has no end. Inline, as
  // the reader's inner loop: a line held whole where only records are known
  // to be is taken here, any other by nextBeyondKnown.
  Next next(std::string_view& line) {
    if (const size_t newline = held_.find('\n', pos_); newline < recordsHeld_ && newline - pos_ <= kMaxRecordBytes)
      return takeLine(newline, line);
    return nextBeyondKnown(line);
  }
  // Whether the records end right here.
  bool atEnd();
  // Throws DocumentFileError when the records' element has no end: a fault
  // found inside it is named only when the file has one.
  void requireEnd();

 private:
  RecordLines(std::string_view text, size_t end);
  // Reads the next chunk after what is left; false at the end of the file.
  // What is left moves to the front first, at the end of the file too: an
  // index into held_ other than pos_, end_ and recordsHeld_ is stale after it.
  bool refill();
  // Looks for the records' end in what is held past pos_ and not yet
  // searched.
  bool findEnd();
  Next nextBeyondKnown(std::string_view& line);
  Next takeLine(size_t newline, std::string_view& line) {
    const size_t end = newline > pos_ && held_[newline - 1] == '\r' ? newline - 1 : newline;
    line = std::string_view(held_.data() + pos_, end - pos_);
    pos_ = newline + 1;
    return Next::line;
  }

  std::optional<FileChunks> file_;
  // Grown by realloc, which moves a large block without copying it, and
  // never filled: only what is read into it takes memory.
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, Free> buffer_;
  size_t capacity_ = 0;
  // What is held: the text in memory, or the buffer.
  std::string_view held_;
  size_t pos_ = 0;
  // Where the records end in held_, npos while not found.
  size_t end_ = std::string_view::npos;
  // Where what is held is known to be records up to: their end once found,
  // else as far as it was searched for that end.
  size_t recordsHeld_ = 0;
  size_t bytesRead_ = 0;
  size_t readBytes_ = 0;
};

}  // namespace kxhost::docfile
