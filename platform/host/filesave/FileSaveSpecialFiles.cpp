#include "FileSaveSpecialFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "FileErrors.h"
#include "FileSaveAnswers.h"
#include "FileSaveLinks.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// Whether anything holds the pipe open to write to it: a peek that takes
// nothing from the pipe finds its bytes, or would wait for a writer's. Where
// it cannot peek, a read of a pipe nothing writes to still ends at once.
bool writtenTo(int pipe) {
  int scratch[2];
  if (::pipe2(scratch, O_CLOEXEC) != 0) return true;
  const ssize_t peeked = ::tee(pipe, scratch[1], 1, SPLICE_F_NONBLOCK);
  ::close(scratch[0]);
  ::close(scratch[1]);
  return peeked != 0;
}

// 'file', as a refusal names it; appended, not "'" + ...: at -O3 gcc sees an
// overflow in the insert at the front.
std::string quotedName(const fs::path& file) { return std::string("'").append(file.string()).append("'"); }

// What stands at file opened for access (O_WRONLY or O_RDONLY) without
// waiting for a pipe's other end, and judged as a file is: a pipe left to
// those who wait on it within the bound. An invalid one where it cannot be,
// refusal saying why.
Descriptor openedWithoutWaiting(const fs::path& file, int access, const Bound& bound, std::string& refusal) {
  const std::string name = quotedName(file);
  const std::string nothingDone = access == O_RDONLY ? ": nothing is read" : ": nothing is written";
  // No O_TRUNC: a file put at the name meanwhile is left as it is.
  Descriptor opened(::open(file.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (opened.fd() < 0) {
    const int error = errno;
    refusal = error == ENXIO && ::lstat(file.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)
                  ? name + " is a pipe that nothing reads" + nothingDone
                  : std::strerror(error);
    return opened;
  }
  if (const int error = ::fstat(opened.fd(), &info) != 0 ? errno : trustedOpened(opened.fd(), file, refusal)) {
    if (refusal.empty()) refusal = std::strerror(error);
    return Descriptor();
  }
  if (!S_ISFIFO(info.st_mode) || access != O_RDONLY) return opened;
  if (!writtenTo(opened.fd())) {
    refusal = name + " is a pipe that nothing writes to" + nothingDone;
    return Descriptor();
  }
  if (const int error = readyBy(opened.fd(), POLLIN, bound.end)) {
    refusal = error == ETIMEDOUT
                  ? name + " is a pipe whose writer wrote nothing for " + lasting(bound.length) + nothingDone
                  : std::strerror(error);
    return Descriptor();
  }
  return opened;
}

// A device or a pipe at file opened for access, as openedWithoutWaiting
// opens it; a file there is one put at the name since it was looked at.
Descriptor openedAsItIsFor(const fs::path& file, int access, const Bound& bound, std::string& refusal) {
  Descriptor opened = openedWithoutWaiting(file, access, bound, refusal);
  struct stat info {};
  if (opened.fd() >= 0 && ::fstat(opened.fd(), &info) == 0 && S_ISREG(info.st_mode)) {
    refusal = quotedName(file) + " changed while it was opened" +
              (access == O_RDONLY ? ": nothing is read" : ": nothing is written");
    return Descriptor();
  }
  return opened;
}

}  // namespace

SaveAnswer writtenAsItIs(const fs::path& file, const Bound& bound, const std::function<SaveAnswer(int fd)>& write) {
  std::string refusal;
  Descriptor out = openedAsItIsFor(file, O_WRONLY, bound, refusal);
  if (out.fd() < 0) return {kIOErr, refusal};
  SaveAnswer answer = write(out.fd());
  const std::string name = quotedName(file);
  const std::string inPart = ": the document is not written whole";
  struct stat info {};
  const bool pipe = ::fstat(out.fd(), &info) == 0 && S_ISFIFO(info.st_mode);
  if (answer.err && answer.reason == failed(ETIMEDOUT).reason)
    answer.reason = name + (pipe ? " is a pipe whose reader did not read" : " is a device that did not take") +
                    " the whole document within " + lasting(bound.length) + inPart;
  else if (answer.err && answer.reason == failed(EPIPE).reason)
    answer.reason = name + " is a pipe whose reader closed it" + inPart;
  if (const int error = out.close(); error && !answer.err) return {kIOErr, std::strerror(error)};
  return answer;
}

int openedAsItIs(const fs::path& file, const Bound& bound) {
  std::string refusal;
  Descriptor in = openedAsItIsFor(file, O_RDONLY, bound, refusal);
  if (in.fd() < 0) throw FileReadError(refusal);
  return in.release();
}

int openedToRead(const fs::path& named, const Bound& bound) {
  fs::path file = named;
  std::string refusal;
  if (const int error = throughLinks(file, refusal))
    throw FileReadError(refusal.empty() ? std::strerror(error) : refusal);
  Descriptor in = openedWithoutWaiting(file, O_RDONLY, bound, refusal);
  if (in.fd() < 0) throw FileReadError(refusal);
  return in.release();
}

}  // namespace kxhost::filesave
