#include "FileSaveJournal.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "FileSaveDigits.h"
#include "FileSaveDisk.h"
#include "FileSaveSign.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// The trailer after the copy: what it is, then the copy's size and the check
// of its bytes, the save's token, then the tag's fields, each sixteen
// hexadecimal digits: the file's device, number and birth (seconds,
// nanoseconds, whether it is known), then, in the trailer of the second kind,
// its generation and whether it is known, the check of the name saved and
// what trusts the journal (1 the sign, 0 itself), 2 added once its user was
// told it is kept. A journal of the first kind is read as it was.
constexpr std::string_view kTrailer = "\nkxhost: the earlier bytes of a file saved in place, whole: ";
constexpr std::string_view kNamedTrailer = "\nkxhost: the earlier bytes of a file saved in place, whole, named: ";
constexpr size_t kTagFields = 5;
constexpr size_t kNamedTagFields = 9;
constexpr size_t kCopyBytes = size_t(1) << 16;
// In the trailer's last field, beside what trusts the journal.
constexpr uint64_t kToldBit = 2;

constexpr size_t tokenAt(std::string_view trailer) { return trailer.size() + 2 * (kHexDigits + 1); }
constexpr size_t trailerBytes(std::string_view trailer, size_t fields) {
  return tokenAt(trailer) + 2 * kTokenBytes + fields * (1 + kHexDigits) + 1;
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

std::string tagText(const JournalTag& tag) {
  std::string text = tag.token.size() == 2 * kTokenBytes ? tag.token : std::string(2 * kTokenBytes, '-');
  for (const uint64_t field : {tag.file.device, tag.file.number, uint64_t(tag.file.bornSeconds),
                               uint64_t(tag.file.bornNanoseconds), uint64_t(tag.file.born), tag.file.generation,
                               uint64_t(tag.file.generationKept), tag.nameCheck,
                               uint64_t(tag.trust == Trust::bySign) | (tag.told ? kToldBit : 0)}) {
    text += ' ';
    appendHex(text, field);
  }
  return text;
}

// The tag a trailer's text holds after its token, fields of hexadecimal digits.
std::optional<JournalTag> tagRead(std::string_view text, size_t fields) {
  JournalTag tag;
  if (text.substr(0, 2 * kTokenBytes).find('-') == std::string_view::npos) tag.token = std::string(text.substr(0, 2 * kTokenBytes));
  uint64_t values[kNamedTagFields] = {};
  for (size_t k = 0; k < fields; ++k) {
    const size_t at = 2 * kTokenBytes + k * (1 + kHexDigits);
    const std::optional<uint64_t> value = text[at] == ' ' ? hexAt(text, at + 1) : std::nullopt;
    if (!value) return std::nullopt;
    values[k] = *value;
  }
  tag.file = {values[0], values[1], int64_t(values[2]), uint32_t(values[3]), values[4] != 0, values[5], values[6] != 0};
  tag.nameCheck = values[7];
  // A journal of the first kind was trusted by the sign where its save had one.
  const bool bySign = fields == kNamedTagFields ? (values[8] & 1) != 0 : !tag.token.empty();
  tag.trust = bySign ? Trust::bySign : Trust::byItself;
  tag.told = fields == kNamedTagFields && (values[8] & kToldBit) != 0;
  return tag;
}

// A whole journal's copy: its size and the tag its trailer holds.
struct WholeCopy {
  uint64_t size = 0;
  JournalTag tag;
};

// The copy's size and tag as the trailer of the kind that starts with word
// says, where the journal ends with one.
std::optional<WholeCopy> trailerRead(int journal, uint64_t journalSize, std::string_view word, size_t fields) {
  const size_t bytes = trailerBytes(word, fields);
  if (journalSize < bytes) return {};
  const uint64_t size = journalSize - bytes;
  std::string trailer(bytes, '\0');
  if (readAt(journal, trailer.data(), trailer.size(), off_t(size)) != ssize_t(trailer.size())) return {};
  if (!trailer.starts_with(word) || trailer.back() != '\n' || trailer[word.size() + kHexDigits] != ' ' ||
      trailer[tokenAt(word) - 1] != ' ')
    return {};
  const std::optional<uint64_t> said = hexAt(trailer, word.size());
  const std::optional<JournalTag> tag = tagRead(std::string_view(trailer).substr(tokenAt(word)), fields);
  if (!said || *said != size || !tag) return {};
  return WholeCopy{size, *tag};
}

std::optional<WholeCopy> wholeCopy(int journal) {
  struct stat info {};
  if (::fstat(journal, &info) != 0 || !S_ISREG(info.st_mode)) return {};
  std::optional<WholeCopy> copy = trailerRead(journal, uint64_t(info.st_size), kNamedTrailer, kNamedTagFields);
  std::string_view word = kNamedTrailer;
  if (!copy) {
    copy = trailerRead(journal, uint64_t(info.st_size), kTrailer, kTagFields);
    word = kTrailer;
  }
  if (!copy) return {};
  std::string digits(kHexDigits, '\0');
  if (readAt(journal, digits.data(), digits.size(), off_t(copy->size + word.size() + kHexDigits + 1)) !=
      ssize_t(digits.size()))
    return {};
  const std::optional<uint64_t> check = hexAt(digits, 0);
  BytesCheck bytes;
  std::string buffer(kCopyBytes, '\0');
  for (uint64_t at = 0; at < copy->size;) {
    const ssize_t got =
        readAt(journal, buffer.data(), size_t(std::min<uint64_t>(buffer.size(), copy->size - at)), off_t(at));
    if (got <= 0) return {};
    bytes.add(buffer.data(), size_t(got));
    at += uint64_t(got);
  }
  if (!check || bytes.value() != *check) return {};
  return copy;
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

// The name, then "-N" after it where number is one. Appended, so gcc at -O3
// sees no overflow.
std::string numbered(std::string name, int number) {
  if (number > 0) name.append(1, '-').append(std::to_string(number));
  return name;
}

}  // namespace

fs::path journalIn(const fs::path& folder, const struct stat& file, int number) {
  std::string name = ".kxhost-journal-";
  appendHex(name, uint64_t(file.st_dev));
  name += '-';
  appendHex(name, uint64_t(file.st_ino));
  return folder / numbered(name, number);
}

std::vector<fs::path> journalPlaces(const fs::path& folder, const struct stat& file, const fs::path& aside) {
  std::vector<fs::path> places;
  for (const fs::path& in : {folder, aside}) {
    if (in.empty()) continue;
    for (int number = 0; number <= kNumberedJournals; ++number)
      places.push_back(journalIn(in, file, number));
  }
  return places;
}

fs::path journalOfNameIn(const fs::path& folder, uint64_t nameCheck, int number) {
  std::string name = ".kxhost-journal-name-";
  appendHex(name, nameCheck);
  return folder / numbered(name, number);
}

std::vector<fs::path> namePlaces(const fs::path& folder, uint64_t nameCheck, const fs::path& aside) {
  std::vector<fs::path> places;
  for (const fs::path& in : {folder, aside}) {
    if (in.empty()) continue;
    for (int number = 0; number < kNameJournals; ++number) places.push_back(journalOfNameIn(in, nameCheck, number));
  }
  return places;
}

int journalMoved(const fs::path& from, const fs::path& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

uint64_t nameCheckOf(const fs::path& file) {
  std::error_code unknown;
  const std::string name = fs::absolute(file, unknown).lexically_normal().string();
  BytesCheck check;
  check.add(name.data(), name.size());
  return check.value();
}

bool recordsFile(const JournalTag& tag, const FileIdentity& file, uint64_t nameCheck) {
  if (tag.file.device != file.device || !sameFile(tag.file, file)) return false;
  const bool toldApart = tag.file.born || (tag.file.generationKept && file.generationKept);
  return toldApart || tag.nameCheck == 0 || tag.nameCheck == nameCheck;
}

int journalWritten(int target, int journal, const JournalTag& tag, Durability durability) {
  BytesCheck check;
  uint64_t size = 0;
  if (const int error = copied(target, journal, std::nullopt, check, size)) return error;
  std::string trailer(kNamedTrailer);
  appendHex(trailer, size);
  trailer += ' ';
  appendHex(trailer, check.value());
  trailer += ' ';
  trailer += tagText(tag);
  trailer += '\n';
  if (const int error = writtenAll(journal, trailer.data(), trailer.size())) return error;
  return durability == Durability::flushed ? flushed(journal) : 0;
}

int journalTrusted(int journal, Trust trust, Durability durability) {
  struct stat info {};
  if (::fstat(journal, &info) != 0) return errno;
  // The last field before the line's end.
  const char field = trust == Trust::bySign ? '1' : '0';
  if (::pwrite(journal, &field, 1, info.st_size - 2) != 1) return errno;
  return durability == Durability::flushed ? flushed(journal) : 0;
}

int journalTold(int journal) {
  struct stat info {};
  if (::fstat(journal, &info) != 0) return errno;
  std::optional<WholeCopy> copy = trailerRead(journal, uint64_t(info.st_size), kNamedTrailer, kNamedTagFields);
  if (!copy) return EINVAL;
  copy->tag.told = true;
  // The last field's last digit, before the line's end.
  const std::string text = tagText(copy->tag);
  if (::pwrite(journal, &text.back(), 1, info.st_size - 2) != 1) return errno;
  // When its save wrote it, as it is said.
  const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
  return ::futimens(journal, times) == 0 ? 0 : errno;
}

int putBack(int journal, int target, Durability durability) {
  const std::optional<WholeCopy> copy = wholeCopy(journal);
  return copy ? copiedBack(journal, copy->size, target, durability) : EINVAL;
}

JournalSeen journalSeen(const fs::path& path) {
  JournalSeen seen;
  int error = 0;
  seen.journal = ownJournal(path, error);
  if (seen.journal.fd() < 0) {
    seen.kind = error == ENOENT ? JournalSeen::Kind::none : JournalSeen::Kind::foreign;
    return seen;
  }
  const std::optional<WholeCopy> copy = wholeCopy(seen.journal.fd());
  seen.kind = copy ? JournalSeen::Kind::whole : JournalSeen::Kind::partial;
  if (copy) seen.tag = copy->tag;
  struct stat info {};
  if (::fstat(seen.journal.fd(), &info) == 0) seen.written = info.st_mtim;
  return seen;
}

int journalDiscarded(Descriptor& journal, const fs::path& path) {
  if (::unlink(path.c_str()) == 0) {
    journal = Descriptor();
    return 0;
  }
  const int stays = errno;
  if (::ftruncate(journal.fd(), 0) != 0) return errno;
  journal = Descriptor();
  return stays;
}

}  // namespace kxhost::filesave
