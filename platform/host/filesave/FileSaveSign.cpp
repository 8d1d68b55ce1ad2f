#include "FileSaveSign.h"

#include <sys/xattr.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "FileSaveKinds.h"

namespace kxhost::filesave {
namespace {

constexpr const char* kSignName = "user.kxhost.unfinished-save";
// The token, a blank, the user, a blank, the journal: a journal's path is at
// most the system's bound on one.
constexpr size_t kSignBytes = 2 * kTokenBytes + 1 + 20 + 1 + 4096;

bool unkept(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

// The sign's text, read back; one that does not read as a sign holds no journal.
Sign signRead(std::string_view text) {
  Sign sign;
  const size_t userAt = 2 * kTokenBytes + 1;
  if (text.size() <= userAt || text[userAt - 1] != ' ') return sign;
  const size_t journalAt = text.find(' ', userAt);
  if (journalAt == std::string_view::npos) return sign;
  uid_t user = 0;
  const auto [end, error] = std::from_chars(text.data() + userAt, text.data() + journalAt, user);
  if (error != std::errc() || end != text.data() + journalAt || journalAt + 1 == text.size()) return sign;
  sign.token = std::string(text.substr(0, 2 * kTokenBytes));
  sign.user = user;
  sign.journal = std::string(text.substr(journalAt + 1));
  return sign;
}

}  // namespace

SignSeen signOf(int fd) {
  if (fileSystemWithout.attributes) return {SignState::unkept, {}};
  std::string text(kSignBytes, '\0');
  const ssize_t got = ::fgetxattr(fd, kSignName, text.data(), text.size());
  if (got < 0) {
    if (errno == ENODATA) return {SignState::none, {}};
    return {unkept(errno) ? SignState::unkept : SignState::unknown, {}};
  }
  text.resize(size_t(got));
  return {SignState::found, signRead(text)};
}

int signPut(int fd, const Sign& sign) {
  if (fileSystemWithout.attributes) return ENOTSUP;
  const std::string text = sign.token + ' ' + std::to_string(sign.user) + ' ' + sign.journal.string();
  if (::fsetxattr(fd, kSignName, text.data(), text.size(), 0) == 0) return 0;
  return unkept(errno) ? ENOTSUP : errno;
}

int signTakenOff(int fd) {
  if (fileSystemWithout.attributes) return 0;
  if (::fremovexattr(fd, kSignName) == 0 || errno == ENODATA || unkept(errno)) return 0;
  return errno;
}

}  // namespace kxhost::filesave
