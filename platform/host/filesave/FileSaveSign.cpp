/*
 * Turns a Sign into the text of one extended attribute and back. signPut builds the text with
 * signText and stores it through textPut; signOf fetches the bytes and tries signRead, then
 * earlierSignRead, keeping the raw text so that signRestored can put back exactly what was there.
 * The writer and the first reader share the field order, so a change to one needs the same change
 * in the other. The switches in fileSystemWithout make reading or writing answer as on a file
 * system that keeps no attributes.
 */
#include "FileSaveSign.h"

#include <sys/xattr.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <array>
#include <string_view>
#include <vector>

#include "FileSaveKinds.h"

namespace kxhost::filesave {
namespace {

constexpr const char* kSignName = "user.kxhost.unfinished-save";
// What starts a sign's text; its fields follow, each after a NUL, which no
// name or path holds: the token, the user, the file's number, its birth
// ("seconds.nanoseconds", or "-"), the journal's name and its folder (empty
// where it had no room).
constexpr std::string_view kSignWord = "kxhost-sign 2";
constexpr size_t kSignFields = 7;
// The most a sign read may hold: a folder is at most the system's bound on a
// path.
constexpr size_t kSignBytes = 2 * 4096;

bool unkept(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }
// No room for the sign beside what the file carries already.
bool noRoom(int error) { return error == ENOSPC || error == E2BIG || error == ERANGE; }

// Exactly 32 digits, as 16 bytes make two each; capitals are refused.
bool isToken(std::string_view text) {
  return text.size() == 2 * kTokenBytes &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

template <typename Number>
std::optional<Number> numberIn(std::string_view text, int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be the number: from_chars stops at the first character it cannot use, so
  // "12x" would otherwise pass as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A journal's own name: one name in a folder, never a path.
bool isName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Empty fields are kept, so a sign without its folder still counts seven fields, and an empty text
// gives one empty field. The views point into text and must not outlive it.
std::vector<std::string_view> fieldsOf(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t at = 0;;) {
    const size_t end = text.find('\0', at);
    fields.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return fields;
    at = end + 1;
  }
}

std::optional<Sign> signRead(std::string_view text) {
  const std::vector<std::string_view> fields = fieldsOf(text);
  // The count is checked first, since the fields after it are read by index.
  if (fields.size() != kSignFields || fields[0] != kSignWord || !isToken(fields[1]) || !isName(fields[5]))
    return std::nullopt;
  Sign sign;
  const std::optional<uid_t> user = numberIn<uid_t>(fields[2]);
  const std::optional<uint64_t> number = numberIn<uint64_t>(fields[3], 16);
  if (!user || !number) return std::nullopt;
  if (fields[4] != "-") {
    const size_t dot = fields[4].find('.');
    const std::optional<int64_t> seconds = numberIn<int64_t>(fields[4].substr(0, dot));
    // The part after the dot is a plain count, not a decimal fraction: signText writes it without
    // padding, so "12.5" is 12 seconds and 5 nanoseconds.
    const std::optional<uint32_t> nanoseconds =
        dot == std::string_view::npos ? std::nullopt : numberIn<uint32_t>(fields[4].substr(dot + 1));
    if (!seconds || !nanoseconds) return std::nullopt;
    sign.file.born = true;
    sign.file.bornSeconds = *seconds;
    sign.file.bornNanoseconds = *nanoseconds;
  }
  const std::filesystem::path folder{std::string(fields[6])};
  if (!folder.empty() && !folder.is_absolute()) return std::nullopt;
  sign.token = std::string(fields[1]);
  sign.user = *user;
  sign.namesFile = true;
  sign.file.number = *number;
  sign.journalName = std::string(fields[5]);
  sign.journalFolder = folder;
  return sign;
}

// A sign of the first kind: the token, a blank, the user, a blank, the
// journal's absolute path.
std::optional<Sign> earlierSignRead(std::string_view text) {
  // The 32 digits stand at 0 to 31 and the blank at 32, so the user starts at 33.
  const size_t userAt = 2 * kTokenBytes + 1;
  if (text.size() <= userAt || text[userAt - 1] != ' ' || !isToken(text.substr(0, 2 * kTokenBytes))) return std::nullopt;
  // Only the first blank after the user divides; later ones belong to the path.
  const size_t journalAt = text.find(' ', userAt);
  if (journalAt == std::string_view::npos) return std::nullopt;
  const std::optional<uid_t> user = numberIn<uid_t>(text.substr(userAt, journalAt - userAt));
  const std::filesystem::path journal{std::string(text.substr(journalAt + 1))};
  if (!user || !journal.is_absolute() || !isName(journal.filename().string())) return std::nullopt;
  // namesFile stays false here, which makes signOfFile accept the sign for whatever file carries
  // it.
  Sign sign;
  sign.token = std::string(text.substr(0, 2 * kTokenBytes));
  sign.user = *user;
  sign.journalName = journal.filename().string();
  sign.journalFolder = journal.parent_path();
  return sign;
}

std::string signText(const Sign& sign, bool withFolder) {
  std::string text(kSignWord);
  // The NUL is appended by count, because as a C string it would end at once and add nothing.
  const auto field = [&text](std::string_view value) { text.append(1, '\0').append(value); };
  field(sign.token);
  field(std::to_string(sign.user));
  std::string number;
  // Sixteen hexadecimal digits hold any 64-bit number, so the conversion cannot run out of room.
  std::array<char, 16> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), sign.file.number, 16);
  number.assign(digits.data(), end);
  field(number);
  field(sign.file.born ? std::to_string(sign.file.bornSeconds) + '.' + std::to_string(sign.file.bornNanoseconds)
                       : std::string("-"));
  field(sign.journalName);
  field(withFolder ? sign.journalFolder.string() : std::string());
  return text;
}

int textPut(int fd, const std::string& text) {
  if (fileSystemWithout.attributesSet) return ENOTSUP;
  if (::fsetxattr(fd, kSignName, text.data(), text.size(), 0) == 0) return 0;
  return unkept(errno) ? ENOTSUP : errno;
}

}  // namespace

SignSeen signOf(int fd) {
  if (fileSystemWithout.attributesRead) return {SignState::unkept, false, {}, {}};
  std::string text(kSignBytes, '\0');
  const ssize_t got = ::fgetxattr(fd, kSignName, text.data(), text.size());
  // An attribute longer than the buffer fails with ERANGE and is answered as unknown, not as a
  // sign cut short.
  if (got < 0) {
    if (errno == ENODATA) return {SignState::none, false, {}, {}};
    return {unkept(errno) ? SignState::unkept : SignState::unknown, false, {}, {}};
  }
  text.resize(size_t(got));
  std::optional<Sign> sign = signRead(text);
  if (!sign) sign = earlierSignRead(text);
  // Bytes that neither reader accepts are still found, with reads false and an empty Sign, so a
  // caller must look at reads before using sign.
  return {SignState::found, sign.has_value(), sign.value_or(Sign{}), text};
}

bool signOfFile(const Sign& sign, const FileIdentity& file) { return !sign.namesFile || sameFile(sign.file, file); }

int signPut(int fd, const Sign& sign) {
  // A sign with no folder starts as if there had been no room, which leads straight to the one
  // attempt without it.
  int error = sign.journalFolder.empty() ? ENOSPC : textPut(fd, signText(sign, true));
  if (noRoom(error)) error = textPut(fd, signText(sign, false));
  return noRoom(error) ? ENOTSUP : error;
}

int signRestored(int fd, const SignSeen& found) {
  if (found.state != SignState::found) return signTakenOff(fd);
  const int error = textPut(fd, found.text);
  // Where no attributes are kept there is nothing to restore, so that counts as done; a lack of
  // room is still returned.
  return error == ENOTSUP ? 0 : error;
}

int signTakenOff(int fd) {
  if (fileSystemWithout.attributesSet) return 0;
  if (::fremovexattr(fd, kSignName) == 0 || errno == ENODATA || unkept(errno)) return 0;
  return errno;
}

}  // namespace kxhost::filesave
