#include "FileSaveSpecialFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "FileSaveAnswers.h"
#include "FileSaveDisk.h"
#include "FileSaveLock.h"
#include "FileText.h"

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

// The device or pipe at file opened for access (O_WRONLY or O_RDONLY)
// without waiting for a pipe's other end; a device then made to wait in its
// reads and writes as a plain open's descriptor does, a pipe left to those
// who wait on it within a bound. An invalid one where it cannot be, refusal
// saying why.
Descriptor openedWithoutWaiting(const fs::path& file, int access, const SaveOptions& options, std::string& refusal) {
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
  if (::fstat(opened.fd(), &info) != 0) {
    refusal = std::strerror(errno);
    return Descriptor();
  }
  if (S_ISREG(info.st_mode)) {
    refusal = name + " changed while it was opened" + nothingDone;
    return Descriptor();
  }
  if (S_ISFIFO(info.st_mode)) {
    if (access != O_RDONLY) return opened;
    if (!writtenTo(opened.fd())) {
      refusal = name + " is a pipe that nothing writes to" + nothingDone;
      return Descriptor();
    }
    if (const int error = readyWithin(opened.fd(), POLLIN, options.lockWait)) {
      refusal = error == ETIMEDOUT
                    ? name + " is a pipe whose writer wrote nothing " + waitedFor(options.lockWait) + nothingDone
                    : std::strerror(error);
      return Descriptor();
    }
    return opened;
  }
  if (const int error = madeBlocking(opened.fd())) {
    refusal = std::strerror(error);
    return Descriptor();
  }
  return opened;
}

}  // namespace

SaveAnswer writtenAsItIs(const fs::path& file, const SaveOptions& options,
                         const std::function<SaveAnswer(int fd)>& write) {
  std::string refusal;
  Descriptor out = openedWithoutWaiting(file, O_WRONLY, options, refusal);
  if (out.fd() < 0) return {kIOErr, refusal};
  SaveAnswer answer = write(out.fd());
  const std::string name = quotedName(file);
  const std::string inPart = ": the document is not written whole";
  if (answer.err && answer.reason == failed(ETIMEDOUT).reason)
    answer.reason = name + " is a pipe whose reader stopped reading " + waitedFor(options.lockWait) + inPart;
  else if (answer.err && answer.reason == failed(EPIPE).reason)
    answer.reason = name + " is a pipe whose reader closed it" + inPart;
  if (const int error = out.close(); error && !answer.err) return {kIOErr, std::strerror(error)};
  return answer;
}

int openedAsItIs(const fs::path& file, const SaveOptions& options) {
  std::string refusal;
  Descriptor in = openedWithoutWaiting(file, O_RDONLY, options, refusal);
  if (in.fd() < 0) throw FileReadError(refusal);
  return in.release();
}

}  // namespace kxhost::filesave
