// A pipe at the name never holds a save or an open: one that nothing reads
// is refused at once by a save, one that nothing writes to by an open; a
// reader that does not read the whole document within the lock's wait, or
// closes, fails the save, a writer that does not write it whole within it
// fails the open, each saying so, however little it takes or gives at a time
// (one bound on the whole, not on each read or write); with its other end
// there it is written or read, as a device is. A pipe put where a file
// was is never waited on either. Each act runs in a child that an alarm ends
// where it would wait for ever.
#include "filesave/FileSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "SaveTesting.h"
#include "filesave/FileSaveLock.h"
#include "filesave/FileText.h"
#include "support/TempFolder.h"

namespace savespecial {
namespace {

namespace fs = std::filesystem;
using filesavetesting::Said;
using filesavetesting::saidBy;
using filesavetesting::startSaying;
using kxhost::filesave::Descriptor;

const std::string kText = "what goes through the pipe\n";
// Far more than a pipe holds, so that its reader has to read for it to end.
const std::string kLongText = [] {
  std::string text;
  while (text.size() < (size_t(1) << 20)) text += kText;
  return text;
}();
// How long an act waits for the pipe's other end.
constexpr auto kWait = std::chrono::milliseconds(200);
// Far past what any act here takes, so that only a wait for ever meets it.
constexpr unsigned kAlarmSeconds = 20;

// What holds the pipe's other end open when the act comes.
enum class OtherEnd {
  nothing,
  aReader,
  aReaderThatReadsTenBytesAndCloses,
  aWriterYetToWrite,
  aWriterThatWroteAndHolds,
  aWriterThatWroteAndLeft,
  // Never still long, never done: a page taken, or ten bytes written, every
  // 50 ms while the act runs.
  aReaderThatTakesAPageAtATime,
  aWriterThatWritesTenBytesAtATime,
};

// A save of the text (kText, or kLongText where long) to the name, or an open
// of it read to its end, where the name is a pipe made by the test (device: a
// device instead): the refusal ({name} standing for the name quoted), and
// what went through (the first bytes of the text alone, where inPart).
struct SpecialCase {
  const char* name;
  bool save;
  OtherEnd otherEnd;
  std::string refusal;
  std::string through;
  const char* device = nullptr;
  bool longText = false;
  bool inPart = false;
};

const SpecialCase kSpecialCases[] = {
    {"SaveToAPipeNothingReads", true, OtherEnd::nothing, "{name} is a pipe that nothing reads: nothing is written", ""},
    {"SaveToAPipeWithAReader", true, OtherEnd::aReader, "", kText},
    {"SaveToAPipeWhoseReaderNeverReads", true, OtherEnd::aReader,
     "{name} is a pipe whose reader did not read the whole document within 200 ms: the document is not written "
     "whole",
     "", nullptr, true, true},
    {"SaveToAPipeWhoseReaderReadsTenBytesAndCloses", true, OtherEnd::aReaderThatReadsTenBytesAndCloses,
     "{name} is a pipe whose reader closed it: the document is not written whole", kLongText.substr(0, 10), nullptr,
     true},
    {"OpenOfAPipeNothingWritesTo", false, OtherEnd::nothing, "{name} is a pipe that nothing writes to: nothing is read",
     ""},
    {"OpenOfAPipeWhoseWriterNeverWrites", false, OtherEnd::aWriterYetToWrite,
     "{name} is a pipe whose writer wrote nothing for 200 ms: nothing is read", ""},
    {"OpenOfAPipeWhoseWriterStopsWriting", false, OtherEnd::aWriterThatWroteAndHolds,
     "the pipe's writer did not write the whole file within 200 ms: nothing is read", ""},
    {"OpenOfAPipeWhoseWriterWroteAndLeft", false, OtherEnd::aWriterThatWroteAndLeft, "", kText},
    {"SaveToAPipeWhoseReaderTakesAPageAtATime", true, OtherEnd::aReaderThatTakesAPageAtATime,
     "{name} is a pipe whose reader did not read the whole document within 200 ms: the document is not written "
     "whole",
     "", nullptr, true, true},
    {"OpenOfAPipeWhoseWriterWritesTenBytesAtATime", false, OtherEnd::aWriterThatWritesTenBytesAtATime,
     "the pipe's writer did not write the whole file within 200 ms: nothing is read", ""},
    {"SaveToADevice", true, OtherEnd::nothing, "", "", "/dev/null"},
    {"OpenOfADevice", false, OtherEnd::nothing, "", "", "/dev/null"},
    // Read up to the reader's bound on size, and refused there.
    {"OpenOfADeviceThatNeverEnds", false, OtherEnd::nothing, "too long", "", "/dev/zero"},
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

// In the child: the save's reason, or the open's refusal and what it read.
// A reader that closes fails the save, as a host that ignores SIGPIPE sees.
std::vector<std::string> acted(const fs::path& name, const SpecialCase& c) {
  const kxhost::SaveOptions options{.lockWait = kWait};
  std::signal(SIGPIPE, SIG_IGN);
  if (c.save) {
    const std::string& text = c.longText ? kLongText : kText;
    const auto write = [&](kxhost::TextOut& out) { out << text; };
    return {kxhost::saveFile(name, write, options).reason, ""};
  }
  try {
    const kxhost::SavedFileOpened opened = kxhost::openSavedFile(name, options);
    kxhost::FileChunks in(opened.fd, opened.bound);
    return {"", kxhost::readFileText(in, kLongText.size(), "too long")};
  } catch (const kxhost::FileReadError& e) {
    return {e.what(), ""};
  }
}

// What is left in the pipe for the end the test holds.
std::string leftIn(int end) {
  ::fcntl(end, F_SETFL, O_NONBLOCK);
  std::string left;
  char bytes[256];
  for (ssize_t got; (got = ::read(end, bytes, sizeof bytes)) > 0;) left.append(bytes, size_t(got));
  return left;
}

// Ten bytes from the pipe, once the act has written them.
std::string tenBytesFrom(int end) {
  pollfd ready{end, POLLIN, 0};
  if (::poll(&ready, 1, int(kAlarmSeconds) * 1000) != 1) return "";
  char bytes[10];
  const ssize_t got = ::read(end, bytes, sizeof bytes);
  return std::string(bytes, size_t(std::max<ssize_t>(got, 0)));
}

// The pipe's other end, as the case holds it while the act comes.
Descriptor otherEndOf(const fs::path& pipe, OtherEnd end) {
  switch (end) {
    case OtherEnd::nothing:
      return Descriptor();
    case OtherEnd::aReader:
    case OtherEnd::aReaderThatReadsTenBytesAndCloses:
    case OtherEnd::aReaderThatTakesAPageAtATime:
      return Descriptor(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    case OtherEnd::aWriterThatWroteAndLeft: {
      // The reader the test holds keeps what was written once the writer goes.
      Descriptor keeper(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
      const Descriptor writer(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
      if (writer.fd() < 0 || ::write(writer.fd(), kText.data(), kText.size()) != ssize_t(kText.size()))
        return Descriptor();
      return keeper;
    }
    default: {
      // Open to read and write, a pipe's end never waits for another.
      Descriptor writer(::open(pipe.c_str(), O_RDWR | O_CLOEXEC));
      if (end == OtherEnd::aWriterThatWroteAndHolds && writer.fd() >= 0 &&
          ::write(writer.fd(), kText.data(), kText.size()) != ssize_t(kText.size()))
        return Descriptor();
      return writer;
    }
  }
}

class SpecialFile : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialFile, IsWrittenOrReadAsItIsWithinTheWait) {
  const SpecialCase& c = GetParam();
  if (c.device && !fs::exists(c.device)) GTEST_SKIP() << "no such device here";
  const TempFolder folder;
  const fs::path name = c.device ? fs::path(c.device) : folder.path() / "p.svg";
  ASSERT_TRUE(c.device || ::mkfifo(name.c_str(), 0600) == 0);
  Descriptor end = otherEndOf(name, c.otherEnd);
  ASSERT_EQ(end.fd() >= 0, c.otherEnd != OtherEnd::nothing);

  // The child lets go of the end it inherits: the test alone holds it.
  const auto acting = startSaying(
      [&] {
        ::close(end.fd());
        return acted(name, c);
      },
      {.alarmSeconds = kAlarmSeconds});
  std::string through;
  if (c.otherEnd == OtherEnd::aReaderThatReadsTenBytesAndCloses) {
    through = tenBytesFrom(end.fd());
    end = Descriptor();
  }
  // The trickle goes on until the act says how it ended.
  pollfd saying{acting.said, POLLIN, 0};
  for (size_t step = 0; (c.otherEnd == OtherEnd::aReaderThatTakesAPageAtATime ||
                         c.otherEnd == OtherEnd::aWriterThatWritesTenBytesAtATime) &&
                        step < kAlarmSeconds * 20 && ::poll(&saying, 1, 50) == 0;
       ++step) {
    char page[4096];
    if (c.otherEnd == OtherEnd::aWriterThatWritesTenBytesAtATime)
      static_cast<void>(::write(end.fd(), kLongText.data() + 10 * step, 10));
    else if (const ssize_t got = ::read(end.fd(), page, sizeof page); got > 0)
      through.append(page, size_t(got));
  }
  const Said said = saidBy(acting);
  ASSERT_EQ(said.signal, 0) << (said.signal == SIGALRM ? "it waited on the pipe" : "it ended badly");
  ASSERT_EQ(said.fields.size(), 2u);
  std::string refusal = c.refusal;
  if (const size_t at = refusal.find("{name}"); at != std::string::npos)
    refusal.replace(at, 6, "'" + name.string() + "'");
  EXPECT_EQ(said.fields[0], refusal);
  if (!c.save) through = said.fields[1];
  if (c.save && end.fd() >= 0) through += leftIn(end.fd());
  if (c.inPart) {
    EXPECT_GT(through.size(), 0u);
    EXPECT_LT(through.size(), kLongText.size());
    EXPECT_TRUE(kLongText.starts_with(through));
  } else {
    EXPECT_EQ(through, c.through);
  }
  EXPECT_TRUE(c.device || fs::is_fifo(fs::symlink_status(name)));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialFile, ::testing::ValuesIn(kSpecialCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Opened where a file was looked at, a pipe is let go at once, as a name the
// file left (ENOENT), whatever its other end and however the file is asked
// for, so that a save or an open goes round again and meets it as a pipe.
TEST(LockedFile, NeverWaitsOnAPipe) {
  const TempFolder folder;
  const fs::path pipe = folder.path() / "p.svg";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const auto& [flags, kind] :
       {std::pair{O_RDONLY, LOCK_SH}, std::pair{O_RDWR, LOCK_EX}, std::pair{O_WRONLY, LOCK_EX}}) {
    const Said said = saidBy(startSaying(
        [&, flags = flags, kind = kind] {
          kxhost::filesave::Locking locking{std::chrono::steady_clock::now() + std::chrono::minutes(1)};
          int error = 0;
          const Descriptor held = kxhost::filesave::lockedFile(pipe, flags, kind, locking, error);
          return std::vector<std::string>{std::to_string(held.fd() >= 0), std::to_string(error)};
        },
        {.alarmSeconds = kAlarmSeconds}));
    ASSERT_EQ(said.signal, 0) << "flags " << flags << (said.signal == SIGALRM ? ": it waited on the pipe" : "");
    EXPECT_EQ(said.fields, (std::vector<std::string>{"0", std::to_string(ENOENT)})) << "flags " << flags;
  }
}

}  // namespace
}  // namespace savespecial
