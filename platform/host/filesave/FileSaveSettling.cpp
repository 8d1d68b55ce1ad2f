#include "FileSaveSettling.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "FileSaveAnswers.h"
#include "FileSaveJournal.h"
#include "FileSaveRenamed.h"
#include "FileSaveSign.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

std::string putBackNotice(const fs::path& named) {
  return "A save of '" + named.string() + "' did not finish: the file is put back as it was before it.";
}

// The journal's bytes back in target, the sign taken off, the journal gone.
SaveAnswer journalPutBack(int target, Descriptor& journal, const fs::path& path, const fs::path& named,
                          const SaveOptions& options) {
  int error = putBack(journal.fd(), target, options.durability);
  if (!error) error = signTakenOff(target);
  if (!error && durable(options)) error = flushed(target);
  if (error)
    return {kIOErr, "a save of '" + named.string() + "' did not finish, and its earlier bytes could not be put back (" +
                        std::strerror(error) + "): they are in '" + path.string() + "'"};
  SaveAnswer answer;
  answer.putBack = putBackNotice(named);
  if (const int left = journalDiscarded(journal, path, options.durability))
    answer.warning = "the journal '" + path.string() + "' could not be removed (" + std::strerror(left) +
                     "); it is no longer needed";
  return answer;
}

}  // namespace

std::string unsettledNotice(const fs::path& named, const fs::path& journal, const std::string& refusal) {
  return "A save of '" + named.string() + "' did not finish, and this user cannot put its earlier bytes back: the journal '" +
         (journal.empty() ? std::string("(unnamed)") : journal.string()) + "' " + refusal + ".";
}

Settling settled(int target, const fs::path& named, const fs::path& file, const SaveOptions& options,
                 Locking& locking) {
  Settling settling;
  struct stat info {};
  FileIdentity identity;
  const int unknown = ::fstat(target, &info) != 0 ? errno : identityOf(target, identity);
  if (unknown) {
    settling.answer = failed(unknown);
    return settling;
  }
  const fs::path folder = folderOf(file);
  static_cast<void>(leftoverRemoved(newFileOf(folder, file.filename().string()), locking, false));
  const SignSeen sign = signOf(target);
  settling.signKept = sign.state != SignState::unkept;
  const std::vector<fs::path> places = journalPlaces(folder, info, options.asideFolder);
  std::optional<fs::path> trusted;
  std::string refusal;
  if (sign.state == SignState::found) {
    const fs::path& path = sign.sign.journal;
    JournalFound found = journalToPutBack(path, {sign.sign.token, identity});
    if (found.journal.fd() >= 0) {
      settling.answer = journalPutBack(target, found.journal, path, named, options);
      if (settling.answer.err) return settling;
      trusted = path;
    } else {
      settling.unsettled = true;
      settling.answer.putBack = unsettledNotice(named, path, found.refusal);
    }
  } else if (sign.state == SignState::unkept) {
    for (const fs::path& path : places) {
      JournalFound found = journalToPutBack(path, {"", identity});
      if (found.journal.fd() < 0) continue;
      settling.answer = journalPutBack(target, found.journal, path, named, options);
      if (settling.answer.err) return settling;
      break;
    }
  }
  // Without the sign of an unfinished save, a journal of this user's under
  // the file's names is stale: the file is whole without it.
  if (sign.state == SignState::none || sign.state == SignState::unkept || trusted)
    for (const fs::path& path : places)
      if (path != trusted) staleJournalDiscarded(path, options.durability);
  return settling;
}

}  // namespace kxhost::filesave
