#include "FileSaveJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "FileSaveSign.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// The mark after the copy: what it is, then the copy's size and the check of
// its bytes, the save's token, the file's device, number and birth (seconds,
// nanoseconds, whether it is known), each field sixteen hexadecimal digits
// but the token.
constexpr std::string_view kWholeMark = "\nkxhost: the earlier bytes of a file saved in place, whole: ";
constexpr size_t kTagFields = 5;
constexpr size_t kTokenAt = kWholeMark.size() + 2 * (kHexDigits + 1);
constexpr size_t kMarkBytes = kTokenAt + 2 * kTokenBytes + kTagFields * (1 + kHexDigits) + 1;
constexpr size_t kCopyBytes = size_t(1) << 16;

// Reads all it can of size bytes at offset: the bytes read, -1 with errno set.
ssize_t readAt(int fd, char* into, size_t size, off_t offset) {
  for (;;) {
    const ssize_t got = ::pread(fd, into, size, offset);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// Bytes [0, size) of from, or all of it where size is empty, written to to
// from its start and checked as they go: 0, or the reason.
int copied(int from, int to, std::optional<uint64_t> size, BytesCheck& check, uint64_t& total) {
  if (::lseek(to, 0, SEEK_SET) < 0 || ::ftruncate(to, 0) != 0) return errno;
  std::string buffer(kCopyBytes, '\0');
  total = 0;
  for (;;) {
    const size_t wanted = size ? size_t(std::min<uint64_t>(buffer.size(), *size - total)) : buffer.size();
    if (wanted == 0) return 0;
    const ssize_t got = readAt(from, buffer.data(), wanted, off_t(total));
    if (got < 0) return errno;
    if (got == 0) return size ? EINVAL : 0;
    check.add(buffer.data(), size_t(got));
    if (const int error = writtenAll(to, buffer.data(), size_t(got))) return error;
    total += uint64_t(got);
  }
}

std::string tagText(const JournalTag& tag) {
  std::string text = tag.token.size() == 2 * kTokenBytes ? tag.token : std::string(2 * kTokenBytes, '-');
  for (const uint64_t field : {tag.file.device, tag.file.number, uint64_t(tag.file.bornSeconds),
                               uint64_t(tag.file.bornNanoseconds), uint64_t(tag.file.born)}) {
    text += ' ';
    appendHex(text, field);
  }
  return text;
}

// A whole journal's copy: its size and the tag its mark holds.
struct WholeCopy {
  uint64_t size = 0;
  std::string tag;
};

std::optional<WholeCopy> wholeCopy(int journal) {
  struct stat info {};
  if (::fstat(journal, &info) != 0 || !S_ISREG(info.st_mode) || uint64_t(info.st_size) < kMarkBytes) return {};
  const uint64_t size = uint64_t(info.st_size) - kMarkBytes;
  std::string mark(kMarkBytes, '\0');
  if (readAt(journal, mark.data(), mark.size(), off_t(size)) != ssize_t(mark.size())) return {};
  if (!mark.starts_with(kWholeMark) || mark.back() != '\n' || mark[kWholeMark.size() + kHexDigits] != ' ') return {};
  const std::optional<uint64_t> said = hexAt(mark, kWholeMark.size());
  const std::optional<uint64_t> check = hexAt(mark, kWholeMark.size() + kHexDigits + 1);
  if (!said || !check || *said != size) return {};
  BytesCheck bytes;
  std::string buffer(kCopyBytes, '\0');
  for (uint64_t at = 0; at < size;) {
    const ssize_t got = readAt(journal, buffer.data(), size_t(std::min<uint64_t>(buffer.size(), size - at)), off_t(at));
    if (got <= 0) return {};
    bytes.add(buffer.data(), size_t(got));
    at += uint64_t(got);
  }
  if (bytes.value() != *check) return {};
  return WholeCopy{size, mark.substr(kTokenAt, mark.size() - 1 - kTokenAt)};
}

int copiedBack(int journal, uint64_t size, int target, Durability durability) {
  BytesCheck check;
  uint64_t total = 0;
  if (const int error = copied(journal, target, size, check, total)) return error;
  return durability == Durability::flushed ? flushed(target) : 0;
}

// This user's own journal at path, opened to be read and emptied; never a
// link, a pipe or a device, nor another user's file.
Descriptor ownJournal(const fs::path& path, int& error) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) {
    error = errno;
    return Descriptor();
  }
  error = EPERM;
  if (!ownPrivateFile(named)) return Descriptor();
  Descriptor journal(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (journal.fd() < 0 || ::fstat(journal.fd(), &opened) != 0 || !ownPrivateFile(opened) ||
      opened.st_ino != named.st_ino || opened.st_dev != named.st_dev)
    return Descriptor();
  error = 0;
  return journal;
}

}  // namespace

fs::path journalIn(const fs::path& folder, const struct stat& file) {
  std::string name = ".kxhost-journal-";
  appendHex(name, uint64_t(file.st_dev));
  name += '-';
  appendHex(name, uint64_t(file.st_ino));
  return folder / name;
}

std::vector<fs::path> journalPlaces(const fs::path& folder, const struct stat& file, const fs::path& aside) {
  std::vector<fs::path> places{journalIn(folder, file)};
  if (!aside.empty()) places.push_back(journalIn(aside, file));
  return places;
}

int journalWritten(int target, int journal, const JournalTag& tag, Durability durability) {
  BytesCheck check;
  uint64_t size = 0;
  if (const int error = copied(target, journal, std::nullopt, check, size)) return error;
  std::string mark(kWholeMark);
  appendHex(mark, size);
  mark += ' ';
  appendHex(mark, check.value());
  mark += ' ';
  mark += tagText(tag);
  mark += '\n';
  if (const int error = writtenAll(journal, mark.data(), mark.size())) return error;
  return durability == Durability::flushed ? flushed(journal) : 0;
}

int putBack(int journal, int target, Durability durability) {
  const std::optional<WholeCopy> copy = wholeCopy(journal);
  return copy ? copiedBack(journal, copy->size, target, durability) : EINVAL;
}

JournalFound journalToPutBack(const fs::path& path, const JournalTag& tag) {
  int error = 0;
  Descriptor journal = ownJournal(path, error);
  if (journal.fd() < 0)
    return {Descriptor(), error == ENOENT ? "is gone" : "is not a file this user made for itself"};
  const std::optional<WholeCopy> copy = wholeCopy(journal.fd());
  if (!copy) return {Descriptor(), "is not whole"};
  JournalTag expected = tag;
  if (expected.token.empty()) expected.token = copy->tag.substr(0, 2 * kTokenBytes);
  if (copy->tag != tagText(expected)) return {Descriptor(), "is another file's"};
  return {std::move(journal), ""};
}

int journalDiscarded(Descriptor& journal, const fs::path& path, Durability durability) {
  const bool durable = durability == Durability::flushed;
  if (::ftruncate(journal.fd(), 0) != 0) return errno;
  if (durable)
    if (const int error = flushed(journal.fd())) return error;
  if (::unlink(path.c_str()) != 0) return errno;
  journal = Descriptor();
  return durable ? folderFlushed(path.parent_path()) : 0;
}

void staleJournalDiscarded(const fs::path& path, Durability durability) {
  int error = 0;
  Descriptor journal = ownJournal(path, error);
  if (journal.fd() >= 0) static_cast<void>(journalDiscarded(journal, path, durability));
}

}  // namespace kxhost::filesave
