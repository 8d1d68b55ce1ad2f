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
// its bytes, the save's token, then the tag's fields, each sixteen
// hexadecimal digits: the file's device, number and birth (seconds,
// nanoseconds, whether it is known), then, in the mark of the second kind,
// its generation and whether it is known, the check of the name saved and
// whether the save marked the file. A journal of the first kind is read as
// it was.
constexpr std::string_view kWholeMark = "\nkxhost: the earlier bytes of a file saved in place, whole: ";
constexpr std::string_view kWholeMarkNamed = "\nkxhost: the earlier bytes of a file saved in place, whole, named: ";
constexpr size_t kTagFields = 5;
constexpr size_t kNamedTagFields = 9;
constexpr size_t kCopyBytes = size_t(1) << 16;

constexpr size_t tokenAt(std::string_view mark) { return mark.size() + 2 * (kHexDigits + 1); }
constexpr size_t markBytes(std::string_view mark, size_t fields) {
  return tokenAt(mark) + 2 * kTokenBytes + fields * (1 + kHexDigits) + 1;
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
                               uint64_t(tag.file.generationKept), tag.nameCheck, uint64_t(tag.marked)}) {
    text += ' ';
    appendHex(text, field);
  }
  return text;
}

// The tag a mark's text holds after its token, fields of hexadecimal digits.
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
  // A journal of the first kind was marked where its save had a sign.
  tag.marked = fields == kNamedTagFields ? values[8] != 0 : !tag.token.empty();
  return tag;
}

// A whole journal's copy: its size and the tag its mark holds.
struct WholeCopy {
  uint64_t size = 0;
  JournalTag tag;
};

// The copy's size and tag as the mark of the kind that starts with word
// says, where the journal ends with one.
std::optional<WholeCopy> markRead(int journal, uint64_t journalSize, std::string_view word, size_t fields) {
  const size_t bytes = markBytes(word, fields);
  if (journalSize < bytes) return {};
  const uint64_t size = journalSize - bytes;
  std::string mark(bytes, '\0');
  if (readAt(journal, mark.data(), mark.size(), off_t(size)) != ssize_t(mark.size())) return {};
  if (!mark.starts_with(word) || mark.back() != '\n' || mark[word.size() + kHexDigits] != ' ' ||
      mark[tokenAt(word) - 1] != ' ')
    return {};
  const std::optional<uint64_t> said = hexAt(mark, word.size());
  const std::optional<JournalTag> tag = tagRead(std::string_view(mark).substr(tokenAt(word)), fields);
  if (!said || *said != size || !tag) return {};
  return WholeCopy{size, *tag};
}

std::optional<WholeCopy> wholeCopy(int journal) {
  struct stat info {};
  if (::fstat(journal, &info) != 0 || !S_ISREG(info.st_mode)) return {};
  std::optional<WholeCopy> copy = markRead(journal, uint64_t(info.st_size), kWholeMarkNamed, kNamedTagFields);
  std::string_view word = kWholeMarkNamed;
  if (!copy) {
    copy = markRead(journal, uint64_t(info.st_size), kWholeMark, kTagFields);
    word = kWholeMark;
  }
  if (!copy) return {};
  std::string mark(kHexDigits, '\0');
  if (readAt(journal, mark.data(), mark.size(), off_t(copy->size + word.size() + kHexDigits + 1)) !=
      ssize_t(mark.size()))
    return {};
  const std::optional<uint64_t> check = hexAt(mark, 0);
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

bool sameBirth(const FileIdentity& one, const FileIdentity& other) {
  return one.born == other.born &&
         (!one.born || (one.bornSeconds == other.bornSeconds && one.bornNanoseconds == other.bornNanoseconds));
}

// Whether the journal's tag records the file as matching says.
bool recordsFile(const JournalTag& recorded, const JournalTag& file, Matching matching) {
  const FileIdentity& one = recorded.file;
  const FileIdentity& other = file.file;
  if (one.number != other.number || !sameBirth(one, other)) return false;
  if (one.generationKept && other.generationKept && one.generation != other.generation) return false;
  if (matching == Matching::byToken) return recorded.token == file.token;
  if (one.device != other.device) return false;
  const bool toldApart = one.born || (one.generationKept && other.generationKept);
  return toldApart || recorded.nameCheck == 0 || recorded.nameCheck == file.nameCheck;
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

uint64_t nameCheckOf(const fs::path& file) {
  std::error_code unknown;
  const std::string name = fs::absolute(file, unknown).lexically_normal().string();
  BytesCheck check;
  check.add(name.data(), name.size());
  return check.value();
}

int journalWritten(int target, int journal, const JournalTag& tag, Durability durability) {
  BytesCheck check;
  uint64_t size = 0;
  if (const int error = copied(target, journal, std::nullopt, check, size)) return error;
  std::string mark(kWholeMarkNamed);
  appendHex(mark, size);
  mark += ' ';
  appendHex(mark, check.value());
  mark += ' ';
  mark += tagText(tag);
  mark += '\n';
  if (const int error = writtenAll(journal, mark.data(), mark.size())) return error;
  return durability == Durability::flushed ? flushed(journal) : 0;
}

int journalUnmarked(int journal, Durability durability) {
  struct stat info {};
  if (::fstat(journal, &info) != 0) return errno;
  // The last field before the line's end.
  const char unmarked = '0';
  if (::pwrite(journal, &unmarked, 1, info.st_size - 2) != 1) return errno;
  return durability == Durability::flushed ? flushed(journal) : 0;
}

int putBack(int journal, int target, Durability durability) {
  const std::optional<WholeCopy> copy = wholeCopy(journal);
  return copy ? copiedBack(journal, copy->size, target, durability) : EINVAL;
}

JournalFound journalToPutBack(const fs::path& path, const JournalTag& tag, Matching matching) {
  int error = 0;
  Descriptor journal = ownJournal(path, error);
  if (journal.fd() < 0)
    return {Descriptor(), error == ENOENT ? "is gone" : "is not a file this user made for itself", {}};
  const std::optional<WholeCopy> copy = wholeCopy(journal.fd());
  if (!copy) return {Descriptor(), "is not whole", {}};
  if (!recordsFile(copy->tag, tag, matching)) return {Descriptor(), "is another file's", copy->tag};
  return {std::move(journal), "", copy->tag};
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

void staleJournalDiscarded(const fs::path& path, const FileIdentity& file, uint64_t nameCheck) {
  int error = 0;
  Descriptor journal = ownJournal(path, error);
  if (journal.fd() < 0) return;
  const std::optional<WholeCopy> copy = wholeCopy(journal.fd());
  if (copy && !recordsFile(copy->tag, {{}, file, nameCheck, true}, Matching::byFile)) return;
  static_cast<void>(journalDiscarded(journal, path));
}

}  // namespace kxhost::filesave
