// An alert as kxhost prints it: the code on an error alert's last line named,
// the text on one line.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "AIErrors.h"
#include "AlertText.h"

namespace {

using kxhost::ShownAlert;

struct Shown {
  const char* name;
  ShownAlert alert;
  std::string printed;
};

// An unsigned number on the last line is read as 32 bits and printed signed: 4294967188 is
// 4294967296 - 108, so -108. A last line that is no code stays in the text, its line break turned
// into a space: 4294967296 needs a 33rd bit, and "lines" has five characters, not four. Only an
// error alert's last line is read as a code, so PARM stays in a message alert.
const Shown kShown[] = {
    {"NumberCode", {ShownAlert::Kind::error, "No memory.\n4294967188"}, "error alert -108 (out of memory): No memory."},
    {"MinusOne", {ShownAlert::Kind::error, "Odd.\n4294967295"}, "error alert -1 (preset file error): Odd."},
    {"CharacterCode", {ShownAlert::Kind::error, "Unknown error.\nPARM"},
     "error alert 'PARM' (bad parameter): Unknown error."},
    {"SmallNumber", {ShownAlert::Kind::error, "Full.\n271"}, "error alert 271 (out of memory): Full."},
    {"NoCodeLine", {ShownAlert::Kind::error, "Just words"}, "error alert: Just words"},
    {"NumberPastThirtyTwoBits", {ShownAlert::Kind::error, "Big.\n4294967296"}, "error alert: Big. 4294967296"},
    {"LastLineOfFiveCharacters", {ShownAlert::Kind::error, "Two\nlines"}, "error alert: Two lines"},
    {"MessageKeepsItsLastLine", {ShownAlert::Kind::message, "Careful.\nPARM"}, "message alert: Careful. PARM"},
    {"Question", {ShownAlert::Kind::question, "Proceed?"}, "question: Proceed?"},
};

// googletest finds this by the namespace of its argument; without it a failure would show the
// struct's bytes in place of the row's name.
void PrintTo(const Shown& s, std::ostream* os) { *os << s.name; }

class AlertText : public ::testing::TestWithParam<Shown> {};

TEST_P(AlertText, NamesTheCodeOnOneLine) { EXPECT_EQ(kxhost::alertText(GetParam().alert), GetParam().printed); }

INSTANTIATE_TEST_SUITE_P(Alerts, AlertText, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlertCode, IsReadFromTheLastLineOnly) {
  EXPECT_EQ(kxhost::alertCode("Unknown error.\nPARM"), kBadParameterErr);
  // Without a line break the only line is the message, so even a word that names a code elsewhere
  // gives none.
  EXPECT_EQ(kxhost::alertCode("PARM"), std::nullopt);
  EXPECT_EQ(kxhost::alertCode("A\n"), std::nullopt);
}

struct Word {
  const char* word;
  std::optional<AIErr> code;
};

// The refused -2147483649 and 4294967296 lie just outside what 32 bits hold, signed and unsigned.
// A code's four characters may include a space, as in "EPN ", but not a tab or bytes past ASCII.
TEST(CodeOfWord, TakesNumbersOfEitherSignAndFourCharacters) {
  const Word words[] = {
      {"-108", kOutOfMemoryErr},       {"4294967188", kOutOfMemoryErr}, {"-1", -1},
      {"PARM", kBadParameterErr},      {"-2147483648", INT32_MIN},     {"-2147483649", std::nullopt},
      {"4294967296", std::nullopt},    {"PAR", std::nullopt},           {"", std::nullopt},
      {"12345678901", std::nullopt},
      // Begun as a number, a word is read as one: a mistyped -108 names no code.
      {"-1O8", std::nullopt},          {"1O8A", std::nullopt},          {"-", std::nullopt},
      {"EPN ", kPluginStartupErr},     {"PA\tM", std::nullopt},         {"PA\xC3\x9F", std::nullopt},
  };
  for (const Word& w : words) EXPECT_EQ(kxhost::codeOfWord(w.word), w.code) << w.word;
}

}  // namespace
