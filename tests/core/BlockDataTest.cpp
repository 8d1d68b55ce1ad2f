/*
 * Checks how typed values are written to and read from a small text block: a header line of "$",
 * tab and name, then lines of tag, tab and value, each ended by a CR. Writing has an order: the
 * header starts the buffer afresh and every value is appended after it. The table tests write one
 * field, compare the exact text and read it back into a second zeroed field, or feed hand-made
 * text to the reader. The reader returns 1 when it finds the tag, even if the value is unusable
 * and the field stays as it was. The converted text types alone need a running plug-in, which
 * their fixture starts and quits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "AIColor.h"
#include "InProcessPlugin.h"
#include "core/BlockData.h"

namespace {

// The width of AIReal depends on the build. Rows with values beyond a float's range pick their
// expected result by this flag.
constexpr bool kSingle = sizeof(AIReal) == sizeof(float);


// A field of any type, zeroed.
struct Field {
  // Aligned and large enough to be viewed as any type in the tables. The zeros matter too: whole
  // colours are compared byte by byte, including union slots that no one writes.
  alignas(16) unsigned char bytes[600] = {};
  template <typename T>
  T& as() {
    return *reinterpret_cast<T*>(bytes);
  }
};

// The local buffer starts uninitialised, so the header has to be written before the value, which
// is appended to the text already there.
std::string blockWith(short type, Field& field) {
  char text[kBlockDataSize];
  setHeader_toBlockData(text, "");
  setTagValue_toBlockData(text, "A", type, field.bytes);
  return text;
}

// Fills just the member that belongs to the kind and leaves the rest zero, as the reader does with
// a zeroed field, so both can be compared with memcmp.
AIColor blockColor(AIColorTag kind, AIReal a, AIReal b = 0, AIReal c = 0, AIReal d = 0) {
  AIColor out{};
  out.kind = kind;
  if (kind == kGrayColor) out.c.g.gray = a;
  if (kind == kFourColor) out.c.f = {a, b, c, d};
  if (kind == kThreeColor) out.c.rgb = {a, b, c};
  return out;
}

// ---- Writing, then reading back ----

struct WriteCase {
  const char* name;
  short type;
  void (*fill)(Field&);
  const char* line;  // the line written for tag "A", without its CR; null: none
  size_t fieldSize;  // bytes compared after reading the line back; 0: not read back
};

class WritesAndReadsBack : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritesAndReadsBack, OneLinePerField) {
  const WriteCase& c = GetParam();
  Field field;
  c.fill(field);
  const std::string text = blockWith(c.type, field);
  // A type that has no written form adds no line at all, not even an empty one; the header stands
  // alone.
  if (!c.line) {
    EXPECT_EQ(text, "$\t\r");
    return;
  }
  EXPECT_EQ(text, "$\t\r" + std::string(c.line) + "\r");
  if (c.fieldSize == 0) return;
  // A fresh zeroed field, so that equal bytes can only come from the line that was read.
  Field back;
  EXPECT_EQ(getTagValue_fromBlockData(text.c_str(), "A", c.type, back.bytes), 1);
  EXPECT_EQ(std::memcmp(back.bytes, field.bytes, c.fieldSize), 0);
}

// Rows with size 0 lose something on the way: 2/3 is kept as 0.666667, tabs and line ends turn
// into spaces, and a bool byte of 7 becomes 1. Fixed values count in 65536ths, so 98304 is written
// as 1.500000. A colour is its kind followed by always four numbers, with 0 for those its kind
// lacks. The accented text has 11 bytes, and its terminator makes 12.
INSTANTIATE_TEST_SUITE_P(
    Types, WritesAndReadsBack,
    ::testing::Values(
        WriteCase{"long", kTagLong, [](Field& f) { f.as<int64_t>() = -5000000000; }, "A\t-5000000000", 8},
        WriteCase{"short", kTagShort, [](Field& f) { f.as<int16_t>() = -32768; }, "A\t-32768", 2},
        WriteCase{"text", kTagText, [](Field& f) { std::strcpy(f.as<char[600]>(), "caf\xc3\xa9 Nr. 5"); },
                  "A\tcaf\xc3\xa9 Nr. 5", 12},
        WriteCase{"text_breaks_become_spaces", kTagText,
                  [](Field& f) { std::strcpy(f.as<char[600]>(), "a\tb\rc\nd$\te"); }, "A\ta b c d$ e", 0},
        WriteCase{"pascal_text", kTagPascalText, [](Field& f) { std::memcpy(f.bytes, "\x03xyz", 4); }, "A\txyz", 4},
        WriteCase{"bool_false", kTagBool, [](Field& f) { f.bytes[0] = 0; }, "A\t0", 1},
        WriteCase{"bool_true", kTagBool, [](Field& f) { f.bytes[0] = 1; }, "A\t1", 1},
        WriteCase{"bool_any_byte", kTagBool, [](Field& f) { f.bytes[0] = 7; }, "A\t1", 0},
        WriteCase{"float", kTagFloat, [](Field& f) { f.as<float>() = -0.25f; }, "A\t-0.250000", 4},
        WriteCase{"double", kTagDouble, [](Field& f) { f.as<AIReal>() = 1.5; }, "A\t1.500000", sizeof(AIReal)},
        WriteCase{"double_six_decimals", kTagDouble, [](Field& f) { f.as<AIReal>() = 2.0 / 3.0; }, "A\t0.666667", 0},
        WriteCase{"fixed", kTagFixed, [](Field& f) { f.as<int32_t>() = 98304; }, "A\t1.500000", 4},
        WriteCase{"unsigned_long", kTagUnsignedLong, [](Field& f) { f.as<uint64_t>() = UINT64_MAX; },
                  "A\t18446744073709551615", 8},
        WriteCase{"int", kTagInt, [](Field& f) { f.as<int32_t>() = -7; }, "A\t-7", 4},
        WriteCase{"point", kTagPoint,
                  [](Field& f) {
                    // Both numbers are exact in a float and in a double, so six decimals bring
                    // back the same bytes in either build.
                    f.as<AIRealPoint>() = {12, -3.5};
                  },
                  "A\t12.000000,-3.500000", sizeof(AIRealPoint)},
        WriteCase{"gray", kTagColor, [](Field& f) { f.as<AIColor>() = blockColor(kGrayColor, 0.25); },
                  "A\t0,0.250000,0.000000,0.000000,0.000000", sizeof(AIColor)},
        WriteCase{"four_colour", kTagColor, [](Field& f) { f.as<AIColor>() = blockColor(kFourColor, 0.5, 0.25, 0, 1); },
                  "A\t1,0.500000,0.250000,0.000000,1.000000", sizeof(AIColor)},
        WriteCase{"three_colour", kTagColor, [](Field& f) { f.as<AIColor>() = blockColor(kThreeColor, 1, 0.5, 0); },
                  "A\t5,1.000000,0.500000,0.000000,0.000000", sizeof(AIColor)},
        WriteCase{"none_colour", kTagColor, [](Field& f) { f.as<AIColor>() = blockColor(kNoneColor, 0); },
                  "A\t6,0.000000,0.000000,0.000000,0.000000", sizeof(AIColor)},
        WriteCase{"converted_text_is_never_written", kTagConvertedText, [](Field& f) { f.bytes[0] = 'x'; }, nullptr, 0},
        WriteCase{"converted_pascal_text_is_never_written", kTagConvertedPascalText,
                  [](Field& f) { std::memcpy(f.bytes, "\x01x", 2); }, nullptr, 0},
        WriteCase{"unknown_type", 14, [](Field&) {}, nullptr, 0},
        WriteCase{"negative_type", -1, [](Field&) {}, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Reading values ----

struct ReadCase {
  const char* name;
  short type;
  const char* value;
  // Preloads the field, so that a value left alone can be told from one written as zero; null
  // leaves the zeros.
  void (*before)(Field&);
  void (*check)(Field&);
};

class ReadsValues : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsValues, ParsesOrLeavesTheFieldAlone) {
  const ReadCase& c = GetParam();
  Field field;
  if (c.before) c.before(field);
  const std::string text = std::string("$\t\rA\t") + c.value + "\r";
  // The result is 1 for every row, also for those whose value cannot be parsed: it says that the
  // tag was found, not that the field was changed.
  EXPECT_EQ(getTagValue_fromBlockData(text.c_str(), "A", c.type, field.bytes), 1);
  c.check(field);
}

// Written as 64 bits but also checked through a 16-bit view, which sees 7 because the low byte
// comes first on a little-endian machine.
void seven(Field& f) { f.as<int64_t>() = 7; }
// The row keeps nothing but the pointer to these characters, so the string has to outlive the
// tests; a temporary would be gone by then.
const std::string kThreeHundredPs(300, 'p');

INSTANTIATE_TEST_SUITE_P(
    Values, ReadsValues,
    ::testing::Values(
        ReadCase{"short_clamped_up", kTagShort, "40000", nullptr, [](Field& f) { EXPECT_EQ(f.as<int16_t>(), 32767); }},
        ReadCase{"short_clamped_down", kTagShort, "-40000", nullptr,
                 [](Field& f) { EXPECT_EQ(f.as<int16_t>(), -32768); }},
        ReadCase{"short_leading_digits", kTagShort, " 12abc", nullptr, [](Field& f) { EXPECT_EQ(f.as<int16_t>(), 12); }},
        ReadCase{"short_no_number", kTagShort, "abc", seven, [](Field& f) { EXPECT_EQ(f.as<int16_t>(), 7); }},
        ReadCase{"int_clamped", kTagInt, "99999999999", nullptr,
                 [](Field& f) { EXPECT_EQ(f.as<int32_t>(), INT32_MAX); }},
        ReadCase{"long_no_number", kTagLong, "", seven, [](Field& f) { EXPECT_EQ(f.as<int64_t>(), 7); }},
        ReadCase{"unsigned_long_of_minus_one", kTagUnsignedLong, "-1", nullptr,
                 [](Field& f) { EXPECT_EQ(f.as<uint64_t>(), UINT64_MAX); }},
        ReadCase{"bool_zero", kTagBool, "0", [](Field& f) { f.bytes[0] = 1; }, [](Field& f) { EXPECT_EQ(f.bytes[0], 0); }},
        ReadCase{"bool_two", kTagBool, "2", nullptr, [](Field& f) { EXPECT_EQ(f.bytes[0], 1); }},
        ReadCase{"bool_word", kTagBool, "off", nullptr, [](Field& f) { EXPECT_EQ(f.bytes[0], 1); }},
        ReadCase{"bool_empty", kTagBool, "", nullptr, [](Field& f) { EXPECT_EQ(f.bytes[0], 1); }},
        ReadCase{"bool_zero_zero", kTagBool, "00", nullptr, [](Field& f) { EXPECT_EQ(f.bytes[0], 1); }},
        ReadCase{"double_exponent", kTagDouble, "1e3", nullptr, [](Field& f) { EXPECT_EQ(f.as<AIReal>(), 1000); }},
        ReadCase{"double_nan", kTagDouble, "nan", [](Field& f) { f.as<AIReal>() = 2; },
                 [](Field& f) { EXPECT_EQ(f.as<AIReal>(), 2); }},
        ReadCase{"double_infinite", kTagDouble, "-inf", [](Field& f) { f.as<AIReal>() = 2; },
                 [](Field& f) { EXPECT_EQ(f.as<AIReal>(), 2); }},
        // 1e39 fits a double, not a float: the CS6 build refuses it like infinity.
        ReadCase{"double_past_the_build", kTagDouble, "1e39", [](Field& f) { f.as<AIReal>() = 2; },
                 [](Field& f) { EXPECT_EQ(f.as<AIReal>(), kSingle ? AIReal(2) : AIReal(1e39)); }},
        ReadCase{"point_past_the_build", kTagPoint, "1,-1e39", [](Field& f) { f.as<AIRealPoint>() = {5, 6}; },
                 [](Field& f) { EXPECT_EQ(f.as<AIRealPoint>().h, kSingle ? AIReal(5) : AIReal(1)); }},
        ReadCase{"colour_past_the_build", kTagColor, "0,1e39,0,0,0", [](Field& f) { f.as<AIColor>() = blockColor(kGrayColor, 0.5); },
                 [](Field& f) { EXPECT_EQ(f.as<AIColor>().c.g.gray, kSingle ? AIReal(0.5) : AIReal(1e39)); }},
        ReadCase{"float_word", kTagFloat, "x", [](Field& f) { f.as<float>() = 3; },
                 [](Field& f) { EXPECT_EQ(f.as<float>(), 3); }},
        ReadCase{"fixed_truncates_toward_zero", kTagFixed, "-1.00001", nullptr,
                 [](Field& f) { EXPECT_EQ(f.as<int32_t>(), -65536); }},
        ReadCase{"fixed_clamped", kTagFixed, "1e20", nullptr, [](Field& f) { EXPECT_EQ(f.as<int32_t>(), INT32_MAX); }},
        ReadCase{"point_with_blank", kTagPoint, "1, -2", nullptr,
                 [](Field& f) {
                   // A blank after the comma is accepted. With the second number missing, out of
                   // range or behind a semicolon, the rows around this one find the old
                   // coordinates, so a point is stored whole or not at all.
                   EXPECT_EQ(f.as<AIRealPoint>().h, 1);
                   EXPECT_EQ(f.as<AIRealPoint>().v, -2);
                 }},
        ReadCase{"point_half", kTagPoint, "1", [](Field& f) { f.as<AIRealPoint>() = {5, 6}; },
                 [](Field& f) { EXPECT_EQ(f.as<AIRealPoint>().h, 5); }},
        ReadCase{"point_semicolon", kTagPoint, "1;2", [](Field& f) { f.as<AIRealPoint>() = {5, 6}; },
                 [](Field& f) { EXPECT_EQ(f.as<AIRealPoint>().v, 6); }},
        ReadCase{"colour_other_kind_keeps_components", kTagColor, "6,0.000000,0.000000,0.000000,0.000000",
                 [](Field& f) { f.as<AIColor>() = blockColor(kFourColor, 0.5, 0.25, 0.125, 1); },
                 [](Field& f) {
                   // Kind 6 has no components, so the kind alone is replaced and the old
                   // four-colour numbers stay in the union. Of the other kinds tried, -1 is
                   // stored, while -2 and 9 leave the colour as it was.
                   EXPECT_EQ(f.as<AIColor>().kind, kNoneColor);
                   EXPECT_EQ(f.as<AIColor>().c.f.cyan, 0.5);
                   EXPECT_EQ(f.as<AIColor>().c.f.black, 1);
                 }},
        ReadCase{"colour_gray_takes_the_first", kTagColor, "0,0.5,9,9,9", nullptr,
                 [](Field& f) {
                   // Gray uses the first of the four numbers; the 9s after it are ignored.
                   EXPECT_EQ(f.as<AIColor>().kind, kGrayColor);
                   EXPECT_EQ(f.as<AIColor>().c.g.gray, 0.5);
                 }},
        ReadCase{"colour_none_stored", kTagColor, "-1,0.000000,0.000000,0.000000,0.000000",
                 [](Field& f) { f.as<AIColor>() = blockColor(kThreeColor, 1, 1, 1); },
                 [](Field& f) { EXPECT_EQ(f.as<AIColor>().kind, -1); }},
        ReadCase{"colour_below_none_stored", kTagColor, "-2,0,0,0,0",
                 [](Field& f) { f.as<AIColor>() = blockColor(kThreeColor, 1, 1, 1); },
                 [](Field& f) { EXPECT_EQ(f.as<AIColor>().kind, kThreeColor); }},
        ReadCase{"colour_unknown_kind", kTagColor, "9,0,0,0,0",
                 [](Field& f) { f.as<AIColor>() = blockColor(kThreeColor, 1, 1, 1); },
                 [](Field& f) { EXPECT_EQ(f.as<AIColor>().kind, kThreeColor); }},
        ReadCase{"colour_cut_short", kTagColor, "5,1", [](Field& f) { f.as<AIColor>() = blockColor(kGrayColor, 0.5); },
                 [](Field& f) {
                   // Two of the five parts are not enough: neither the kind nor the gray value
                   // changes, so a new kind never ends up beside old components.
                   EXPECT_EQ(f.as<AIColor>().kind, kGrayColor);
                   EXPECT_EQ(f.as<AIColor>().c.g.gray, 0.5);
                 }},
        ReadCase{"pascal_text_cut_to_255", kTagPascalText, kThreeHundredPs.c_str(), nullptr,
                 [](Field& f) {
                   // The first byte holds the length and cannot exceed 255. The text then fills
                   // bytes 1 to 255, and byte 256 is still 0, so no further character was stored.
                   EXPECT_EQ(f.bytes[0], 255);
                   EXPECT_EQ(f.bytes[255], 'p');
                   EXPECT_EQ(f.bytes[256], 0);
                 }},
        ReadCase{"unknown_type_found_but_unchanged", 20, "5", seven, [](Field& f) { EXPECT_EQ(f.as<int64_t>(), 7); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Finding lines ----

struct LookupCase {
  const char* name;
  const char* text;
  const char* tag;
  bool found;
  int32_t value;  // when found
};

class FindsTags : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindsTags, FirstWholeTagOfTheFirstBlock) {
  const LookupCase& c = GetParam();
  // A value that no row contains: if the tag is not found, it must still be there.
  int32_t field = -99;
  EXPECT_EQ(getTagValue_fromBlockData(c.text, c.tag, kTagInt, &field), c.found ? 1 : 0);
  EXPECT_EQ(field, c.found ? c.value : -99);
}

// CR, LF and both pairs of them end a line, empty lines are skipped, and the last line needs no
// end. Tags match whole and by case, so F is not found in F2. A second line starting with "$" ends
// the search, which hides B in the second block. A line without a tab matches nothing but does not
// stop the lines after it from being found.
INSTANTIATE_TEST_SUITE_P(Lines, FindsTags,
                         ::testing::Values(LookupCase{"cr", "$\t\rA\t12\r", "A", true, 12},
                                           LookupCase{"missing", "$\t\rA\t12\r", "B", false, 0},
                                           LookupCase{"lf", "$\t\nA\t12\nB\t3\n", "B", true, 3},
                                           LookupCase{"cr_lf", "$\t\r\nA\t12\r\nB\t3\r\n", "B", true, 3},
                                           LookupCase{"lf_cr", "$\t\n\rA\t12\n\rB\t3\n\r", "B", true, 3},
                                           LookupCase{"empty_lines", "$\t\r\r\r\rB\t3\r", "B", true, 3},
                                           LookupCase{"last_line_without_end", "$\t\rA\t12", "A", true, 12},
                                           LookupCase{"second_block", "$\tOne\rA\t1\r$\tTwo\rB\t2\r", "B", false, 0},
                                           LookupCase{"first_match_wins", "$\t\rA\t1\rA\t2\r", "A", true, 1},
                                           LookupCase{"tag_case", "$\t\ra\t1\rA\t2\r", "A", true, 2},
                                           LookupCase{"prefix_tag", "$\t\rF2\t2\rF\t1\r", "F", true, 1},
                                           LookupCase{"longer_tag", "$\t\rF\t1\rF2\t2\r", "F2", true, 2},
                                           LookupCase{"line_without_tab", "$\t\rA\rB\t5\r", "A", false, 0},
                                           LookupCase{"after_line_without_tab", "$\t\rA\rB\t5\r", "B", true, 5},
                                           LookupCase{"too_short", "$", "", false, 0},
                                           LookupCase{"empty", "", "A", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name of a preset is fetched by asking for the empty tag, which yields what follows "$" and
// the tab in the header line.
TEST(BlockData, TheHeaderLineReadsAsTheEmptyTag) {
  char name[kBlockValueSize] = "x";
  EXPECT_EQ(getTagValue_fromBlockData("$\tMy preset\rA\t1\r", "", kTagText, name), 1);
  EXPECT_STREQ(name, "My preset");
}

TEST(BlockData, AValueIsCutToFitAtACharacterBoundary) {
  // 509 ASCII bytes, then a three-byte character that would end at byte 512.
  const std::string value = std::string(509, 'v') + "\xe2\x80\x99" + "tail";
  const std::string text = "$\t\rT\t" + value + "\r";
  char field[1024];
  // The field has room for 1024 bytes, so the cut comes from the reader's own limit. 509 bytes and
  // the three-byte character make 512, which leaves no room for the terminator; the character is
  // dropped whole and the text ends at 509.
  ASSERT_EQ(getTagValue_fromBlockData(text.c_str(), "T", kTagText, field, sizeof field), 1);
  EXPECT_EQ(std::string(field), std::string(509, 'v'));

  char small[8];
  // Here the size of the field is the tighter limit: 8 bytes hold 7 characters and the terminator.
  ASSERT_EQ(getTagValue_fromBlockData(text.c_str(), "T", kTagText, small, sizeof small), 1);
  EXPECT_STREQ(small, "vvvvvvv");
}

struct HeaderCase {
  const char* name;
  std::string presetName;
  std::string header;
};

class WritesHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WritesHeaders, NamesCannotBreakTheBlock) {
  // The buffer starts with other text to show that the header replaces what is there and is not
  // added to it.
  char text[kBlockDataSize] = "old text that is discarded";
  setHeader_toBlockData(text, GetParam().presetName.c_str());
  EXPECT_EQ(std::string(text), GetParam().header);
}

// Each tab or line end in a name becomes one space, as it would otherwise split the header line. A
// dollar is replaced just at the start, so "$" and tab before "Two" become two spaces. The limit
// is 255 bytes: 253 letters and a three-byte character would make 256, so that character is left
// out whole.
INSTANTIATE_TEST_SUITE_P(
    Names, WritesHeaders,
    ::testing::Values(HeaderCase{"empty", "", "$\t\r"}, HeaderCase{"plain", "Preset #4", "$\tPreset #4\r"},
                      HeaderCase{"tab_and_line_ends", "a\tb\rc\nd", "$\ta b c d\r"},
                      HeaderCase{"leading_dollar", "$\tTwo", "$\t  Two\r"},
                      HeaderCase{"inner_dollar_kept", "US$ 5", "$\tUS$ 5\r"},
                      HeaderCase{"cut_to_255", std::string(300, 'n'), "$\t" + std::string(255, 'n') + "\r"},
                      HeaderCase{"cut_at_a_character", std::string(253, 'n') + "\xe6\x97\xa5",
                                 "$\t" + std::string(253, 'n') + "\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlockData, AHeaderNameWithoutTerminatorIsReadNoFurtherThanItsField) {
  struct {
    char presetName[256];
    // Lies right behind the name, so reading past the field would bring these letters into the
    // header.
    char after[8];
  } record;
  // Fills all 256 bytes and leaves no terminator; the header must stop by count, after 255.
  std::memset(record.presetName, 'q', sizeof record.presetName);
  std::memcpy(record.after, "AFTER", 6);
  char text[kBlockDataSize];
  setHeader_toBlockData(text, record.presetName);
  EXPECT_EQ(std::string(text), "$\t" + std::string(255, 'q') + "\r");
}

TEST(BlockData, ABlockNeverOutgrowsItsBuffer) {
  char text[kBlockDataSize];
  setHeader_toBlockData(text, "full");
  char value[kBlockValueSize];
  std::memset(value, 'x', 500);
  value[500] = '\0';
  // One line takes 503 bytes: tag, tab, 500 characters and the CR. Lines that no longer fit are
  // left out, not cut.
  for (int k = 0; k < 100; ++k) setTagValue_toBlockData(text, "V", kTagText, value);
  const size_t length = std::strlen(text);
  EXPECT_LT(length, kBlockDataSize);
  // After a 503-byte line has been refused, less than one such line and its terminator can be
  // free, which the 510 covers with a little to spare.
  EXPECT_GT(length, kBlockDataSize - 510);
  EXPECT_EQ(text[length - 1], '\r');  // whole lines only
  int32_t small = 1;
  // A short line may still fit into the rest or not; in both cases the text has to stay inside the
  // buffer.
  setTagValue_toBlockData(text, "Z", kTagInt, &small);
  EXPECT_LT(std::strlen(text), kBlockDataSize);
}

TEST(BlockData, AValueThatCannotBeReadBackIsNotWritten) {
  // Just for builds with double reals, since 1e300 lies outside the range of a float.
  if constexpr (sizeof(AIReal) == sizeof(double)) {
    // Two reals of 300 digits each: longer than any value read back.
    AIRealPoint huge{static_cast<AIReal>(1e300), static_cast<AIReal>(-1e300)};
    char text[kBlockDataSize];
    setHeader_toBlockData(text, "");
    setTagValue_toBlockData(text, "P", kTagPoint, &huge);
    // The line is dropped whole. A shortened one would have read back as a different number.
    EXPECT_STREQ(text, "$\t\r");
  }
}

// ---- The converted codes go through the host ----

class ConvertedText : public ::testing::Test {
 protected:
  // If the start fails, the ASSERT keeps the test body from running, while TearDown is still
  // called.
  void SetUp() override { ASSERT_EQ(plugin.start(), kNoErr); }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }
  InProcessPlugin plugin;
};

TEST_F(ConvertedText, PascalTextBecomesShiftJis) {
  unsigned char field[256] = {};
  ASSERT_EQ(getTagValue_fromBlockData("$\t\rN\t\xe6\x97\xa5\xe6\x9c\xac\r", "N", kTagConvertedPascalText, field), 1);
  // The length counts converted bytes: two characters, six bytes in UTF-8, take four bytes in
  // Shift-JIS.
  EXPECT_EQ(field[0], 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(field + 1), 4), "\x93\xfa\x96\x7b");
}

TEST_F(ConvertedText, PascalTextIsCutTo255Bytes) {
  const std::string text = "$\t\rN\t" + std::string(400, 'a') + "\r";
  // Exactly one length byte and 255 characters. No size is passed to the call, so the limit must
  // come from the type.
  unsigned char field[256] = {};
  ASSERT_EQ(getTagValue_fromBlockData(text.c_str(), "N", kTagConvertedPascalText, field), 1);
  EXPECT_EQ(field[0], 255);
}

TEST_F(ConvertedText, LongTextIsReadThroughTheGlobalsBufferAndCutAtItsLimit) {
  const std::string text = "$\t\rL\t" + std::string(kLongTextSize + 100, 'b') + "\rM\t1\r";
  // Room for the longest text, its terminator and 16 guard bytes; the 'z' right behind the
  // terminator must survive.
  std::string field(kLongTextSize + 1 + 16, 'z');
  ASSERT_EQ(getTagValue_fromBlockData(text.c_str(), "L", kTagConvertedText, field.data()), 1);
  EXPECT_EQ(std::strlen(field.c_str()), kLongTextSize);
  EXPECT_EQ(field[kLongTextSize + 1], 'z');
}

TEST_F(ConvertedText, LongTextStopsBeforeAnUnmappableCharacter) {
  char field[64];
  // The literal is split after \x80 because a hex escape takes in every hex digit that follows,
  // and c and d are such digits.
  ASSERT_EQ(getTagValue_fromBlockData("$\t\rL\tab\xf0\x9f\x98\x80"
                                      "cd\r",
                                      "L", kTagConvertedText, field),
            1);
  // The emoji has no Shift-JIS form, so the text ends before it. The "cd" behind it is lost as
  // well, though the call still reports the tag as found.
  EXPECT_STREQ(field, "ab");
}

}  // namespace
