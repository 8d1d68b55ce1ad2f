#include "HomeFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AccessAcl.h"
#include "PrivateGroup.h"
#include "UserName.h"
#include "filesave/FileSaveAnswers.h"
#include "filesave/FileSaveDigits.h"
#include "filesave/FileSaveIdentity.h"
#include "filesave/FileText.h"

namespace kxhost {
namespace {

// The names the write check takes past its own, where something else holds it.
constexpr int kOtherCheckNames = 7;

// Appended, never "-" + ...: at -O3 gcc sees an overflow in an insert at the front.
std::filesystem::path writeCheckName(const std::filesystem::path& folder, const std::string& suffix) {
  std::string name = kWriteCheckName;
  if (!suffix.empty()) name.append("-").append(suffix);
  return folder / name;
}

// A new file made at check and removed: true; false where the name is held by
// anything but a leftover of this user's, which goes first.
bool madeAndRemoved(const std::filesystem::path& check) {
  for (bool leftoverRemoved = false;;) {
    const int fd = ::open(check.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(check.c_str());
      return true;
    }
    if (errno != EEXIST) throw FileWriteError(std::strerror(errno));
    if (leftoverRemoved || !filesave::ownLeftover(check) || (::unlink(check.c_str()) != 0 && errno != ENOENT))
      return false;
    leftoverRemoved = true;
  }
}

// What a home and the host's folders may belong to: its user, or root, who
// may change anything anyway.
bool trustedOwner(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// What a refusal says after the name of a link or a folder of another user's.
constexpr const char* kOthersLink = " is a link made by another user: it is not followed";
std::string othersFolder(uid_t owner) {
  return " is a folder of another user's (" + userName(owner) + "), who could change what it holds";
}

// A folder reached on the way to the home, held open so that the next name is
// looked up in it, whatever is renamed above.
struct Reached {
  filesave::Descriptor folder;
  std::filesystem::path path;
  mode_t mode = 0;
  gid_t group = 0;
};

// Whether anyone but this user may write a folder: a group's write bit counts
// unless the group is the user's private group, asked once for each group.
// With an extended ACL that bit is its mask, which lets the users and groups
// it names write, so it counts whatever the group; so does an ACL the system
// cannot read. Neither is asked where no group may write.
class OtherWriters {
 public:
  bool mayWrite(const Reached& folder) {
    if (folder.mode & S_IWOTH) return true;
    if (!(folder.mode & S_IWGRP)) return false;
    if (extendedAccessAcl(folder.folder.fd()).value_or(true)) return true;
    const auto [known, added] = privateGroups_.try_emplace(folder.group);
    if (added) known->second = isPrivateGroup(::geteuid(), folder.group);
    return !known->second;
  }

 private:
  std::map<gid_t, bool> privateGroups_;
};

// The system's limit on the links one path may take.
constexpr int kMostLinks = 40;

// A folder the start judges, as lstat (or stat, where a link of the user's
// leads to it) found it.
struct Judged {
  std::filesystem::path path;
  struct stat info;
};

// Whether a folder and every folder below it are this user's (or root's) and
// can be written; the refusal naming the first that is not. A folder of
// another user's in a folder shared with others (sticky) is theirs, and not
// visited; links below are not followed. A folder visited already (by its
// device and number) is not judged again.
std::string treeRefusal(Judged top, std::set<std::pair<dev_t, ino_t>>& visited, const ShownPath& shown) {
  std::vector<Judged> stack{std::move(top)};
  while (!stack.empty()) {
    const Judged folder = std::move(stack.back());
    stack.pop_back();
    if (!visited.emplace(folder.info.st_dev, folder.info.st_ino).second) continue;
    if (!trustedOwner(folder.info.st_uid)) return shown(folder.path) + othersFolder(folder.info.st_uid);
    try {
      checkCanWriteIn(folder.path);
    } catch (const FileWriteError& e) {
      return shown(folder.path) + ": " + e.what();
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> listed(::opendir(folder.path.c_str()), ::closedir);
    if (!listed) return shown(folder.path) + ": " + std::strerror(errno);
    for (;;) {
      errno = 0;
      const dirent* entry = ::readdir(listed.get());
      if (!entry) {
        if (errno != 0) return shown(folder.path) + ": " + std::strerror(errno);
        break;
      }
      if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      Judged below{folder.path / name, {}};
      if (::fstatat(::dirfd(listed.get()), entry->d_name, &below.info, AT_SYMLINK_NOFOLLOW) != 0) {
        // Removed since it was listed: nothing there to judge.
        if (errno == ENOENT) continue;
        return shown(below.path) + ": " + std::strerror(errno);
      }
      if (!S_ISDIR(below.info.st_mode)) continue;
      if ((folder.info.st_mode & S_ISVTX) && below.info.st_uid != ::geteuid()) continue;
      stack.push_back(std::move(below));
    }
  }
  return {};
}

}  // namespace

std::filesystem::path hostFolder(const std::filesystem::path& home, int32_t type) {
  switch (type) {
    case kAIApplicationFolderType: return home / "Application";
    case kAIPluginsFolderType: return home / "Plug-ins";
    case kAIPreferencesFolderType: return home / "Preferences";
    case kAIUserSupportFolderType: return home / "User Support";
    default: return {};
  }
}

void keptPrivate(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 077) == 0) return;
  const bool privateKind = S_ISREG(info.st_mode) || (S_ISDIR(info.st_mode) && !(info.st_mode & (S_ISVTX | S_ISGID)));
  // Never through a link put at the name since.
  if (privateKind) static_cast<void>(::fchmodat(AT_FDCWD, path.c_str(), info.st_mode & 07700, AT_SYMLINK_NOFOLLOW));
}

std::string homeRefusal(const std::filesystem::path& home) {
  if (home.empty()) return std::strerror(ENOENT);
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(home, error);
  if (error) return error.message();
  std::deque<std::filesystem::path> names(whole.begin(), whole.end());
  std::vector<Reached> reached;
  OtherWriters others;
  int links = 0;
  while (!names.empty()) {
    const std::filesystem::path name = std::move(names.front());
    names.pop_front();
    if (name == "/") {
      reached.clear();
      filesave::Descriptor top(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
      struct stat info {};
      if (top.fd() < 0 || ::fstat(top.fd(), &info) != 0) return std::strerror(errno);
      reached.push_back({std::move(top), "/", info.st_mode, info.st_gid});
      continue;
    }
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (reached.size() > 1) reached.pop_back();
      continue;
    }
    const Reached& above = reached.back();
    // Another user could swap what the name gives.
    if (others.mayWrite(above) && !(above.mode & S_ISVTX))
      return above.path.string() + " is a folder others may write, without the sticky bit";
    const std::filesystem::path path = above.path / name;
    filesave::Descriptor at(::openat(above.folder.fd(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (at.fd() < 0 && errno == ENOENT) {
      if (::mkdirat(above.folder.fd(), name.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
      at = filesave::Descriptor(::openat(above.folder.fd(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    }
    struct stat info {};
    if (at.fd() < 0 || ::fstat(at.fd(), &info) != 0) return std::strerror(errno);
    if (S_ISLNK(info.st_mode)) {
      if (!trustedOwner(info.st_uid)) return path.string() + kOthersLink;
      if (++links > kMostLinks) return std::strerror(ELOOP);
      char target[PATH_MAX];
      const ssize_t size = ::readlinkat(at.fd(), "", target, sizeof target);
      if (size < 0) return std::strerror(errno);
      if (size_t(size) == sizeof target) return std::strerror(ENAMETOOLONG);
      const std::filesystem::path followed(std::string(target, size_t(size)));
      names.insert(names.begin(), followed.begin(), followed.end());
      continue;
    }
    if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
    if (!trustedOwner(info.st_uid)) return path.string() + othersFolder(info.st_uid);
    reached.push_back({std::move(at), path, info.st_mode, info.st_gid});
  }
  // Sticky or not: others would make their own files among the host's.
  if (others.mayWrite(reached.back())) return reached.back().path.string() + " is a folder others may write";
  return {};
}

std::string writtenFoldersRefusal(const std::filesystem::path& home,
                                  const std::vector<std::filesystem::path>& pluginFolders, const ShownPath& shown) {
  std::vector<std::filesystem::path> named;
  for (const int32_t type : kHostFolderTypes) named.push_back(hostFolder(home, type));
  named.insert(named.end(), pluginFolders.begin(), pluginFolders.end());
  std::set<std::pair<dev_t, ino_t>> visited;
  for (const std::filesystem::path& folder : named) {
    Judged top{folder, {}};
    if (::lstat(folder.c_str(), &top.info) != 0) {
      // Not there yet: the host makes it its user's alone.
      if (errno == ENOENT || errno == ENOTDIR) continue;
      return shown(folder) + ": " + std::strerror(errno);
    }
    if (S_ISLNK(top.info.st_mode)) {
      if (!trustedOwner(top.info.st_uid)) return shown(folder) + kOthersLink;
      // A link that leads nowhere has nothing to judge: what is made through it fails there.
      if (::stat(folder.c_str(), &top.info) != 0) {
        if (errno == ENOENT) continue;
        return shown(folder) + ": " + std::strerror(errno);
      }
    }
    if (!S_ISDIR(top.info.st_mode)) continue;
    if (std::string refusal = treeRefusal(std::move(top), visited, shown); !refusal.empty()) return refusal;
  }
  return {};
}

// Another start's check under the same name may be taken for a leftover and
// removed: each only makes and removes an empty file, so both still end well.
void checkCanWriteIn(const std::filesystem::path& folder) {
  for (int other = 0; other <= kOtherCheckNames; ++other)
    if (madeAndRemoved(writeCheckName(folder, other > 0 ? std::to_string(other) : ""))) return;
  for (int fresh = 0; fresh < filesave::kFreshNames; ++fresh)
    if (madeAndRemoved(writeCheckName(folder, filesave::randomHex(filesave::kFreshBytes)))) return;
  throw FileWriteError(std::strerror(EEXIST));
}

}  // namespace kxhost
