// What a killed save left, put right by the next open or save of the file
// under its exclusive lock (FileSave.h): the new file removed, and every
// journal found judged by one rule, from what the file carries, whether it
// reads whole and what the journal records: put back, kept (and said once,
// under a name of the file's name), or discarded; and what the user is told
// of it. Used by FileSave.cpp alone.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "FileSaveKinds.h"
#include "FileSaveLock.h"

namespace kxhost::filesave {

// A whole journal of this user's kept over a file that reads whole without
// it.
struct KeptJournal {
  std::filesystem::path path;
  Descriptor journal;
};

struct Settling {
  // Kept journals said in answer.putBack are in answer.said, to be marked
  // told once it is shown.
  SaveAnswer answer;
  // A sign of an unfinished save found whose journal this user cannot put
  // back: the file may hold what that save left.
  bool unsettled = false;
  // Unsettled, and its journal found nowhere it is looked for.
  bool journalNotFound = false;
  // Kept journals told before, which a save that finishes removes.
  std::vector<KeptJournal> toldBefore;
};

// After a save of the file that finished, the kept journals told before
// removed.
void toldJournalsRemoved(Settling& settling, bool saveFinished);

// The kept journals a notice said marked told (FileSave.h: noticeShown).
void journalsMarkedTold(const std::vector<JournalSaid>& said);

// Under the file's exclusive lock on target, what a save of it that did not
// finish left put right; named is the name the caller gave, file the one its
// links lead to.
Settling settled(int target, const std::filesystem::path& named, const std::filesystem::path& file,
                 const SaveOptions& options, Locking& locking);

// What a user who may not write the file finds of a save of it that did not
// finish.
struct ReaderSettling {
  // 0, or the reason the file cannot be looked at.
  int error = 0;
  // What the user is told: where the earlier bytes are.
  std::string notice;
  bool unsettled = false;
  // A whole journal of this user's is there to put back, which this user
  // cannot: the open is refused with the notice.
  bool refused = false;
  bool journalNotFound = false;
  // The kept journals the notice says.
  std::vector<JournalSaid> said = {};
};
// unwritable: the reason the file cannot be opened for writing.
ReaderSettling readerSettled(int fd, const std::filesystem::path& named, const std::filesystem::path& file,
                             const SaveOptions& options, int unwritable);

}  // namespace kxhost::filesave
