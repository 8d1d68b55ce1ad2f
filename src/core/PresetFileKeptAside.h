// A user preset file that fails its check at start is replaced by the
// delivered one. The person's presets may still be in its bytes (a banner
// damaged by one byte, the file saved in another encoding), so it is first
// renamed beside itself: its name and ".invalid", or ".invalid-2",
// ".invalid-3" ... where that is taken, so that a file kept earlier is never
// written over. No preset operation opens such a name, and the start says
// where the bytes went.
#pragma once
#include <string>

struct PresetFileMadeWay {
  enum class Outcome {
    free,       // nothing stood at the name, or an empty file: nothing to keep
    keptAside,  // the file now lies at keptAs
    refused,    // a folder, a pipe, a device, or a name that cannot be looked at
    notKept,    // the file could not be renamed, for the system's reason error
  };
  Outcome outcome = Outcome::free;
  std::string keptAs;
  int error = 0;

  // What the start tells the person of file: where its bytes are kept, or
  // that they could not be and the file is left as it was; empty otherwise.
  std::string said(const std::string& file) const;
};

// Makes way for the delivered copy of the user preset file file, which failed
// its check, where its links end. Only a file kept aside or a free name lets
// the copy go in.
PresetFileMadeWay makeWayForDefaultFile(const std::string& file);
