// The journal of a save written in place: the earlier bytes of the file,
// copied before the file is touched and followed by a mark that says the copy
// is whole (its size and a check of its bytes) and whose it is (the token of
// the save's sign, the identity of the file). It is made by the save alone,
// exclusively, readable by its user alone, beside the file or in the host's
// home, under a name that comes from the file's device and number (or, where
// something else holds that name and the file takes the sign, a fresh one
// the sign names). It is trusted only as the sign allows, and only as a
// regular file of one link that this user made with no access for others;
// anything else under its name is never read into a file and never written.
// Used by FileSave.cpp alone.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FileSaveKinds.h"
#include "FileSaveParts.h"

namespace kxhost::filesave {

// Where the journal of the file (as stat gives it) lies in folder, by the
// name its device and number give.
std::filesystem::path journalIn(const std::filesystem::path& folder, const struct stat& file);

// Where the journal of the file may lie by its own name: beside it, in
// folder, and in the aside folder where there is one.
std::vector<std::filesystem::path> journalPlaces(const std::filesystem::path& folder, const struct stat& file,
                                                 const std::filesystem::path& aside);

// Whose a journal is: the save's token (empty where the file system keeps no
// sign) and the file it was taken from.
struct JournalTag {
  std::string token;
  FileIdentity file;
};

// The bytes of target from its start copied into journal with the mark that
// makes the copy whole, flushed as durability asks: 0, or the reason.
int journalWritten(int target, int journal, const JournalTag& tag, Durability durability);

// The earlier bytes of the whole journal the save holds written back over
// target, flushed as durability asks: 0, or the reason (EINVAL for a journal
// that is not whole).
int putBack(int journal, int target, Durability durability);

// A journal looked at to be put back.
struct JournalFound {
  Descriptor journal;
  // Empty where it may be put back; else why not, as a person reads it after
  // "the journal '...' ".
  std::string refusal;
};

// The journal at path, put back only where this user made it for itself and
// it is whole and its tag is tag: the file's identity, and the token where
// the tag has one.
JournalFound journalToPutBack(const std::filesystem::path& path, const JournalTag& tag);

// The journal whose bytes went back or are no longer needed, emptied and
// flushed so that it is never whole again, then removed: 0, or the reason it
// stays (empty).
int journalDiscarded(Descriptor& journal, const std::filesystem::path& path, Durability durability);

// A journal of this user's own at path whose file no longer needs it,
// discarded; anything else there left alone.
void staleJournalDiscarded(const std::filesystem::path& path, Durability durability);

}  // namespace kxhost::filesave
