// The kinds a save and its journal and sign share with those who call it:
// how far a save flushes, and what tests take away from the file system.
#pragma once

namespace kxhost {

// Whether a save waits until the new file and its name are on the disk. An
// unflushed save still replaces the file whole, but a crash of the system may
// lose it: it is meant for tests that do not check what reaches the disk.
enum class Durability { flushed, unflushed };

// What tests take away from the file system, to see a save where it keeps no
// locks, no extended attributes (none read, or none set: a file system may
// read none and refuse to set one, or the other way round), no birth times,
// no generations, or where it refuses the setuid, setgid and sticky bits.
struct FileSystemWithout {
  bool locks = false;
  bool attributesRead = false;
  bool attributesSet = false;
  bool birthTimes = false;
  bool generations = false;
  bool specialModeBits = false;
};
extern FileSystemWithout fileSystemWithout;

}  // namespace kxhost
