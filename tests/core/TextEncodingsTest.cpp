/*
 * Checks the text helpers in two groups. The UTF-8 test, the Pascal string conversions and the
 * prefix length work on bytes alone and are called without a plug-in. The Shift-JIS and UTF-8
 * conversions go through the host's ConvertBuffer, so their fixture starts the plug-in and quits
 * the host after each test. These conversions rewrite the caller's buffer, which is why the tests
 * look at both the answered code and the text left behind.
 */
#include "core/TextEncodings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AIErrors.h"
#include "InProcessPlugin.h"

namespace {

const std::string kSjisNihon = "\x93\xfa\x96\x7b";          // two characters, 4 bytes
const std::string kUtf8Nihon = "\xe6\x97\xa5\xe6\x9c\xac";  // the same, 6 bytes

struct Utf8Case {
  const char* text;
  bool utf8;
};

class IsUtf8 : public ::testing::TestWithParam<Utf8Case> {};

// The first byte above ASCII decides: it must begin a whole, valid sequence. Text without such a
// byte answers false, as plain ASCII and the empty text do.
TEST_P(IsUtf8, DecidesOnTheFirstHighByte) { EXPECT_EQ(isUTF8String(GetParam().text), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(
    Cases, IsUtf8,
    ::testing::Values(Utf8Case{"A", false}, Utf8Case{"", false}, Utf8Case{"plain ascii text", false},
                      Utf8Case{"caf\xc3\xa9 au lait", true}, Utf8Case{"x\x80y", false},  // lone continuation
                      Utf8Case{"ab\xe6\x97", false},                                     // ends inside a sequence
                      Utf8Case{"\xe6\x97\xa5", true}, Utf8Case{"a\xf0\x9f\x98\x80", true},
                      Utf8Case{"a\xc3\xa9\xff", true},  // later bytes are not examined
                      Utf8Case{"a\x93\xfa", false}));   // Shift-JIS

}  // namespace

// Both conversions work in place. The length byte takes the first position and moves the text up
// by one, so "Fractalize..." becomes 13 followed by its 13 characters.
TEST(PascalStrings, RoundTripAndRefuseLongTexts) {
  char text[300] = "Fractalize...";
  ASSERT_EQ(SUctopstr(text), text);
  // Read as unsigned, since a plain char may be signed and a length of 255 would then show as -1.
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 13);
  EXPECT_EQ(std::string(text + 1, 13), "Fractalize...");
  EXPECT_STREQ(SUptocstr(reinterpret_cast<unsigned char*>(text)), "Fractalize...");

  char empty[2] = "";
  ASSERT_EQ(SUctopstr(empty), empty);
  EXPECT_EQ(empty[0], 0);

  // 255 is the most a single length byte can hold. The copy takes 256 bytes to bring the
  // terminator along.
  std::string longest(255, 'x');
  std::memcpy(text, longest.c_str(), 256);
  ASSERT_EQ(SUctopstr(text), text);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 255);

  // One character more is refused with null, and the text must be left unconverted.
  std::string tooLong(256, 'y');
  std::memcpy(text, tooLong.c_str(), 257);
  EXPECT_EQ(SUctopstr(text), nullptr);
  EXPECT_EQ(std::string(text), tooLong);
}

class HostEncodings : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(plugin.start(), kNoErr); }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }
  InProcessPlugin plugin;
};

TEST_F(HostEncodings, ShiftJisBecomesUtf8InPlace) {
  // Zeroed because string::copy writes no terminator. The capacity of 31 leaves one byte of the
  // buffer for it.
  char text[32] = {};
  kSjisNihon.copy(text, kSjisNihon.size());
  ASSERT_EQ(ShiftJIS_To_UTF8(text, 31), kNoErr);
  EXPECT_EQ(std::string(text), kUtf8Nihon);
}

// The two characters need 6 bytes and 5 are allowed. The second would take bytes 3 to 5, so the
// cut falls back to 3 bytes, one whole character.
TEST_F(HostEncodings, ShiftJisThatGrowsPastTheCapacityIsCutAtACharacterBoundary) {
  char text[32] = {};
  kSjisNihon.copy(text, kSjisNihon.size());
  ASSERT_EQ(ShiftJIS_To_UTF8(text, 5), kNoErr);
  EXPECT_EQ(std::string(text), kUtf8Nihon.substr(0, 3));
  char ascii[16] = "abcdefgh";
  ASSERT_EQ(ShiftJIS_To_UTF8(ascii, 4), kNoErr);
  EXPECT_EQ(std::string(ascii), "abcd");  // exactly the capacity
}

// A conversion the host cannot make is answered and the text kept, never
// taken for an empty text.
TEST_F(HostEncodings, AFailedConversionIsAnsweredAndKeepsTheText) {
  char sjis[32] = {};
  kSjisNihon.copy(sjis, kSjisNihon.size());
  plugin.host.failures().add("ConvertBuffer", kx_fourcc("FAIL"));
  EXPECT_EQ(ShiftJIS_To_UTF8(sjis, 31), kx_fourcc("FAIL"));
  EXPECT_EQ(std::string(sjis), kSjisNihon);
  // Both settings are tried, because with false an unmappable character is cut and reported as
  // success; a failure of the host must not end that way.
  for (bool keep : {false, true}) {
    char utf8[32] = {};
    kUtf8Nihon.copy(utf8, kUtf8Nihon.size());
    plugin.host.failures().add("ConvertBuffer", kx_fourcc("FAIL"));
    EXPECT_EQ(UTF8_To_ShiftJIS_IfCanMap(utf8, keep), kx_fourcc("FAIL"));
    EXPECT_EQ(std::string(utf8), kUtf8Nihon);
  }
}

TEST_F(HostEncodings, Utf8BecomesShiftJisWhenItCanMap) {
  char text[32] = {};
  kUtf8Nihon.copy(text, kUtf8Nihon.size());
  ASSERT_EQ(UTF8_To_ShiftJIS_IfCanMap(text, true), kNoErr);
  EXPECT_EQ(std::string(text), kSjisNihon);

  char plain[32] = "KALDORIX5: Live Border";
  ASSERT_EQ(UTF8_To_ShiftJIS_IfCanMap(plain, false), kNoErr);
  EXPECT_STREQ(plain, "KALDORIX5: Live Border");
}

// With true the text stays whole and the code tells why; with false the text ends before the first
// character that cannot be mapped and the call succeeds.
TEST_F(HostEncodings, UnmappableUtf8IsKeptOrCut) {
  const std::string withEmoji = "ab\xf0\x9f\x98\x80";
  char kept[32] = {};
  withEmoji.copy(kept, withEmoji.size());
  EXPECT_EQ(UTF8_To_ShiftJIS_IfCanMap(kept, true), kCantMapCharErr);
  EXPECT_EQ(std::string(kept), withEmoji);

  char cut[32] = {};
  withEmoji.copy(cut, withEmoji.size());
  ASSERT_EQ(UTF8_To_ShiftJIS_IfCanMap(cut, false), kNoErr);
  EXPECT_STREQ(cut, "ab");
}

TEST(Utf8Prefix, NeverEndsInsideASequence) {
  // The literal is split because c and d are hexadecimal digits and would otherwise be read as
  // part of the last escape.
  const std::string text = "ab\xe2\x80\x99" "cd";  // a three-byte quote at 2..4
  EXPECT_EQ(utf8_prefix_length(text, 100), text.size());
  EXPECT_EQ(utf8_prefix_length(text, 2), 2u);
  // Limits 3 and 4 fall inside the quote and go back to 2, where it begins; 5 is just behind it
  // and is kept.
  EXPECT_EQ(utf8_prefix_length(text, 3), 2u);
  EXPECT_EQ(utf8_prefix_length(text, 4), 2u);
  EXPECT_EQ(utf8_prefix_length(text, 5), 5u);
  EXPECT_EQ(utf8_prefix_length(text, 0), 0u);
}
