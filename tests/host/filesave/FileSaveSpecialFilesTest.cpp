// A pipe at the name never holds a save or an open: one that nothing reads
// is refused at once by a save, one that nothing writes to by an open, each
// saying so; with its other end there it is written or read, as a device is.
// A pipe put where a file was is never waited on either. Each act runs in a
// child that an alarm ends where it would wait for ever.
#include "filesave/FileSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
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
// Far past what any act here takes, so that only a wait for ever meets it.
constexpr unsigned kAlarmSeconds = 20;

// What holds the pipe's other end open when the act comes.
enum class OtherEnd { nothing, aReader, aWriterYetToWrite, aWriterThatWrote };

// A save of kText to the name, or an open of it, where the name is a pipe
// made by the test (device: a device instead): the refusal ({name} standing
// for the name quoted), or what went through.
struct SpecialCase {
  const char* name;
  bool save;
  OtherEnd otherEnd;
  std::string refusal;
  std::string through;
  const char* device = nullptr;
};

const SpecialCase kSpecialCases[] = {
    {"SaveToAPipeNothingReads", true, OtherEnd::nothing, "{name} is a pipe that nothing reads: nothing is written", ""},
    {"SaveToAPipeWithAReader", true, OtherEnd::aReader, "", kText},
    {"OpenOfAPipeNothingWritesTo", false, OtherEnd::nothing,
     "{name} is a pipe that nothing writes to: nothing is read", ""},
    {"OpenOfAPipeWithAWriterYetToWrite", false, OtherEnd::aWriterYetToWrite, "", ""},
    {"OpenOfAPipeWithAWriterThatWrote", false, OtherEnd::aWriterThatWrote, "", kText},
    {"SaveToADevice", true, OtherEnd::nothing, "", "", "/dev/null"},
    {"OpenOfADevice", false, OtherEnd::nothing, "", "", "/dev/null"},
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

// In the child: the save's reason, or the open's refusal and what it finds
// to read without waiting.
std::vector<std::string> acted(const fs::path& name, bool save) {
  if (save) return {kxhost::saveFile(name, [](kxhost::TextOut& out) { out << kText; }).reason, ""};
  try {
    const Descriptor in(kxhost::openSavedFile(name, {}).fd);
    ::fcntl(in.fd(), F_SETFL, O_NONBLOCK);
    char bytes[256];
    const ssize_t got = ::read(in.fd(), bytes, sizeof bytes);
    return {"", std::string(bytes, size_t(std::max<ssize_t>(got, 0)))};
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

// The pipe's other end, as the case holds it while the act comes.
Descriptor otherEndOf(const fs::path& pipe, OtherEnd end) {
  if (end == OtherEnd::nothing) return Descriptor();
  if (end == OtherEnd::aReader) return Descriptor(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  // Open to read and write, a pipe's end never waits for another.
  Descriptor writer(::open(pipe.c_str(), O_RDWR | O_CLOEXEC));
  if (end == OtherEnd::aWriterThatWrote && writer.fd() >= 0 &&
      ::write(writer.fd(), kText.data(), kText.size()) != ssize_t(kText.size()))
    return Descriptor();
  return writer;
}

class SpecialFile : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialFile, IsWrittenOrReadAsItIsWithoutWaiting) {
  const SpecialCase& c = GetParam();
  if (c.device && !fs::exists(c.device)) GTEST_SKIP() << "no such device here";
  const TempFolder folder;
  const fs::path name = c.device ? fs::path(c.device) : folder.path() / "p.svg";
  ASSERT_TRUE(c.device || ::mkfifo(name.c_str(), 0600) == 0);
  const Descriptor end = otherEndOf(name, c.otherEnd);
  ASSERT_EQ(end.fd() >= 0, c.otherEnd != OtherEnd::nothing);

  const Said said = saidBy(startSaying([&] { return acted(name, c.save); }, {.alarmSeconds = kAlarmSeconds}));
  ASSERT_EQ(said.signal, 0) << (said.signal == SIGALRM ? "it waited on the pipe" : "it ended badly");
  ASSERT_EQ(said.fields.size(), 2u);
  std::string refusal = c.refusal;
  if (const size_t at = refusal.find("{name}"); at != std::string::npos)
    refusal.replace(at, 6, "'" + name.string() + "'");
  EXPECT_EQ(said.fields[0], refusal);
  EXPECT_EQ(c.save ? (end.fd() >= 0 ? leftIn(end.fd()) : "") : said.fields[1], c.through);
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
