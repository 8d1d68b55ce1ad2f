// The length a preset file of the home had before an append, kept beside it
// (its name with "Ln" appended: the length, the file's device and number, a
// line end; private, made by the append alone, never followed through a
// link) from before the first byte is appended until the append is whole on
// the disk or taken back, so that an append stopped part way leaves no block
// in part for good: the next start or write of the file takes it back to that
// length. A record that is not whole (the append had not begun) or that names
// another file (the file was replaced since) goes without a change. Where no
// record can be made (a folder the user may not write), the append goes on as
// one in place alone does.
#pragma once
#include <string>

#include "AITypes.h"

// Keeps the length of file, which fd is open on, its lock held; true once the
// record is on the disk.
[[nodiscard]] bool keepLengthBeforeAppend(const std::string& file, int fd);
// The append that kept it is whole on the disk, or taken back: the record goes.
void forgetLengthBeforeAppend(const std::string& file);
// Where an append of file was stopped, takes the file back to the length
// kept, under the file's lock, then the record goes. '!oPn' where the file is
// locked past the wait, -1 where it cannot be cut (the record is kept). The
// caller holds the home (PresetFolderLock).
[[nodiscard]] AIErr takeBackStoppedAppend(const std::string& file);
