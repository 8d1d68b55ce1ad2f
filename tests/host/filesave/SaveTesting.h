// What the tests of saves share: a file's bytes, what else a folder holds,
// and a save run in a process of its own, as a user's other program or a
// killed save would be.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "filesave/FileSave.h"
#include "filesave/FileText.h"
#include "support/NobodyUser.h"

namespace filesavetesting {

namespace fs = std::filesystem;
using kxhost::SaveAnswer;

// The tests' texts end with a line break, so one cut short does not: the
// rule on whether a file reads whole that their saves and opens give.
inline bool endsWithALineBreak(int fd) { return kxhost::fileHolds(fd, "\n", true).value_or(true); }

inline std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of the folder other than those named.
inline std::vector<std::string> othersIn(const fs::path& folder, const std::vector<std::string>& named) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(named.begin(), named.end(), name) == named.end()) others.push_back(name);
  }
  return others;
}

// How a save in a process of its own ended: its answer, or the signal that
// ended it.
struct Ending {
  int signal = 0;
  AIErr err = kNoErr;
  std::string reason;
  std::string warning;
  std::string putBack;
};

// A save's answer, as a save in a process of its own ends.
inline Ending endingOf(const SaveAnswer& answer) {
  return {0, answer.err, answer.reason, answer.warning, answer.putBack};
}

// How the child a save runs in is set: its file-size limit, SIGXFSZ ignored
// or left to end it as it does by default, and, when the tests run as root,
// whom permissions do not bind, the user it runs as.
struct Child {
  rlim_t fileSizeLimit = RLIM_INFINITY;
  bool ignoreFileSizeSignal = true;
  bool asNobody = false;
  // Or as kAnotherUser.
  bool asAnotherUser = false;
  // Where a fault would make it wait for ever, the child is ended by SIGALRM
  // after this many seconds (0: never).
  unsigned alarmSeconds = 0;
};

// A child running on while the test goes on.
struct RunningChild {
  pid_t pid = -1;
  int said = -1;
};

// What a child said, field by field, or the signal that ended it (-1 where
// it ended without saying them all).
struct Said {
  int signal = 0;
  std::vector<std::string> fields;
};

// Fields end with a NUL, which no message or document of the tests holds.
inline RunningChild startSaying(const std::function<std::vector<std::string>()>& say, Child setting) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const rlimit limit{setting.fileSizeLimit, setting.fileSizeLimit};
    std::signal(SIGXFSZ, setting.ignoreFileSizeSignal ? SIG_IGN : SIG_DFL);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    if (setting.asNobody && !becomeNobody()) ::_exit(4);
    if (setting.asAnotherUser && !becomeUser(kAnotherUser)) ::_exit(4);
    ::alarm(setting.alarmSeconds);
    std::string said;
    for (const std::string& field : say()) said += field + '\0';
    const bool told = ::write(pipeEnds[1], said.data(), said.size()) == ssize_t(said.size());
    ::_exit(told ? 0 : 2);
  }
  ::close(pipeEnds[1]);
  return {child, pipeEnds[0]};
}

// What the child said, once it has ended.
inline Said saidBy(RunningChild child) {
  if (child.pid < 0) return {-1, {}};
  std::string said;
  char buffer[256];
  for (ssize_t got; (got = ::read(child.said, buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(got));
  ::close(child.said);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  if (WIFSIGNALED(status)) return {WTERMSIG(status), {}};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, {}};
  Said fields;
  for (size_t at = 0, end; (end = said.find('\0', at)) != std::string::npos; at = end + 1)
    fields.fields.push_back(said.substr(at, end - at));
  return fields;
}

// A save started in a child, running on while the test goes on.
inline RunningChild startInChild(const std::function<SaveAnswer()>& save, Child setting) {
  return startSaying(
      [&save] {
        const SaveAnswer answer = save();
        return std::vector<std::string>{std::to_string(answer.err), answer.reason, answer.warning, answer.putBack};
      },
      setting);
}

// How the child ended, once it has.
inline Ending endOf(RunningChild child) {
  const Said said = saidBy(child);
  if (said.signal != 0) return {said.signal, kNoErr, "", "", ""};
  if (said.fields.size() != 4) return {-1, kNoErr, "", "", ""};
  return {0, AIErr(std::stol(said.fields[0])), said.fields[1], said.fields[2], said.fields[3]};
}

inline Ending inChild(const std::function<SaveAnswer()>& save, Child setting) {
  return endOf(startInChild(save, setting));
}

// The folder "shared" made in parent, which anyone may walk, owned by owner
// with mode: where a test lays what another user put in a shared folder.
// Empty where it could not be made so.
inline fs::path sharedFolderIn(const fs::path& parent, uid_t owner, mode_t mode) {
  const fs::path shared = parent / "shared";
  std::error_code error;
  if (::chmod(parent.c_str(), 0755) != 0 || !fs::create_directory(shared, error) ||
      ::chown(shared.c_str(), owner, owner) != 0 || ::chmod(shared.c_str(), mode) != 0)
    return {};
  return shared;
}

// The ends of the pipes by which a save or an open in a child, once it has
// followed the name, waits for the test's turn.
inline int gToTheTest = -1;
inline int gFromTheTest = -1;

inline void testsTurnOnceFollowed(kxhost::SaveStep step) {
  char done = 0;
  if (step == kxhost::SaveStep::nameFollowed && ::write(gToTheTest, "x", 1) == 1)
    static_cast<void>(::read(gFromTheTest, &done, 1));
}

// What an act in a child said, where change ran once the first save or open
// in it had followed the name and before it opened what stands there, as
// another user may change it between the two; later ones go on alone.
inline Said saidWithTheNameChanged(const std::function<std::vector<std::string>()>& act, Child setting,
                                   const std::function<void()>& change) {
  int toTheTest[2], fromTheTest[2];
  if (::pipe2(toTheTest, O_CLOEXEC) != 0) return {-1, {}};
  if (::pipe2(fromTheTest, O_CLOEXEC) != 0) {
    ::close(toTheTest[0]);
    ::close(toTheTest[1]);
    return {-1, {}};
  }
  const RunningChild child = startSaying(
      [&] {
        ::close(toTheTest[0]);
        ::close(fromTheTest[1]);
        gToTheTest = toTheTest[1];
        gFromTheTest = fromTheTest[0];
        std::signal(SIGPIPE, SIG_IGN);
        kxhost::saveStepReached = testsTurnOnceFollowed;
        return act();
      },
      setting);
  ::close(toTheTest[1]);
  ::close(fromTheTest[0]);
  pollfd followed{toTheTest[0], POLLIN, 0};
  char byte = 0;
  // No longer than the child's alarm lets it wait.
  const int wait = setting.alarmSeconds ? int(setting.alarmSeconds) * 1000 : -1;
  const bool waiting = ::poll(&followed, 1, wait) == 1 && ::read(toTheTest[0], &byte, 1) == 1;
  if (waiting) change();
  ::close(toTheTest[0]);
  // Only a child that waits for it reads it.
  if (waiting) static_cast<void>(::write(fromTheTest[1], "x", 1));
  ::close(fromTheTest[1]);
  return saidBy(child);
}

}  // namespace filesavetesting
