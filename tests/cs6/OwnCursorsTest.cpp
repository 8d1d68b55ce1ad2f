// The single-precision build makes its tool cursors from its own images: each
// cursor number the tools choose becomes a toolkit cursor of that image, made
// and released every time, and the host's cursor call is not used.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataFilterSuite.h"
#include "appkit/Cursor.h"
#include "core/Cursors.h"
#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "cs6/QVRCursor.h"
#include "cs6/ResourceData.h"
#include "framework/Suites.h"

using appkit::Cursor;

namespace {

using Bytes = std::vector<uint8_t>;

// Every test gets its own plugin, host and copy of the images, so a test may delete or overwrite
// image files freely. The record of shown cursors is static in Cursor and outlives a fixture,
// which is why it is cleared at both ends.
class OwnCursors : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(std::filesystem::path(KX_RESOURCES_DIR) / "KALDORIX5_CS6.resources", images(),
                          std::filesystem::copy_options::recursive);
    // The images are in place before the plugin starts. The record is cleared last, so cursors set
    // while starting up or opening the document do not count in a test.
    ASSERT_EQ(plugin.start("KALDORIX5_CS6.so"), kNoErr);
    host.newDocument();
    Cursor::forgetRecord();
  }
  void TearDown() override {
    ASSERT_EQ(host.quitApplication(), kNoErr);
    Cursor::forgetRecord();
  }
  std::filesystem::path images() const { return plugin.pluginFolder.path() / "KALDORIX5_CS6.resources"; }
  std::filesystem::path image(int id) const { return images() / "PNGI" / std::to_string(id); }
  // A file that cannot be opened gives an empty vector, not a failure. Two empty results compare
  // equal, so a test that relies on the image being there must also check that it is not empty.
  Bytes bytesOf(int id) const {
    std::ifstream in(image(id), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  Bytes currentImage() const {
    std::optional<Cursor::Shown> shown = Cursor::current();
    return shown && shown->image ? shown->image->data() : Bytes{};
  }

  InProcessPlugin plugin;
  kxhost::Host& host = plugin.host;
};

struct CursorCase {
  const char* tool;
  int32_t modifiers;
  int cursor;
};

TEST_F(OwnCursors, TheToolsCursorsAreTheImagesOfTheirNumbers) {
  const CursorCase cases[] = {
      {"KALDORIX5: Lens Tool", 0, 16057},
      {"KALDORIX5: Lens Tool", kToolModifierOption, 16050},
      {"KALDORIX5: Craft Tool", kToolModifierOption | kToolModifierShift, 16510},
      {"KALDORIX5: Broom Tool", 0, 16068},
      {"KALDORIX5: Roughening Tool", 0, 16056},
  };
  for (const CursorCase& c : cases) {
    ASSERT_EQ(host.selectTool(c.tool), kNoErr) << c.tool;
    ASSERT_EQ(host.moveMouse({5, 5}, c.modifiers), kNoErr) << c.tool;
    // cursorID tells which number the tool chose, and the byte comparison after it tells that this
    // number's own image was shown.
    EXPECT_EQ(g->cursorID, c.cursor) << c.tool;
    EXPECT_EQ(currentImage(), bytesOf(c.cursor)) << c.tool << " " << c.modifiers;
    EXPECT_EQ(Cursor::current()->hotSpot, (appkit::Point{0, 0}));
  }
  EXPECT_TRUE(host.cursorsShown().empty()) << "the host's cursor call is not used";
  EXPECT_EQ(Cursor::liveCount(), 0u);
  EXPECT_EQ(kxhost::liveDataFilters(), 0u);
}

TEST_F(OwnCursors, EveryNumberTheWarpAndWaveToolsChooseHasItsImage) {
  for (const char* tool : {"KALDORIX5: Warp Tool", "KALDORIX5: Wave Tool"}) {
    ASSERT_EQ(host.selectTool(tool), kNoErr);
    ASSERT_EQ(host.moveMouse({5, 5}, kToolModifierOption), kNoErr);
    EXPECT_EQ(currentImage(), bytesOf(g->cursorID)) << tool;
  }
  for (int id : {16100, 16101, 16500, 17000, 17001, 17010, 17051, 16054, 16055, 17060}) {
    // Without this, a number that failed to load would leave the previous cursor as the current
    // one.
    Cursor::forgetRecord();
    EXPECT_EQ(setCursor_qvr(id), kNoErr);
    EXPECT_EQ(currentImage(), bytesOf(id)) << id;
    EXPECT_FALSE(bytesOf(id).empty()) << id;
  }
}

TEST_F(OwnCursors, TheSameNumberTwiceMakesAndReleasesTwoCursors) {
  EXPECT_EQ(setCursor_qvr(16050), kNoErr);
  EXPECT_EQ(setCursor_qvr(16050), kNoErr);
  ASSERT_EQ(Cursor::setsRecorded().size(), 2u);
  // The bytes are the same both times, so it is the image objects that are compared: two different
  // ones mean that each call read and built its own.
  EXPECT_NE(Cursor::setsRecorded()[0].image, Cursor::setsRecorded()[1].image) << "nothing is cached";
  EXPECT_EQ(Cursor::liveCount(), 0u);
}

TEST_F(OwnCursors, AMissingOrDamagedImageLeavesTheCursor) {
  EXPECT_EQ(setCursor_qvr(16050), kNoErr);
  std::filesystem::remove(image(16057));
  // Over the read limit: the image's end is cut off.
  Bytes big = bytesOf(16054);
  // Everything from byte 33 on moves back by the whole read limit, so a read that stops at the
  // limit gets the start of the file and zeros, but none of the original tail.
  big.insert(big.begin() + 33, size_t(kResourceReadLimit), 0);
  std::ofstream(image(16054), std::ios::binary).write(reinterpret_cast<const char*>(big.data()), std::streamsize(big.size()));
  std::ofstream(image(16056), std::ios::binary) << "not a PNG";
  for (int id : {16057, 16054, 16056, 99999}) {
    // A failed load still keeps the number, but leaves the toolkit cursor null, and enable must
    // cope with that.
    QVRCursor cursor(id);
    EXPECT_EQ(cursor.id, id);
    EXPECT_EQ(cursor.cursor, nullptr) << id;
    cursor.enable();
    EXPECT_EQ(setCursor_qvr(id), kNoErr);
    EXPECT_EQ(currentImage(), bytesOf(16050)) << id;
  }
  // The one recorded set is the good 16050 from the start; the four bad numbers add none, although
  // setCursor_qvr answers kNoErr for them.
  EXPECT_EQ(Cursor::setsRecorded().size(), 1u);
  EXPECT_EQ(Cursor::liveCount(), 0u);
}

TEST_F(OwnCursors, AFailedReadLeavesTheCallerNoBuffer) {
  // The outputs start as a non-null pointer and a length of 5, so the checks fail unless
  // getResourceData itself resets them.
  char* data = reinterpret_cast<char*>(&host);
  int length = 5;
  host.failures().add("ReadDataFilter", kx_fourcc("Rd!!"));
  EXPECT_FALSE(getResourceData(kCursorImageType, 16050, data, length));
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(kxhost::liveDataFilters(), 0u) << "the filter is unlinked all the same";

  EXPECT_TRUE(getResourceData(kCursorImageType, 16050, data, length));
  EXPECT_EQ(Bytes(data, data + length), bytesOf(16050));
  // On success the buffer belongs to the caller and is released as an array.
  delete[] data;

  data = reinterpret_cast<char*>(&host);
  length = 5;
  EXPECT_FALSE(getResourceData(kCursorImageType, 12345, data, length));
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(length, 0);
}

}  // namespace
