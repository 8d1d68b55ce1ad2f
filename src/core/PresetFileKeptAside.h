// A user preset file that fails its check is replaced: by the delivered one
// at start, by a new one of the feature's defaults when a feature finds it so
// later. The person's presets may still be in its bytes (a banner damaged by
// one byte, the file saved in another encoding), so it is first given a second
// name beside itself: its name and ".invalid", or ".invalid-2", ".invalid-3" ...
// where that is taken, so that a file kept earlier is never written over.
// Where the file system gives no second name, a copy is made whole on the
// disk under a name of its own (the file's name and ".invalidNw") and only then
// renamed to its kept-aside name, so that name never holds a copy in part; a
// copy a stop left under its own name goes at the next start. No preset
// operation opens such a name, and the person is told where the bytes went
// before the replacing file takes the name: the file keeps it until then, and
// is found kept aside already by a start that comes after one stopped between.
#pragma once
#include <string>

struct PresetFileMadeWay {
  enum class Outcome {
    free,       // nothing stood at the name, or an empty file: nothing to keep
    keptAside,  // the file lies at keptAs too
    refused,    // a folder, a pipe, a device, or a name that cannot be looked at
    notKept,    // the file could not be renamed, for the system's reason error
  };
  Outcome outcome = Outcome::free;
  std::string keptAs;
  int error = 0;

  // Whether the replacing file may take the name: nothing is lost by it.
  bool nameIsFree() const { return outcome == Outcome::free || outcome == Outcome::keptAside; }
  // What the person is told of file: where its bytes are kept, or that they
  // could not be and the file is left as it was; empty otherwise.
  std::string said(const std::string& file) const;
};

// Makes way for the file replacing the user preset file file, which failed its
// check, where its links end. The caller holds the file's folder (PresetFolderLock).
PresetFileMadeWay makeWayForReplacing(const std::string& file);

// Removes the copy a keeping aside of file that was stopped left under its own
// name, where its links end: found by that exact name, and only a regular
// file of this user of one link (anything else there is left alone). The
// caller holds the file's folder.
void removeLeftKeptAsideCopy(const std::string& file);
