// How the preset store touches its files. Every byte it writes to a preset
// file goes through presetFileWrite, so that tests can make a write fail part
// way; how it waits for another writer of one (its locks).
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

using PresetFileWriteFunction = size_t (*)(const void* bytes, size_t size, std::FILE* file);
extern PresetFileWriteFunction presetFileWrite;

struct PresetFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
// A file the store only reads, closed when it goes out of scope.
using PresetFileReader = std::unique_ptr<std::FILE, PresetFileCloser>;

// Opens file for access (O_RDONLY, or O_WRONLY with O_APPEND) through the
// links at its name, as the system's rule on shared folders would trust each
// for this user, whatever the system's setting: in a sticky folder anyone may
// write, a link made by neither this user nor the folder's owner is not
// followed, and such a file or pipe is neither written nor read (read where
// this user could not write it: it is left to its permissions; where the
// system cannot say, it counts as writable, see system/WriteAccess.h). Each
// is judged on what was opened. A refusal answers -1 with EACCES and refusal
// the words a person reads; an open the system refuses answers -1 with its
// errno, refusal saying its reason. The descriptor never waits (O_NONBLOCK).
int openPresetFile(const std::string& file, int access, std::string* refusal = nullptr);

// Opens file for reading without ever waiting on it: a pipe with no writer at
// the name would hold a plain open for ever, and the start with it. Only a
// regular file is opened, as openPresetFile allows; where something else
// stands at the name (a folder, a pipe, a device), notAFile is set and
// nothing is opened.
PresetFileReader openPresetFileForReading(const std::string& file, bool* notAFile = nullptr);

// As openPresetFileForReading, the file's lock held as openLockedPresetFile
// holds it, until the reader is closed: a rewrite reads the file it replaces
// under it.
PresetFileReader openLockedPresetFileForReading(const std::string& file, std::string* refusal = nullptr);

// Writes all size bytes; false on a short write.
bool writePresetBytes(std::FILE* file, const void* bytes, size_t size);

// Whether the syncs below wait for the disk. Exported: the stand-in host sets
// it to its durability before the start-up (its Host.h), so that a session
// whose saves wait for no flush rewrites no preset file with one either.
extern "C" __attribute__((visibility("default"))) bool presetFilesSynced;

// The file that file names in the end: where it is a symbolic link, or a chain
// of them as long as the system follows, the file the last one names, which
// may be missing. Nothing where a link cannot be read or the chain is longer.
std::optional<std::string> presetFileThroughLinks(const std::string& file);

// Makes file, which must not exist, for writing, read back too. With earlier,
// the file earlier is open on lends it its permission bits, and its owner and
// group where they can be given: the rewritten file stays the file it was to
// the user. Null when it cannot be made.
std::FILE* createPresetFileLike(const std::string& file, std::FILE* earlier);

// How long, in milliseconds, a write of a preset file waits for a lock
// another holds on it or on the home's presets. Exported: the stand-in host
// sets it to its own lock wait before the start-up (its Host.h), so that the
// plug-in's files wait as long as the host's saves do; a minute otherwise.
extern "C" __attribute__((visibility("default"))) int presetFileLockWait;

// Opens file as openPresetFile does and holds its lock (an exclusive flock)
// until the descriptor is closed, so that appends and rewrites of one file go
// one after the other, from any session and any home. Once held, the name
// must still give the file locked (the rename of a rewrite may have replaced
// it meanwhile), else it goes round. The wait is bounded by
// presetFileLockWait: past it -1 with EWOULDBLOCK, refusal saying the file is
// in use and by whom. A file system that keeps no locks holds nothing: the
// writing then goes on as it would alone.
int openLockedPresetFile(const std::string& file, int access, std::string* refusal = nullptr);

// Holds the home's preset files for one writer at a time, the sessions of one
// home alike, until it goes out of scope; a writer that dies lets go with its
// process. The lock is a file of the home's own beside the folder of file as
// named (the folder's name with ".lock" appended), made private and opened
// without following a link at its name, so no other user can hold it, through
// whatever link the folder is reached. The wait is bounded by
// presetFileLockWait: past it busy() is true and the caller writes nothing. A
// lock file that cannot be made or held (a folder not writable, a file system
// without locks) is not held: the writing then goes on as it would alone.
// Never taken for a folder the user chose.
class PresetFolderLock {
 public:
  explicit PresetFolderLock(const std::string& file);
  ~PresetFolderLock();
  PresetFolderLock(const PresetFolderLock&) = delete;
  PresetFolderLock& operator=(const PresetFolderLock&) = delete;
  // Another session of the home held it for the whole wait.
  bool busy() const { return busy_; }

 private:
  int lock_ = -1;
  bool busy_ = false;
};

// What was written to file is on the disk once this answers true.
bool syncPresetFile(std::FILE* file);
// The entries of the folder holding file (a removal, a rename) are on the disk.
bool syncPresetFolderOf(const std::string& file);

// Buffers what the store writes to one file and hands it on through
// presetFileWrite; after a short write it writes nothing more.
class PresetFileWriter {
 public:
  explicit PresetFileWriter(std::FILE* file) : file_(file) {}
  void put(char c) {
    if (used_ == sizeof buffer_) flush();
    buffer_[used_++] = c;
  }
  void put(const char* bytes, size_t size) {
    for (size_t k = 0; k < size; ++k) put(bytes[k]);
  }
  // Writes what is buffered; false when any write fell short.
  bool flush();

 private:
  std::FILE* file_;
  char buffer_[4096];
  size_t used_ = 0;
  bool ok_ = true;
};

