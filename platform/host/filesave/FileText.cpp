/*
 * Reads files through descriptors, in chunks or whole, and searches an open one for given bytes.
 * readFileText by path takes one bound, opens the file within it and hands the descriptor to a
 * FileChunks, whose reads spend what is left of the same bound. The other readFileText gathers
 * those chunks up to a size limit. fileHolds stands apart: it uses pread and leaves the offset
 * alone.
 */
#include "FileText.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "FileSaveAnswers.h"
#include "FileSaveLock.h"
#include "FileSaveSpecialFiles.h"

namespace kxhost {
namespace {

[[noreturn]] void refuse(int error) { throw FileReadError(std::strerror(error)); }

// All it can of size bytes at offset: the bytes read, -1 where it cannot.
ssize_t readAt(int fd, char* into, size_t size, off_t offset) {
  // pread may return less than asked, so it is repeated until size is reached or the file ends; a
  // count below size means the end was met.
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, into + done, size - done, offset + off_t(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += size_t(got);
  }
  return ssize_t(done);
}

}  // namespace

FileChunks::FileChunks(int fd) : FileChunks(fd, filesave::boundFrom(SaveOptions{}.lockWait)) {}

FileChunks::FileChunks(int fd, const filesave::Bound& bound) : fd_(fd), bound_(bound) {
  // A negative descriptor is taken as the caller's open having just failed, so errno must still
  // hold that reason.
  if (fd_ < 0) refuse(errno);
  struct stat info {};
  const int error = ::fstat(fd_, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  // The destructor does not run when the constructor throws, so the descriptor is closed by hand;
  // error was saved before close could change errno.
  if (error) {
    ::close(fd_);
    refuse(error);
  }
  size_ = S_ISREG(info.st_mode) ? uint64_t(info.st_size) : 0;
  bounded_ = !S_ISREG(info.st_mode);
  pipe_ = S_ISFIFO(info.st_mode);
}

FileChunks::~FileChunks() { ::close(fd_); }

size_t FileChunks::read(char* into, size_t most) {
  const auto pastTheBound = [this] {
    return FileReadError(
        std::string(pipe_ ? "the pipe's writer did not write the whole file" : "the device did not end") + " within " +
        filesave::lasting(bound_.length) + ": nothing is read");
  };
  // A device that never ends, or a writer that never stops, meets the bound
  // as one that writes nothing does.
  if (bounded_ && std::chrono::steady_clock::now() >= bound_.end) throw pastTheBound();
  // Only a descriptor that never waits gives EAGAIN; readyBy then waits for bytes until the bound
  // ends, and 0 from it leads to another read.
  for (;;) {
    const ssize_t got = ::read(fd_, into, most);
    if (got >= 0) return size_t(got);
    const int error = errno == EAGAIN ? filesave::readyBy(fd_, POLLIN, bound_.end) : errno;
    if (error == ETIMEDOUT) throw pastTheBound();
    if (error && error != EINTR) refuse(error);
  }
}

std::string readFileText(const std::filesystem::path& file, uint64_t maxBytes, const std::string& tooLarge,
                         std::chrono::milliseconds wait) {
  const filesave::Bound bound = filesave::boundFrom(wait);
  FileChunks in(filesave::openedToRead(file, bound), bound);
  return readFileText(in, maxBytes, tooLarge);
}

std::string readFileText(FileChunks& in, uint64_t maxBytes, const std::string& tooLarge) {
  std::string text;
  char chunk[65536];
  while (const size_t got = in.read(chunk, sizeof chunk)) {
    // Checked before the append, so text never grows past maxBytes. With a bound of 100000, chunks
    // of 65536 and 34464 bytes just fit, and one byte more is refused.
    if (text.size() + uint64_t(got) > maxBytes) throw FileReadError(tooLarge);
    text.append(chunk, got);
  }
  return text;
}

std::optional<bool> fileHolds(int fd, std::string_view bytes, bool atEnd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const uint64_t size = uint64_t(info.st_size);
  if (bytes.size() > size) return false;
  // Twice the length of bytes leaves room for a new read beside the kept tail, which is at most
  // one byte shorter than bytes.
  std::string held(std::max<size_t>(size_t(1) << 16, 2 * bytes.size()), '\0');
  if (atEnd) {
    const ssize_t got = readAt(fd, held.data(), bytes.size(), off_t(size - bytes.size()));
    if (got < 0) return std::nullopt;
    return std::string_view(held.data(), size_t(got)) == bytes;
  }
  // What may begin the bytes is kept before the next chunk.
  size_t kept = 0;
  for (uint64_t at = 0; at < size;) {
    const ssize_t got = readAt(fd, held.data() + kept, held.size() - kept, off_t(at));
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    const std::string_view seen(held.data(), kept + size_t(got));
    if (seen.find(bytes) != std::string_view::npos) return true;
    at += uint64_t(got);
    // One byte less than the length sought is enough to join a match split between chunks: for
    // "abcd", a chunk ending in "abc" keeps those three and finds the match once "d" arrives.
    // Empty bytes match above, so the subtraction does not wrap.
    kept = std::min(seen.size(), bytes.size() - 1);
    std::memmove(held.data(), seen.data() + seen.size() - kept, kept);
  }
  return false;
}

}  // namespace kxhost
