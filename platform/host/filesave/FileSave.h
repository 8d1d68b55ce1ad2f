// What a save promises. A file the host writes over another stays the file
// it was to the user, and is either the earlier file byte for byte or the new
// one whole, whatever stops the save: a failure, a kill, a second save of the
// same file. One save of a file at a time: a save holds the file's lock from
// its first write to its last (an exclusive lock, on a descriptor open for
// writing, the last of the file it closes), and a second save, or an open,
// waits for it (for lockWait; past it the second is refused, saying the file
// is locked by another save or program, and writes nothing).
//
// Where the new file can be that file (a regular file of one link, whose owner
// and group it can be given, in a folder the user may write), the text goes to
// a new file beside it (".NAME.kxhost-new", NAME cut short and marked by a
// check of the whole where the whole would pass the system's bound on a name),
// made by the save alone (exclusively, readable by its user alone until it is
// whole), which gets the earlier file's permissions, owner and group, is
// flushed to the disk and renamed over it, the folder flushed after. A name
// of the save's held by this user's leftover that no running save holds is
// removed and made again; held by anything else (another user's file, a
// folder, a pipe, a link), it is left alone and the save takes a fresh name.
//
// Elsewhere (other hard links, an owner or group it cannot be given, a folder
// the user may not write) the save keeps a journal (FileSaveJournal.h): the
// earlier bytes are copied and reach the disk first, with their name, beside
// the file or in the folder the caller names; then the file takes the sign
// of an unfinished save (FileSaveSign.h: its token, user and file, the
// journal's own name and, where there is room, its folder) and is flushed;
// then the file is written in place and flushed; once it is whole the sign
// comes off and the file is flushed, then the journal goes, unflushed: one
// a crash keeps is stale, its file carrying no sign. Where the file keeps no
// sign (no extended attributes, or no room even for the sign without its
// folder) its owner marks it instead by the sticky bit of its mode. A failure
// puts the earlier bytes back, and the sign the file carried before, as it was.
//
// What a killed save left is found without listing a folder: its new file by
// its exact name, its journal through the file's sign, which every name of the
// file, every home and every user sees, where the sign says, beside the file
// opened and in the caller's folder, so that a folder or home renamed or a
// disk mounted elsewhere does not lose it. The next open or save of the file
// removes the new file, and puts the earlier bytes back only from a journal
// this user made for itself (a regular file of one link, no access for
// others) whose token and file are the sign's, and says so once. A sign it
// cannot settle (another user's save, a journal gone, a sign that does not
// read as one) is said, with whose save it was and where the earlier bytes
// are; the file is read as it is, and a save over it goes on, writes what the
// user has now and clears the sign, so nothing is put back over it, the
// journal staying where the notice said, private to its user. A journal also
// stays, private to its user, where another user's later save replaced the
// file by a new one. A sign copied with the file's bytes to another file is
// no unfinished save of that file. A journal is stale only where it records
// the file at hand and the file carries no sign or marker: this user's is then
// removed and nothing is written from it; one that records another file is
// left alone.
//
// What it does not cover: another program that ignores the lock and writes
// the file in place while the sign is on it (cp over it) is undone by the put
// back. Where the file keeps no sign and cannot take the marker (another
// user's file, or one whose sticky bit is already set), the journal is
// trusted by the identity of the file it records (device, number, birth time
// and generation where the file system keeps them, and the name saved where
// it keeps neither) and is found only beside the name saved and in the home
// that saved it: a later save through a name in another folder, or with
// another home, does not find it or know of it, and the next open by the
// first name puts it back over that save, as it does over a finished save
// whose journal could not be removed or emptied. A regular file that carries
// the sticky bit for reasons of its own is taken as under an unfinished save.
// Where the file system keeps no locks (said once at the save), two saves at
// once are not kept apart. A fresh name's leftovers, and a journal of another
// user's, are left as they are.
//
// A symbolic link is saved through to the file it names and stays a link,
// except one the system's rule on shared folders would not follow for this
// user, whatever the system's setting (FileSaveLinks.h): a link in a sticky
// folder anyone may write, made by neither this user nor the folder's owner,
// at any step of a chain, is not followed, and a file or a pipe there that
// this user could write, made by neither, is neither written nor read: the
// save or open is refused, saying so and whose it is, and changes nothing
// (links among the folders of the path are the system's to follow, under its
// own setting). A file the user may not write is not replaced, and a device
// or a pipe, which no file can replace, is written as it is
// (FileSaveSpecialFiles.h). No pipe holds a save or an open past lockWait: a
// save of one that nothing reads, or an open of one that nothing writes to,
// is refused at once, a reader that stops reading or closes fails the save, a
// writer that writes nothing the open, each saying so, and a pipe put where a
// file was is met as a pipe.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "AIErrors.h"
#include "FileSaveKinds.h"
#include "TextOut.h"

namespace kxhost {

// kFileNotFoundErr when the file's folder is missing or the file is one, else
// kIOErr, with the reason a person reads: the system's ("No space left on
// device", "File too large", "Permission denied"), or the bound passed; where
// the file was written in place, what became of the earlier bytes after it.
struct [[nodiscard]] SaveAnswer {
  SaveAnswer(AIErr err = kNoErr, std::string reason = {}) : err(err), reason(std::move(reason)) {}

  AIErr err;
  std::string reason;
  // A save that is done, the new file in place, whose last step failed (its
  // folder could not be flushed): what the user is told, the save not failed.
  std::string warning;
  // A save of the file that did not finish, whose earlier document this save
  // found and put back first: what the user is told of it.
  std::string putBack;
  // Where only the code matters, the answer is its code.
  operator AIErr() const { return err; }
};

struct SaveOptions {
  // At most maxBytes of text: past them the save is refused with tooLarge and
  // the size reached and the bound.
  uint64_t maxBytes = std::numeric_limits<uint64_t>::max();
  std::string_view tooLarge = {};
  // Where the journal of a file whose folder the user cannot write is kept
  // while the file is written in place, and looked for when it is opened or
  // saved; without it such a file is not saved.
  std::filesystem::path asideFolder = {};
  Durability durability = Durability::flushed;
  // How long a save or an open waits for a save of the same file to end, and
  // for a pipe's other end to read or write.
  std::chrono::milliseconds lockWait = std::chrono::seconds(60);
};

// The file written as write makes its text.
SaveAnswer saveFile(const std::filesystem::path& file, const std::function<void(TextOut&)>& write,
                    const SaveOptions& options = {});

// A saved file opened to be read, after any save of it in progress: what a
// killed save left put right first (its earlier document put back, what the
// user is told of it in putBack). The descriptor, whose caller closes it,
// holds the file's lock, so no save writes the file while it is read.
struct SavedFileOpened {
  int fd = -1;
  std::string putBack;
  // A save of the file did not finish and this user could not put its
  // earlier bytes back (putBack says where they are): what is read may be
  // what that save left. A save over the file goes on and writes what the
  // user has then, clearing the sign; the earlier bytes stay where putBack
  // said.
  bool unsettled = false;
  // Unsettled, and its journal is found nowhere it is looked for: nothing is
  // left to put back, and a save of the file goes on over what is read.
  bool journalNotFound = false;
};
// Throws FileReadError with the reason a person reads.
SavedFileOpened openSavedFile(const std::filesystem::path& file, const SaveOptions& options);

// The steps of a save, each reached once the step is done, for tests that stop
// a save at each one; nothing is done at them unless a test sets the hook.
enum class SaveStep {
  // Made, before the save holds its lock.
  newFileOpened,
  newFileMade,
  newFileWritten,
  renamed,
  journalMade,
  journalWritten,
  fileEmptied,
  fileWritten,
  journalRemoved,
};
extern void (*saveStepReached)(SaveStep);

}  // namespace kxhost
