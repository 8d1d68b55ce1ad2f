// The journal of a save written in place: the earlier bytes of the file,
// copied before the file is touched and followed by a mark that says the copy
// is whole (its size and a check of its bytes) and whose it is (the token of
// the save's sign, the identity of the file, the name saved, whether the
// file was marked). It is made by the save alone, exclusively, readable by
// its user alone, beside the file or in the host's home, under a name that
// comes from the file's device and number (or, where something else holds
// that name and the file takes the sign, a fresh one the sign names). It is
// trusted only as the sign or the file allows, and only as a regular file of
// one link that this user made with no access for others; anything else
// under its name is never read into a file and never written.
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

// Whose a journal is: the save's token, the file it was taken from, the
// name it was saved under (a check of the absolute name, 0 where unknown),
// and whether the save marked the file itself as unfinished (its sign, or
// the marker on its mode), so that the file tells whether the journal is
// still needed; a journal of an unmarked save is trusted by the file it
// records alone.
struct JournalTag {
  std::string token;
  FileIdentity file;
  uint64_t nameCheck = 0;
  bool marked = true;
};

// The check of the absolute, lexically normal name a file is saved under.
uint64_t nameCheckOf(const std::filesystem::path& file);

// The bytes of target from its start copied into journal with the mark that
// makes the copy whole, flushed as durability asks: 0, or the reason.
int journalWritten(int target, int journal, const JournalTag& tag, Durability durability);

// A journal that said the save would mark the file made to say it does not:
// flushed as durability asks. 0, or the reason.
int journalUnmarked(int journal, Durability durability);

// The earlier bytes of the whole journal the save holds written back over
// target, flushed as durability asks: 0, or the reason (EINVAL for a journal
// that is not whole).
int putBack(int journal, int target, Durability durability);

// How a journal is taken to be the file's: by the sign's token (and the
// file's number and birth, not its device, which a disk moved elsewhere
// changes), or, without a sign, by the whole identity of the file it
// records, and the name it was saved under where neither a birth time nor a
// generation tells a later file of the same number apart.
enum class Matching { byToken, byFile };

// A journal looked at to be put back.
struct JournalFound {
  Descriptor journal;
  // Empty where it may be put back; else why not, as a person reads it after
  // "the journal '...' ".
  std::string refusal;
  // Whose the journal says it is, where it is whole.
  JournalTag tag;
};

// The journal at path, put back only where this user made it for itself and
// it is whole and its tag matches tag as matching says.
JournalFound journalToPutBack(const std::filesystem::path& path, const JournalTag& tag, Matching matching);

// The journal whose bytes went back or are no longer needed removed, or,
// where it cannot be, emptied so that it is never whole again; neither is
// flushed, since a journal a crash keeps is stale once its file carries no
// mark of an unfinished save. 0, or the reason it stays.
int journalDiscarded(Descriptor& journal, const std::filesystem::path& path);

// A journal of this user's own at path that records file (its whole
// identity, and the name saved where that tells), or is not whole, and
// which that file, carrying no mark of an unfinished save, no longer needs:
// discarded. A whole journal of another file's, and anything else there,
// left alone.
void staleJournalDiscarded(const std::filesystem::path& path, const FileIdentity& file, uint64_t nameCheck);

}  // namespace kxhost::filesave
