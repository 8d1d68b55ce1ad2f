// Images from PNG bytes (only complete PNGs make one) and cursors made of
// them: setting one is recorded and outlives the cursor, live ones are counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "appkit/Cursor.h"
#include "appkit/Image.h"

using appkit::Cursor;
using appkit::Image;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes v high byte first, the order PNG uses for its integers, so 16 becomes 00 00 00 10. The
// shift is signed because it has to reach -8 to end the loop.
void put32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}
// The length is written as given, not taken from data, so a case can claim more or fewer bytes
// than the chunk holds. Exactly four characters of type are copied, so it must point at no fewer.
void chunk(Bytes& out, const char* type, const Bytes& data, uint32_t length) {
  put32(out, length);
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, 0);  // CRC, not checked
}
// With the defaults this gives 64 bytes: 8 of signature, 25 of IHDR, 19 of IDAT and 12 of IEND.
// headerLength changes only the length written before the 13 header bytes. Passing false for end
// leaves the data open for a case to append its own last chunks.
Bytes png(uint32_t width, uint32_t height, uint32_t headerLength = 13, bool end = true) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
  put32(header, width);
  put32(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk(out, "IHDR", header, headerLength);
  chunk(out, "IDAT", Bytes(7, 0x55), 7);
  if (end) chunk(out, "IEND", {}, 0);
  return out;
}

struct PNGCase {
  const char* what;
  Bytes bytes;
  bool makesImage;
};

TEST(ImageFromPNGData, MakesAnImageOnlyOfACompletePNG) {
  const Bytes whole = png(16, 16);
  Bytes badSignature = whole;
  badSignature[1] = 'Q';
  Bytes truncated = png(16, 16);
  // The end chunk takes 12 bytes, so dropping 6 removes its CRC and the last two letters of its
  // type.
  truncated.resize(truncated.size() - 6);
  Bytes endWithData = png(16, 16, 13, false);
  chunk(endWithData, "IEND", {1}, 1);
  Bytes overlongChunk = png(16, 16, 13, false);
  // This chunk starts at offset 52. Summed in 32 bits, 52 + 12 + 0xFFFFFFF0 wraps to 48, back
  // inside the data, so a bounds check on such a sum would let it pass.
  put32(overlongChunk, 0xFFFFFFF0);
  overlongChunk.insert(overlongChunk.end(), {'t', 'E', 'X', 't', 0, 0, 0, 0});
  Bytes pastTheEnd = png(16, 16, 13, false);
  chunk(pastTheEnd, "tEXt", {}, 100);  // claims more than follows
  // Only 16 bytes follow the tEXt type, its CRC and this end chunk, so a claim of 100 must fail
  // although an IEND is present.
  chunk(pastTheEnd, "IEND", {}, 0);
  const PNGCase cases[] = {
      {"complete", png(16, 24), true},
      {"empty", {}, false},
      {"signature only", Bytes(whole.begin(), whole.begin() + 8), false},
      {"bad signature", badSignature, false},
      {"header of the wrong length", png(16, 16, 12), false},
      {"zero width", png(0, 16), false},
      {"height past 31 bits", png(16, 0x80000000u), false},
      {"no end chunk", png(16, 16, 13, false), false},
      {"cut short", truncated, false},
      {"end chunk with data", endWithData, false},
      {"chunk length past 31 bits", overlongChunk, false},
      {"chunk longer than the bytes", pastTheEnd, false},
  };
  for (const PNGCase& c : cases) {
    std::shared_ptr<Image> image = Image::fromPNGData(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(image != nullptr, c.makesImage) << c.what;
    if (image) {
      // The sides differ so that a swapped width and height would show.
      EXPECT_EQ(image->size(), (appkit::Size{16, 24})) << c.what;
      EXPECT_EQ(image->data(), c.bytes) << c.what;
    }
  }
}

TEST(ImageFromPNGData, ReadsTheDeliveredCursorImages) {
  std::ifstream in(std::string(KX_RESOURCES_DIR) + "/KALDORIX5_CS6.resources/PNGI/16050", std::ios::binary);
  // A file that cannot be opened gives no bytes, and those make no image, so the assertion below
  // stops the test before image is used.
  const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::shared_ptr<Image> image = Image::fromPNGData(bytes.data(), bytes.size());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), (appkit::Size{16, 16}));
}

TEST(Cursor, SetMakesItCurrentBeyondItsLifeAndLiveCursorsAreCounted) {
  Cursor::forgetRecord();
  // Later counts are compared with this one, so cursors alive elsewhere do not disturb the test.
  const size_t before = Cursor::liveCount();
  EXPECT_FALSE(Cursor::current());
  const Bytes bytes = png(16, 24);
  std::shared_ptr<const Image> image = Image::fromPNGData(bytes.data(), bytes.size());
  {
    Cursor first(image, {0, 0});
    Cursor second(image, {3, 4});
    EXPECT_EQ(Cursor::liveCount(), before + 2);
    first.set();
    second.set();
    // Setting the first cursor again adds a third entry, so entry 1 belongs to the second cursor
    // while the current one is the first, with hot spot 0, 0.
    first.set();
  }
  EXPECT_EQ(Cursor::liveCount(), before);
  ASSERT_EQ(Cursor::setsRecorded().size(), 3u);
  EXPECT_EQ(Cursor::setsRecorded()[1].hotSpot, (appkit::Point{3, 4}));
  ASSERT_TRUE(Cursor::current());
  EXPECT_EQ(Cursor::current()->image, image);
  EXPECT_EQ(Cursor::current()->hotSpot, (appkit::Point{0, 0}));
  // The record outlives the cursors, so it is cleared here to leave nothing for the next test.
  Cursor::forgetRecord();
}

}  // namespace
