/*
 * Records a file's length beside it before an append, and uses that record to undo an append that
 * was cut short. The record is written before the first new byte, removed once the append is
 * settled, and acted on by takeBackStoppedAppend when it is still there later. It also names the
 * file's device and inode, so a length is applied only to the file it was taken from.
 */
#include "PresetAppendLength.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "PresetErrors.h"
#include "PresetFileIO.h"

namespace {

std::string recordOf(const std::string& file) { return file + "Ln"; }

// A length of 5120 on device 16, inode 900 gives "5120 16 900" and a line end.
// takeBackStoppedAppend rebuilds this text and compares it whole, so a record in another format is
// treated as stale.
std::string recordText(long long length, const struct stat& file) {
  return std::to_string(length) + " " + std::to_string(file.st_dev) + " " + std::to_string(file.st_ino) + "\n";
}

// The record's text where it is this user's own, private, regular file;
// empty otherwise (a link or anything else at its name is left alone), and
// removable then set.
std::string ownRecord(const std::string& record, bool& removable) {
  removable = false;
  // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a FIFO at this name from
  // blocking the call.
  const int fd = ::open(record.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  char text[96];
  ssize_t length = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1) {
    removable = true;
    length = ::read(fd, text, sizeof text);
  }
  ::close(fd);
  return length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string();
}

}  // namespace

bool keepLengthBeforeAppend(const std::string& file, int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  const std::string record = recordOf(file);
  // O_EXCL fails when a record already exists, so an earlier one is never overwritten.
  const int out = ::open(record.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (out < 0) return false;
  const std::string text = recordText(info.st_size, info);
  const bool whole = ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                     (!presetFilesSynced || ::fsync(out) == 0);
  // A record that may not survive a crash is removed at once, and the caller then appends without
  // one.
  if (::close(out) != 0 || !whole || !syncPresetFolderOf(record)) {
    ::unlink(record.c_str());
    return false;
  }
  return true;
}

void forgetLengthBeforeAppend(const std::string& file) {
  if (::unlink(recordOf(file).c_str()) == 0) syncPresetFolderOf(file);
}

AIErr takeBackStoppedAppend(const std::string& file) {
  bool removable = false;
  const std::string text = ownRecord(recordOf(file), removable);
  if (!removable) return kNoErr;
  const int fd = openLockedPresetFile(file, O_WRONLY);
  // errno must be read directly after the open, before another call can change it.
  if (fd < 0 && errno == EWOULDBLOCK) return kPresetOpenErr;
  struct stat info {};
  long long length = 0;
  // Not whole: the append had not begun.
  const bool cut = fd >= 0 && !text.empty() && text.back() == '\n' && ::fstat(fd, &info) == 0 &&
                   std::sscanf(text.c_str(), "%lld", &length) == 1 && length >= 0 && length < info.st_size &&
                   text == recordText(length, info);
  // With 5120 recorded and 5300 bytes present, the file is cut to 5120; with 5000 present, cut is
  // false and only the record goes. A failed cut returns below with the record still in place, so
  // that a later call can try again.
  const bool taken = !cut || (::ftruncate(fd, length) == 0 && (!presetFilesSynced || ::fsync(fd) == 0));
  if (fd >= 0) ::close(fd);
  if (!taken) return kPresetFileErr;
  forgetLengthBeforeAppend(file);
  return kNoErr;
}
