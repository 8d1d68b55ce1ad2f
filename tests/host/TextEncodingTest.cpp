/*
 * Converts short texts between Shift-JIS and UTF-8 and checks the error, the bytes and the
 * reported length. The length counts the bytes written even when the conversion stops with an
 * error, so the tests build their result from it and not from a terminator. Whole characters
 * converted before the stop are kept.
 */
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

#include "AICharacterEncoding.h"
#include "AIErrors.h"

using kxhost::convertEncoding;

namespace {

// "日本" in Shift-JIS and in UTF-8.
const std::string kSjis = "\x93\xfa\x96\x7b";
// Each character takes two bytes in Shift-JIS and three here, so the text grows from four bytes to
// six. The short-output and in-place tests rely on that growth.
const std::string kUtf8 = "\xe6\x97\xa5\xe6\x9c\xac";

}  // namespace

TEST(TextEncoding, ConvertsBothWays) {
  char out[32];
  size_t length = 0;
  ASSERT_EQ(convertEncoding(kSjis.data(), kSjis.size(), kAIJapaneseCharacterEncoding, out, sizeof out,
                            kAIUTF8CharacterEncoding, &length, true),
            kNoErr);
  EXPECT_EQ(std::string(out, length), kUtf8);
  ASSERT_EQ(convertEncoding(kUtf8.data(), kUtf8.size(), kAIUTF8CharacterEncoding, out, sizeof out,
                            kAIJapaneseCharacterEncoding, &length, true),
            kNoErr);
  EXPECT_EQ(std::string(out, length), kSjis);
}

TEST(TextEncoding, ReportsShortOutputAtACharacterBoundary) {
  // Room for the first three-byte character and one byte of the second. The second must not be
  // split, so the length stops at 3.
  char out[4];
  size_t length = 0;
  EXPECT_EQ(convertEncoding(kSjis.data(), kSjis.size(), kAIJapaneseCharacterEncoding, out, sizeof out,
                            kAIUTF8CharacterEncoding, &length, true),
            kOutputTooShortErr);
  EXPECT_EQ(std::string(out, length), kUtf8.substr(0, 3));
}

TEST(TextEncoding, ReportsUnmappableCharacters) {
  // The letter exists in both encodings, the four-byte character after it has no Shift-JIS form.
  // Conversion stops there with a length of 1.
  const std::string emoji = "a\xf0\x9f\x98\x80";
  char out[16];
  size_t length = 0;
  EXPECT_EQ(convertEncoding(emoji.data(), emoji.size(), kAIUTF8CharacterEncoding, out, sizeof out,
                            kAIJapaneseCharacterEncoding, &length, true),
            kCantMapCharErr);
  EXPECT_EQ(std::string(out, length), "a");
}

TEST(TextEncoding, ConvertsInPlace) {
  // Source and destination overlap while the text grows: the first character's three output bytes
  // cover byte 2, where the second character begins. The input has to be read or set aside before
  // it is overwritten.
  char buffer[16] = {};
  kSjis.copy(buffer, kSjis.size());
  size_t length = 0;
  ASSERT_EQ(convertEncoding(buffer, kSjis.size(), kAIJapaneseCharacterEncoding, buffer, 15, kAIUTF8CharacterEncoding,
                            &length, true),
            kNoErr);
  EXPECT_EQ(std::string(buffer, length), kUtf8);
}

TEST(TextEncoding, RefusesUnknownEncodingsAndNullArguments) {
  char out[4];
  size_t length = 0;
  EXPECT_EQ(convertEncoding("a", 1, 99, out, 4, kAIUTF8CharacterEncoding, &length, true), kBadParameterErr);
  EXPECT_EQ(convertEncoding("a", 1, kAIUTF8CharacterEncoding, out, 4, kAIUTF8CharacterEncoding, nullptr, true),
            kBadParameterErr);
}
