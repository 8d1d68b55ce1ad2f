// A word from outside quoted in a refusal: a few dozen bytes of it at most,
// cut at a character, every byte that could cut or steer the message escaped;
// and the nearest-name hint, unchanged at its edges and free for a word far
// longer than any name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NameChoices.h"
#include "QuotedWord.h"

namespace {

struct Quoting {
  const char* name;
  std::string word;
  std::string quoted;
};

const Quoting kQuotings[] = {
    {"Plain", "Ring 4", "'Ring 4'"},
    {"Empty", "", "''"},
    {"Nul", std::string("0x1\0.8p+3", 9), "'0x1\\x00.8p+3'"},
    {"ControlsAndDel", "\x1b[2J\r\n\x7f", "'\\x1B[2J\\x0D\\x0A\\x7F'"},
    {"C1ControlAndBadUtf8", "a\xc2\x9b" "b\xff\xe2\x82", "'a\\xC2\\x9Bb\\xFF\\xE2\\x82'"},
    {"Backslash", "C:\\x", "'C:\\\\x'"},
    {"WellFormedUtf8Kept", "Grüße €", "'Grüße €'"},
    {"JustFits", std::string(kxhost::kQuotedWordBytes, 'R'), "'" + std::string(kxhost::kQuotedWordBytes, 'R') + "'"},
    {"LongCut", std::string(200000, 'R'), "'" + std::string(kxhost::kQuotedWordBytes, 'R') + "...' (200000 bytes)"},
    // 13 euro signs are 39 bytes: the 14th would pass 40.
    {"LongCutAtACharacter", [] {
       std::string w;
       for (int i = 0; i < 20; ++i) w += "€";
       return w;
     }(),
     [] {
       std::string q = "'";
       for (int i = 0; i < 13; ++i) q += "€";
       return q + "...' (60 bytes)";
     }()},
    {"LongCutBeforeAnEscape", std::string(38, 'a') + std::string(5, '\0'),
     "'" + std::string(38, 'a') + "...' (43 bytes)"},
};

class QuotedWord : public ::testing::TestWithParam<Quoting> {};

TEST_P(QuotedWord, IsShortAndWhole) { EXPECT_EQ(kxhost::quotedWord(GetParam().word), GetParam().quoted); }

INSTANTIATE_TEST_SUITE_P(Cases, QuotedWord, ::testing::ValuesIn(kQuotings),
                         [](const auto& info) { return std::string(info.param.name); });

struct Hint {
  const char* name;
  std::string word;
  const char* nearest;
};

const std::vector<std::string> kNames = {"Ring", "Ring 4", "KALDORIX5: Warp Tool", "rgb"};

const Hint kHints[] = {
    {"OneLetterWrong", "Rign", "Ring"},
    {"Swapped", "rbg", "rgb"},
    {"CaseIgnored", "ring", "Ring"},
    {"SwappedAndShort", "KALDORIX5: Wrap Tol", "KALDORIX5: Warp Tool"},
    {"LongerByAsManyAsAllowed", "KALDORIX5: Warp Tool!!!!!!", "KALDORIX5: Warp Tool"},
    {"LongerByOneMore", "KALDORIX5: Warp Tool!!!!!!!", ""},
    {"OneLetterShort", "Rin", "Ring"},
    {"HeldByOneName", "Warp", "KALDORIX5: Warp Tool"},
    {"HeldByTwo", "in", ""},
    {"FarLongerThanAnyName", std::string(200000, 'R'), ""},
};

class NearestName : public ::testing::TestWithParam<Hint> {};

TEST_P(NearestName, IsTheOneMeant) { EXPECT_EQ(kxhost::nearestName(GetParam().word, kNames), GetParam().nearest); }

INSTANTIATE_TEST_SUITE_P(Cases, NearestName, ::testing::ValuesIn(kHints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
