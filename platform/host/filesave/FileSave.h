// What a save promises. A file the host writes over another stays the file
// it was to the user, and is either the earlier file byte for byte or the new
// one whole, whatever stops the save: a failure, a kill, a second save of the
// same file. One save of a file at a time: a save holds the file's lock from
// its first write to its last (an exclusive lock, on a descriptor open for
// writing, the last of the file it closes), and a second save, or an open,
// waits for it (for lockWait; past it the second is refused, saying the file
// is locked by another save or program, and writes nothing). A save keeps the
// file's mode as it found it, as far as the system lets (a file system that
// refuses the setuid, setgid or sticky bit keeps the permissions): the mode is
// the user's, and no save reads or writes a bit of it as its own state.
//
// Where the new file can be that file (a regular file of one link, whose owner
// and group it can be given, in a folder the user may write), the text goes to
// a new file beside it (".NAME.kxhost-new", NAME cut short and marked by a
// check of the whole where the whole would pass the system's bound on a name),
// made by the save alone (exclusively, readable by its user alone until it is
// whole), which gets the earlier file's mode, owner and group, is flushed to
// the disk and renamed over it, the folder flushed after. A name of the save's
// held by this user's leftover that no running save holds is removed and made
// again; held by anything else (another user's file, a folder, a pipe, a
// link), it is left alone and the save takes a fresh name.
//
// Elsewhere (other hard links, an owner or group it cannot be given, a folder
// the user may not write) the file is written in place, its earlier bytes
// kept first in a journal (FileSaveJournal.h) beside the file or in the
// caller's folder, made private (0700) where the save makes it. The save cuts
// the file before it writes, so a killed save leaves the earlier file whole,
// the file cut short, or the new file whole: only the cut file needs its
// earlier bytes. Whether a file reads whole is its kind's own rule, which the
// caller gives (SaveOptions::readsWhole); a caller that gives none has every
// file read whole, so that nothing without a sign ever goes back over it (its
// journal is kept and said). The save's states, and what the next open or
// save of the file does in each, under the file's exclusive lock:
//  1. journal made, not yet whole: it goes; the file is as it was.
//  2. journal written, whole, flushed with its name: the file is the earlier
//     one whole, and the journal is kept (rule below).
//  3. sign on the file (FileSaveSign.h: its token, user and file, the
//     journal's own name and, where there is room, its folder), flushed;
//  4. file cut; 5. file written: the journal the sign's token names goes back
//     wherever it is found (where the sign says, beside the file, in the
//     home), the sign comes off, the journal goes, and the user is told once.
//  6. sign off, flushed: the file is the new one whole; the journal goes,
//     unflushed (one a crash leaves is kept, by the rule below).
//  7. journal gone.
// Where the file keeps no sign (no extended attributes, or no room even for
// the sign without its folder), there are no steps 3 and 6, and a finished
// save empties its journal on the disk before it goes (one flush more); a
// journal that cannot be emptied fails the save, which puts the earlier bytes
// back. A journal takes the name the file's device and number give, or a
// numbered one after it where that is held, beside the file or in the home,
// and is found by those exact names without a sign; it binds to the file's
// device and number, its birth time and generation where the file system
// keeps them, and the name saved where it keeps neither. A sign names a
// journal at a fresh name where those are held, beside the file or in the
// home; where every name is held the save is refused, saying where, how many
// and whose.
//
// The next open or save judges every journal it finds by one rule
// (FileSaveSettling.cpp): only this user's own (a regular file of one link
// that this user made with no access for others) is ever read, written or
// removed. Under a sign of the file, the sign decides: only the sign's own
// journal goes back, and nothing goes; another whole journal of the file
// stays, and is said, until the file is whole without a sign: so a user
// whose save was killed before another user's killed save hears where their
// own journal lies. A sign it cannot settle (another user's save, a journal
// gone, a sign that does not read as one) is said, with whose save it was and
// where the earlier bytes are; the file is read as it is, and a save over it
// goes on, writes what the user has now and clears the sign, so nothing is
// put back over it. A sign copied with the file's bytes to another file is no
// unfinished save of that file. Without a sign of its own (the file keeps
// none, or the sign came and went since, whoever's it was), a whole journal
// that records the file goes back only into a file that does not read whole,
// the one its save wrote last first, and those left are judged again
// against what it put back; a file that reads whole is never replaced by it,
// whoever saved it since and through whatever name: the journal is kept and
// said once (where it lies, whose file it holds, from when), under a name of
// the name it was found for (FileSaveJournal.h: journalOfNameIn), and this
// user's next save of that name that finishes removes it, whatever number
// the file has by then; so is the journal of the file the name held before,
// which never goes back into another file. It is said once only when the
// caller has shown the notice (noticeShown): until then every open and save
// says it again. So no whole journal of a user's is removed before that user
// is told of it. A journal that does not record the file is kept and said,
// and never blocks a save, which takes the next name. A failure puts the
// earlier bytes back, and the sign the file carried before, as it was.
//
// What it does not cover: another program that ignores the lock and writes
// the file in place while the sign is on it (cp over it) is undone by the put
// back. Where the file keeps no sign, nothing on the file tells of a journal:
// it is found only beside the name it was saved under and in the home that
// saved it, so an open through another name, in another folder or with
// another home, reads the file as it is (cut short, where the save was killed
// after it cut it) and a save there goes on over it. Where the file system
// keeps no locks (said once at the save), two saves at once are not kept
// apart. A fresh name's leftovers, and a journal of another user's, are left
// as they are.
//
// A symbolic link is saved through to the file it names and stays a link,
// except one the system's rule on shared folders would not follow for this
// user, whatever the system's setting (FileSaveLinks.h): a link in a sticky
// folder anyone may write, made by neither this user nor the folder's owner,
// at any step of a chain, is not followed, and a file or a pipe there that
// this user could write, made by neither, is neither written nor read: the
// save or open is refused, saying so and whose it is, and changes nothing
// (links among the folders of the path are the system's to follow, under its
// own setting). Each is judged on what was opened (the link read, the file or
// pipe opened, never through a link), not on a look at the name before, which
// the other user may change in between. A file the user may not write is not
// replaced, and a device or a pipe, which no file can replace, is written as
// it is (FileSaveSpecialFiles.h). One bound, lockWait, covers the whole of a
// save or an open of a pipe or a device, its writes and reads included: a
// save of a pipe that nothing reads, or an open of one that nothing writes
// to, is refused at once, a reader that does not read the whole document
// within it or closes fails the save, a writer that does not write it whole
// within it the open, each saying so; a device that never ends is read until
// that bound ends, and refused then, saying so (a reader's bound on size
// refuses sooner only a device that gives more than it within the bound). A
// pipe put where a file was is met as a pipe.
//
// The caller ignores SIGPIPE (kxhost does, at its start): a pipe's reader
// that closes then fails the save, saying so, where the signal would end the
// process.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileSaveKinds.h"
#include "FileSaveLock.h"
#include "TextOut.h"

namespace kxhost {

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
  // The open's bound, which the reader of a pipe or a device keeps to
  // (FileChunks).
  filesave::Bound bound{};
  // The kept journals putBack says, to be marked told once it is shown.
  std::vector<JournalSaid> said = {};
};
// Throws FileReadError with the reason a person reads.
SavedFileOpened openSavedFile(const std::filesystem::path& file, const SaveOptions& options);

// What an open tells the user of saves of the file that did not finish, and
// the kept journals it says.
struct FileNotice {
  std::string text;
  std::vector<JournalSaid> said = {};
};

// The kept journals a notice said marked told, once the notice has reached
// the user (kxhost: printed); one a later open or save moved or removed, or
// that is no longer whole, is left as it is.
void noticeShown(const std::vector<JournalSaid>& said);

}  // namespace kxhost
