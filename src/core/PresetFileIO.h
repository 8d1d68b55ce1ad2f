// How the preset store touches its files. Every byte it writes goes through
// presetFileWrite, so that tests can make a write fail part way.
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
// is judged on what was opened. A refusal answers -1 with EACCES and refusal the
// words a person reads; the descriptor never waits (O_NONBLOCK).
int openPresetFile(const std::string& file, int access, std::string* refusal = nullptr);

// Opens file for reading without ever waiting on it: a pipe with no writer at
// the name would hold a plain open for ever, and the start with it. Only a
// regular file is opened, as openPresetFile allows; where something else
// stands at the name (a folder, a pipe, a device), notAFile is set and
// nothing is opened.
PresetFileReader openPresetFileForReading(const std::string& file, bool* notAFile = nullptr);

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

// Holds the folder of a preset file of the home, as named (where a link
// stands, the link's folder, not the one where it ends), for one writer of its
// preset files at a time, the sessions of one home alike, until it goes out of
// scope; a writer that dies lets go with its process. Waits while another
// holds it: the home is its user's alone, so only the user's own sessions do.
// A folder that cannot be opened or held (a file system without locks) is not
// held: the writing then goes on as it would alone. Never taken on a folder
// the user chose.
class PresetFolderLock {
 public:
  explicit PresetFolderLock(const std::string& file);
  ~PresetFolderLock();
  PresetFolderLock(const PresetFolderLock&) = delete;
  PresetFolderLock& operator=(const PresetFolderLock&) = delete;

 private:
  int folder_ = -1;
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

