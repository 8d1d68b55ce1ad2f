#include "PrivateGroup.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

namespace kxhost {
namespace {

// Room for one entry of either database; a larger one is read with more, up
// to the most, past which the entry is taken as unreadable.
constexpr size_t kEntryBytes = 16384;
constexpr size_t kMostEntryBytes = size_t(1) << 20;

// More room where the entry did not fit: false past the most.
bool grown(std::vector<char>& buffer) {
  if (buffer.size() >= kMostEntryBytes) return false;
  buffer.resize(buffer.size() * 2);
  return true;
}

// The sources that list every account they hold: the machine's own files
// (compat's extra entries come from NIS, which lists them too) and systemd's.
bool listsEveryAccount(const std::string& source) {
  for (const char* listing : {"files", "compat", "db", "systemd"})
    if (source == listing) return true;
  return false;
}

// Whether an nsswitch.conf line names the sources of accounts or groups,
// compat's extra ones included; the name is taken in any case, as the C
// library takes it.
bool accountsLine(std::string database) {
  for (char& c : database) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* named : {"passwd", "group", "passwd_compat", "group_compat"})
    if (database == named) return true;
  return false;
}

// Whether the lines of nsswitch.conf for accounts and groups name only
// sources that list every account. A missing file or line means the files
// alone.
bool databasesListed() {
  std::string text;
  const int fd = ::open("/etc/nsswitch.conf", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  char chunk[4096];
  ssize_t size = 0;
  while ((size = ::read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, size_t(size));
  ::close(fd);
  if (size < 0) return false;
  std::istringstream conf(text);
  for (std::string line; std::getline(conf, line);) {
    line = line.substr(0, line.find('#'));
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream name(line.substr(0, colon)), words(line.substr(colon + 1));
    std::string database;
    if (!(name >> database) || !accountsLine(database)) continue;
    for (std::string source; words >> source;) {
      // An action ("[NOTFOUND=return]") may hold spaces of its own.
      if (source.starts_with('[')) {
        while (source.find(']') == std::string::npos && words >> source) {
        }
        continue;
      }
      if (!listsEveryAccount(source)) return false;
    }
  }
  return true;
}

// Each entry of a database, as reader (getgrent_r or getpwent_r) gives them
// from where it stands, handed to visit until it answers false. Whether the
// database was read to that point: false where an entry could not be read.
template <typename Entry, typename Reader, typename Visit>
bool readAsFarAsNeeded(Reader reader, Visit visit) {
  std::vector<char> buffer(kEntryBytes);
  for (;;) {
    Entry entry{};
    Entry* read = nullptr;
    const int error = reader(&entry, buffer.data(), buffer.size(), &read);
    // The same entry is read again, with more room.
    if (error == ERANGE && grown(buffer)) continue;
    if (error == ENOENT || (error == 0 && !read)) return true;
    if (error != 0) return false;
    if (!visit(*read)) return true;
  }
}

// Whether every entry of the group database numbered gid is named name and
// lists no one else, and there is at least one: the whole of it is read.
bool onlyEntriesOfTheUser(const std::string& name, gid_t gid) {
  bool found = false, others = false;
  ::setgrent();
  const bool read = readAsFarAsNeeded<group>(::getgrent_r, [&](const group& entry) {
    if (entry.gr_gid != gid) return true;
    found = true;
    if (!entry.gr_name || name != entry.gr_name) others = true;
    for (char** member = entry.gr_mem; member && *member; ++member)
      if (name != *member) others = true;
    return !others;
  });
  ::endgrent();
  return read && found && !others;
}

// Whether another user than user holds gid as primary group, or the database
// cannot be read to the end: the whole of it is read, as no lookup asks it by
// group.
bool sharedAsPrimary(uid_t user, gid_t gid) {
  bool shared = false;
  ::setpwent();
  const bool read = readAsFarAsNeeded<passwd>(::getpwent_r, [&](const passwd& entry) {
    shared = entry.pw_gid == gid && entry.pw_uid != user;
    return !shared;
  });
  ::endpwent();
  return shared || !read;
}

}  // namespace

bool isPrivateGroup(uid_t user, gid_t gid) {
  if (!databasesListed()) return false;
  std::vector<char> buffer(kEntryBytes);
  passwd userEntry{};
  passwd* userFound = nullptr;
  while (::getpwuid_r(user, &userEntry, buffer.data(), buffer.size(), &userFound) == ERANGE && grown(buffer)) {
  }
  if (!userFound || userFound->pw_gid != gid || !userFound->pw_name) return false;
  return onlyEntriesOfTheUser(userFound->pw_name, gid) && !sharedAsPrimary(user, gid);
}

}  // namespace kxhost
