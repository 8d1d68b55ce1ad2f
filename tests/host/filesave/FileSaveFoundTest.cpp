// The earlier bytes of a save killed once it cut the file are found wherever
// the file went (its folder renamed, its home renamed, its folder seen
// through another mount), where the sign has no room for its folder or
// beside another program's attribute, and from a sign and journal of the
// first kind; the next open puts them back and says so.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SaveTesting.h"
#include "filesave/FileSave.h"
#include "filesave/FileText.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace savefound {
namespace {

namespace fs = std::filesystem;
using filesavetesting::contents;
using filesavetesting::othersIn;
using kxhost::SaveStep;
using kxhost::TextOut;

const std::string kEarlier = "the earlier text\n";
const std::string kLater = "the later save's text\n";
constexpr const char* kSignName = "user.kxhost.unfinished-save";

void killedWhenTheFileIsEmptied(SaveStep step) {
  if (step == SaveStep::fileEmptied) std::raise(SIGKILL);
}

bool asNobody() { return ::geteuid() == 0; }

// A save of file killed once it has cut it, in a process of its own.
int killedSaveOf(const fs::path& file, const fs::path& home) {
  return filesavetesting::inChild(
             [&] {
               kxhost::saveStepReached = killedWhenTheFileIsEmptied;
               return kxhost::saveFile(file, [](TextOut& out) { out << kLater; },
                                       {.asideFolder = home, .readsWhole = filesavetesting::endsWithALineBreak});
             },
             {.asNobody = asNobody()})
      .signal;
}

// What an open of file says and reads, in a process of its own: its refusal,
// what it was told, what it read.
std::vector<std::string> openedIn(const fs::path& file, const fs::path& home) {
  return filesavetesting::saidBy(filesavetesting::startSaying(
                                     [&]() -> std::vector<std::string> {
                                       try {
                                         const kxhost::SavedFileOpened opened =
                                             kxhost::openSavedFile(
                                             file, {.asideFolder = home, .readsWhole = filesavetesting::endsWithALineBreak});
                                         kxhost::FileChunks in(opened.fd);
                                         return {"", opened.putBack, kxhost::readFileText(in, 1 << 20, "")};
                                       } catch (const kxhost::FileReadError& e) {
                                         return {e.what(), "", ""};
                                       }
                                     },
                                     {.asNobody = asNobody()}))
      .fields;
}

std::vector<std::string> putBackThrough(const fs::path& file) {
  return {"", "A save of '" + file.string() + "' did not finish: the file is put back as it was before it.", kEarlier};
}

// d/x.txt holding kEarlier with a second link d/y.txt, so that it is saved
// in place, its folder and home h given to the saver.
void laid(const fs::path& root) {
  fs::create_directories(root / "d");
  fs::create_directories(root / "h");
  std::ofstream(root / "d" / "x.txt", std::ios::binary) << kEarlier;
  fs::create_hard_link(root / "d" / "x.txt", root / "d" / "y.txt");
  handToNobody(root);
}

struct MovedCase {
  const char* name;
  bool needsRoot = false;
  // What is done to the folders after the kill; false where the system
  // refuses it here.
  std::function<bool(const fs::path& root)> beforeKill = nullptr;
  const char* killedThrough = "d/x.txt";
  std::function<bool(const fs::path& root)> move;
  const char* openedThrough;
  const char* home = "h";
  // Where the folder holding the file is at the end.
  const char* folderAtEnd = "d";
};

void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.name; }

const MovedCase kMovedCases[] = {
    {.name = "AFolderRenamed",
     .move = [](const fs::path& root) { fs::rename(root / "d", root / "d2"); return true; },
     .openedThrough = "d2/y.txt",
     .folderAtEnd = "d2"},
    // The folder closed to the saver's writes: the journal goes to the home.
    {.name = "AHomeRenamed",
     .beforeKill = [](const fs::path& root) { fs::permissions(root / "d", fs::perms(0555)); return true; },
     .move = [](const fs::path& root) { fs::rename(root / "h", root / "h2"); return true; },
     .openedThrough = "d/x.txt",
     .home = "h2"},
    {.name = "ABindMountGone",
     .needsRoot = true,
     .beforeKill =
         [](const fs::path& root) {
           fs::create_directory(root / "m");
           return ::mount((root / "d").c_str(), (root / "m").c_str(), nullptr, MS_BIND, nullptr) == 0;
         },
     .killedThrough = "m/x.txt",
     .move = [](const fs::path& root) { return ::umount((root / "m").c_str()) == 0; },
     .openedThrough = "d/y.txt"},
};

class KilledThenMoved : public ::testing::TestWithParam<MovedCase> {};

TEST_P(KilledThenMoved, TheNextOpenPutsTheEarlierFileBack) {
  const MovedCase& c = GetParam();
  if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can mount";
  const TempFolder temp;
  const fs::path& root = temp.path();
  laid(root);
  if (c.beforeKill && !c.beforeKill(root)) GTEST_SKIP() << "the system refuses it here";
  ASSERT_EQ(killedSaveOf(root / c.killedThrough, root / "h"), SIGKILL);
  ASSERT_TRUE(c.move(root));

  const fs::path opened = root / c.openedThrough;
  EXPECT_EQ(openedIn(opened, root / c.home), putBackThrough(opened));
  EXPECT_EQ(openedIn(opened, root / c.home), (std::vector<std::string>{"", "", kEarlier}));
  fs::permissions(root / c.folderAtEnd, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(othersIn(root / c.folderAtEnd, {"x.txt", "y.txt", "m"}), std::vector<std::string>{});
  EXPECT_EQ(othersIn(root / c.home, {}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledThenMoved, ::testing::ValuesIn(kMovedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the sign has little room: beside another program's attribute of
// 3,900 bytes, which stays as it was, or where its folder's path passes
// what an attribute may hold. The save in place is done, and a killed one
// is put back.
struct RoomCase {
  const char* name;
  std::function<fs::path(const fs::path& root)> folder;
  bool otherAttribute = false;
  // Whether the killed save's sign fits, without its folder, or its journal
  // trusts itself in its place.
  bool signFits = true;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

const std::string kOtherAttribute(3900, 'a');

// A folder whose path is some 4,000 bytes long.
fs::path deepFolder(const fs::path& root) {
  fs::path folder = root;
  while (folder.string().size() < 3950) folder /= std::string(std::min<size_t>(200, 3950 - folder.string().size()), 'f');
  return folder;
}

const RoomCase kRoomCases[] = {
    {.name = "BesideAnotherProgramsAttribute", .folder = [](const fs::path& root) { return root / "d"; }, .otherAttribute = true,
     .signFits = false},
    {.name = "InADeepFolder", .folder = deepFolder},
};

class LittleRoomForTheSign : public ::testing::TestWithParam<RoomCase> {};

TEST_P(LittleRoomForTheSign, NeverStopsTheSaveAndTheKilledSaveIsPutBack) {
  const RoomCase& c = GetParam();
  const TempFolder temp;
  const fs::path folder = c.folder(temp.path());
  fs::create_directories(folder);
  const fs::path file = folder / "x.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  fs::create_hard_link(file, folder / "y.txt");
  if (c.otherAttribute &&
      ::setxattr(file.c_str(), "user.another.program", kOtherAttribute.data(), kOtherAttribute.size(), 0) != 0)
    GTEST_SKIP() << "the file system here keeps no such attribute";
  handToNobody(temp.path());

  const filesavetesting::Ending saved = filesavetesting::inChild(
      [&] { return kxhost::saveFile(file, [](TextOut& out) { out << kLater; }, {}); }, {.asNobody = asNobody()});
  EXPECT_EQ(saved.err, kNoErr) << saved.reason;
  EXPECT_EQ(saved.warning, "");
  EXPECT_EQ(contents(file), kLater);
  std::ofstream(file, std::ios::binary) << kEarlier;
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  ASSERT_EQ(killedSaveOf(file, {}), SIGKILL);
  struct stat killed {};
  ASSERT_EQ(::stat(file.c_str(), &killed), 0);
  EXPECT_EQ(::getxattr(file.c_str(), kSignName, nullptr, 0) > 0, c.signFits);
  EXPECT_EQ(killed.st_mode, before.st_mode);
  EXPECT_EQ(openedIn(file, {}), putBackThrough(file));
  EXPECT_EQ(othersIn(folder, {"x.txt", "y.txt"}), std::vector<std::string>{});
  if (c.otherAttribute) {
    std::string kept(8192, '\0');
    const ssize_t got = ::getxattr(file.c_str(), "user.another.program", kept.data(), kept.size());
    kept.resize(got < 0 ? 0 : size_t(got));
    EXPECT_EQ(kept, kOtherAttribute);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LittleRoomForTheSign, ::testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fields of text between NULs.
std::vector<std::string> fieldsOf(const std::string& text) {
  std::vector<std::string> fields;
  for (size_t at = 0;;) {
    const size_t end = text.find('\0', at);
    fields.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return fields;
    at = end + 1;
  }
}

// A killed save's sign and journal of the first kind: the sign "TOKEN USER
// JOURNAL", the journal's trailer of the first kind.
TEST(FileSave, ASignAndJournalOfTheFirstKindArePutBack) {
  const TempFolder temp;
  const fs::path& root = temp.path();
  laid(root);
  const fs::path file = root / "d" / "x.txt";
  ASSERT_EQ(killedSaveOf(file, root / "h"), SIGKILL);
  std::string sign(8192, '\0');
  const ssize_t got = ::getxattr(file.c_str(), kSignName, sign.data(), sign.size());
  ASSERT_GT(got, 0);
  sign.resize(size_t(got));
  const std::vector<std::string> fields = fieldsOf(sign);
  ASSERT_EQ(fields.size(), 7u);
  const fs::path journal = fs::path(fields[6]) / fields[5];
  const std::string earlierSign = fields[1] + " " + fields[2] + " " + journal.string();
  ASSERT_EQ(::setxattr(file.c_str(), kSignName, earlierSign.data(), earlierSign.size(), 0), 0);

  // The mark: the word, then size, check, token and nine fields of 16 digits;
  // the first kind keeps five of them.
  std::string bytes = contents(journal);
  const size_t mark = bytes.rfind("\nkxhost: ");
  ASSERT_NE(mark, std::string::npos);
  const size_t size = bytes.find("named: ", mark) + 7;
  const std::string numbers = bytes.substr(size, 17 + 17 + 33 + 5 * 17 - 1);
  bytes = bytes.substr(0, mark) + "\nkxhost: the earlier bytes of a file saved in place, whole: " + numbers + "\n";
  std::ofstream(journal, std::ios::binary | std::ios::trunc) << bytes;

  EXPECT_EQ(openedIn(file, root / "h"), putBackThrough(file));
  EXPECT_EQ(othersIn(root / "d", {"x.txt", "y.txt"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace savefound
