#include "FileSaveJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FileSaveParts.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// The mark after the copy: what it is, then the copy's size and the check of
// its bytes, each sixteen hexadecimal digits.
constexpr std::string_view kWholeMark = "\nkxhost: the earlier bytes of a file saved in place, whole: ";
constexpr size_t kMarkBytes = kWholeMark.size() + 2 * kHexDigits + 2;
constexpr size_t kCopyBytes = size_t(1) << 16;

std::optional<uint64_t> hexAt(std::string_view text, size_t at) {
  uint64_t value = 0;
  const char* const first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + kHexDigits, value, 16);
  if (error != std::errc() || end != first + kHexDigits) return std::nullopt;
  return value;
}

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

// The size of the copy a whole journal holds.
std::optional<uint64_t> wholeCopy(int journal) {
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
  return size;
}

int copiedBack(int journal, uint64_t size, int target, Durability durability) {
  BytesCheck check;
  uint64_t total = 0;
  if (const int error = copied(journal, target, size, check, total)) return error;
  return durability == Durability::flushed ? flushed(target) : 0;
}

}  // namespace

fs::path journalIn(const fs::path& folder, const struct stat& file) {
  std::string name = ".kxhost-journal-";
  appendHex(name, uint64_t(file.st_dev));
  name += '-';
  appendHex(name, uint64_t(file.st_ino));
  return folder / name;
}

int journalWritten(int target, int journal, Durability durability) {
  BytesCheck check;
  uint64_t size = 0;
  if (const int error = copied(target, journal, std::nullopt, check, size)) return error;
  std::string mark(kWholeMark);
  appendHex(mark, size);
  mark += ' ';
  appendHex(mark, check.value());
  mark += '\n';
  if (const int error = writtenAll(journal, mark.data(), mark.size())) return error;
  return durability == Durability::flushed ? flushed(journal) : 0;
}

int putBack(int journal, int target, Durability durability) {
  const std::optional<uint64_t> size = wholeCopy(journal);
  return size ? copiedBack(journal, *size, target, durability) : EINVAL;
}

Recovery recovered(int target, const std::vector<fs::path>& places, Durability durability) {
  Recovery recovery;
  for (const fs::path& place : places) {
    Descriptor journal(::open(place.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (journal.fd() < 0 || !lockedNow(journal.fd()) || !stillNamed(journal.fd(), place)) continue;
    struct stat info {};
    if (::fstat(journal.fd(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (const std::optional<uint64_t> size = wholeCopy(journal.fd())) {
      if (const int error = copiedBack(journal.fd(), *size, target, durability)) return {error, place, false};
      recovery = {0, place, true};
    }
    // Removed while it is held, so no save takes it up in between.
    ::unlink(place.c_str());
    if (durability == Durability::flushed) static_cast<void>(folderFlushed(place.parent_path()));
  }
  return recovery;
}

}  // namespace kxhost::filesave
