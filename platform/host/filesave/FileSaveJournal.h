// The journal of a save written in place: the earlier bytes of the file,
// copied before the file is touched and followed by a trailer that says the
// copy is whole (its size and a check of its bytes) and whose it is (the
// token of the save's sign, the identity of the file, the name saved, and
// what trusts it, and whether its user was told it is kept). It is made by
// the save alone, exclusively, readable by its user alone, beside the file or
// in the host's home, under a name that comes from the file's device and
// number or, where something else holds that name, a numbered one after it
// (or, where the file takes the sign, which names it, a fresh random one). It
// goes back only as the sign allows or, without it, into a file that does not
// read whole (FileSave.h), and only as a regular file of one link that this
// user made with no access for others; anything else under its name is never
// read into a file and never written. Kept over a file that reads whole, it
// takes a name of the file's name. Used by the save's own files alone.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FileSaveIdentity.h"
#include "FileSaveKinds.h"
#include "FileSaveLock.h"

namespace kxhost::filesave {

// The names a journal may take past its first, each found again by its
// exact name, without a sign to name it.
inline constexpr int kNumberedJournals = 8;

// Where the journal of the file (as stat gives it) lies in folder, by the
// name its device and number give, or the numbered one after it (1 to
// kNumberedJournals).
std::filesystem::path journalIn(const std::filesystem::path& folder, const struct stat& file, int number = 0);

// Where the journal of the file may lie by its own names: beside it, in
// folder, and in the aside folder where there is one, each name the file's
// device and number give followed by the numbered names after it.
std::vector<std::filesystem::path> journalPlaces(const std::filesystem::path& folder, const struct stat& file,
                                                 const std::filesystem::path& aside);

// The names a journal kept over a whole file takes once a save or open of
// the file's name finds it, so that a later save of that name finds it
// whatever number the file has by then (a save that replaces the file gives
// it a new one): one a journal told before holds, one a journal said now
// takes, and one more.
inline constexpr int kNameJournals = 3;

// Where a kept journal of the name whose check is nameCheck lies in folder:
// its name's own place, or the numbered one after it (1 to kNameJournals - 1).
std::filesystem::path journalOfNameIn(const std::filesystem::path& folder, uint64_t nameCheck, int number = 0);

// Where a kept journal of the name may lie: beside the file, in folder, and
// in the aside folder where there is one.
std::vector<std::filesystem::path> namePlaces(const std::filesystem::path& folder, uint64_t nameCheck,
                                              const std::filesystem::path& aside);

// The journal at from renamed to to, where nothing holds that name: 0, or
// the reason (EEXIST where something does).
int journalMoved(const std::filesystem::path& from, const std::filesystem::path& to);

// What a journal was made to be trusted by: the sign on its file, whose
// token it holds, or, on a file that keeps no sign, nothing but itself, so a
// finished save empties it on the disk before it goes. Without its sign, a
// journal of either goes back only into a file that does not read whole.
enum class Trust { bySign, byItself };

// Whose a journal is: the save's token, the file it was taken from, the
// name it was saved under (a check of the absolute name, 0 where unknown),
// what trusts it, and whether its user was told it is kept over a file that
// reads whole (it is said no more, and a later save of the file that
// finishes removes it).
struct JournalTag {
  std::string token;
  FileIdentity file;
  uint64_t nameCheck = 0;
  Trust trust = Trust::bySign;
  bool told = false;
};

// The check of the absolute, lexically normal name a file is saved under.
uint64_t nameCheckOf(const std::filesystem::path& file);

// Whether the tag records file, saved as nameCheck says: its whole identity,
// and the name saved where neither a birth time nor a generation tells a
// later file of the same number apart.
bool recordsFile(const JournalTag& tag, const FileIdentity& file, uint64_t nameCheck);

// The bytes of target from its start copied into journal with the trailer
// that makes the copy whole, flushed as durability asks: 0, or the reason.
int journalWritten(int target, int journal, const JournalTag& tag, Durability durability);

// The journal's trailer made to say what trusts it, flushed as durability
// asks: 0, or the reason.
int journalTrusted(int journal, Trust trust, Durability durability);

// The whole journal's trailer made to say its user was told it is kept, its
// time of writing kept, unflushed (a crash has it told again): 0, or the
// reason (EINVAL for a journal of the first kind, which has no room to say
// it, and is told again).
int journalTold(int journal);

// The earlier bytes of the whole journal the save holds written back over
// target, flushed as durability asks: 0, or the reason (EINVAL for a journal
// that is not whole).
int putBack(int journal, int target, Durability durability);

// What lies under a journal's name.
struct JournalSeen {
  enum class Kind {
    none,
    // Anything this user did not make for itself (another user's, a link, a
    // pipe, a file of two links or open to others): never read or written.
    foreign,
    // This user's own, not whole: a save killed before it cut its file.
    partial,
    whole,
  };
  Kind kind = Kind::none;
  // This user's own: open to be read and emptied.
  Descriptor journal;
  // Whole: whose it says it is, and when the save that made it wrote it.
  JournalTag tag;
  struct timespec written {};
};
JournalSeen journalSeen(const std::filesystem::path& path);

// The journal whose bytes went back or are no longer needed removed, or,
// where it cannot be, emptied so that it is never whole again; neither is
// flushed. 0, or the reason it stays.
int journalDiscarded(Descriptor& journal, const std::filesystem::path& path);

}  // namespace kxhost::filesave
