#include "AccessAcl.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "filesave/FileSaveLock.h"

namespace kxhost {
namespace {

constexpr const char* kAccessAclName = "system.posix_acl_access";

// The kernel's form: a version, then entries of a tag, permissions and an id,
// each little-endian.
constexpr uint32_t kAclVersion = 2;
constexpr size_t kHeaderBytes = 4;
constexpr size_t kEntryBytes = 8;
enum class AclTag : uint32_t {
  userObject = 0x01,
  namedUser = 0x02,
  groupObject = 0x04,
  namedGroup = 0x08,
  mask = 0x10,
  other = 0x20,
};

uint32_t littleEndian(const std::vector<unsigned char>& bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t k = count; k-- > 0;) value = value << 8 | bytes[at + k];
  return value;
}

// The attribute's bytes as read by reader (a getxattr on a name or a
// descriptor), sized to what it holds; the reason where it could not be read.
template <typename Reader>
int readAttribute(Reader reader, std::vector<unsigned char>& bytes) {
  for (int tries = 0; tries < 4; ++tries) {
    const ssize_t size = reader(nullptr, 0);
    if (size < 0) return errno;
    bytes.resize(size_t(size));
    const ssize_t read = reader(bytes.data(), bytes.size());
    if (read >= 0) {
      bytes.resize(size_t(read));
      return 0;
    }
    // Grown between the two reads: asked again.
    if (errno != ERANGE) return errno;
  }
  return ERANGE;
}

// The attribute of what fd gives. An O_PATH descriptor takes no attribute
// call of its own, so it is read through /proc; where /proc is missing,
// through the folder opened for reading.
int accessAclOf(int fd, std::vector<unsigned char>& bytes) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const int error = readAttribute(
      [&](void* into, size_t size) { return ::getxattr(proc.c_str(), kAccessAclName, into, size); }, bytes);
  if (error != ENOENT) return error;
  const filesave::Descriptor opened(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.fd() < 0) return errno;
  return readAttribute([&](void* into, size_t size) { return ::fgetxattr(opened.fd(), kAccessAclName, into, size); },
                       bytes);
}

}  // namespace

std::optional<bool> extendedAccessAcl(int fd) {
  std::vector<unsigned char> bytes;
  if (const int error = accessAclOf(fd, bytes)) {
    if (error == ENODATA || error == EOPNOTSUPP) return false;
    return std::nullopt;
  }
  if (bytes.size() < kHeaderBytes || (bytes.size() - kHeaderBytes) % kEntryBytes != 0 ||
      littleEndian(bytes, 0, 4) != kAclVersion)
    return std::nullopt;
  bool extended = false;
  for (size_t at = kHeaderBytes; at < bytes.size(); at += kEntryBytes) {
    switch (AclTag(littleEndian(bytes, at, 2))) {
      case AclTag::userObject:
      case AclTag::groupObject:
      case AclTag::other: break;
      case AclTag::namedUser:
      case AclTag::namedGroup:
      case AclTag::mask: extended = true; break;
      default: return std::nullopt;
    }
  }
  return extended;
}

}  // namespace kxhost
