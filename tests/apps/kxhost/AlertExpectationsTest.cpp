// The alerts a script expects: which lines are read ahead of the host's
// start, and which alert meets which expectation.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "script/AlertExpectations.h"
#include "script/ScriptError.h"

namespace {

using kxhost::ShownAlert;

struct ReadAhead {
  const char* name;
  std::string script;
  std::vector<std::string> taken;  // as unmet() says them
};

const ReadAhead kReadAhead[] = {
    {"UpToTheFirstOtherCommand",
     "\xEF\xBB\xBF" "expect alert none\r\n# a comment\n\n  expect alert -108  # trailing\necho a\nexpect alert PARM\n",
     {"line 1: never shown: an error alert without a code",
      "line 4: never shown: an error alert -108 (out of memory)"}},
    {"NothingBeforeACommand", "echo a\nexpect alert none\n", {}},
    {"StopsAtAMistypedCode", "expect alert -1O8\nexpect alert -108\n", {}},
    {"StopsAtALineItCannotRead", "expect alert none\nexpect \"alert\n",
     {"line 1: never shown: an error alert without a code"}},
    {"StopsAtAnExpectOfAnotherForm", "expect alert\nexpect alert none\n", {}},
};

// Lets gtest print a row by its name when a test fails.
void PrintTo(const ReadAhead& r, std::ostream* os) { *os << r.name; }

class ReadAheadLines : public ::testing::TestWithParam<ReadAhead> {};

TEST_P(ReadAheadLines, TakesTheExpectationsTheScriptBeginsWith) {
  kxscript::AlertExpectations expected;
  expected.readAhead(GetParam().script);
  EXPECT_EQ(expected.unmet(), GetParam().taken);
}

// The row's name ends the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, ReadAheadLines, ::testing::ValuesIn(kReadAhead),
                         [](const auto& info) { return std::string(info.param.name); });

// The runner gives every line again: one read ahead counts once, a later one
// is added.
TEST(AlertExpectations, ALineReadAheadIsNotAddedTwice) {
  kxscript::AlertExpectations expected;
  expected.readAhead("expect alert none\necho a\nexpect alert none\n");
  expected.add("none", 1);
  expected.add("none", 3);
  EXPECT_EQ(expected.unmet(), (std::vector<std::string>{"line 1: never shown: an error alert without a code",
                                                         "line 3: never shown: an error alert without a code"}));
}

TEST(AlertExpectations, EachIsMetOnceByAnAlertOfItsCode) {
  kxscript::AlertExpectations expected;
  expected.add("none", 1);
  expected.add("-108", 2);
  const ShownAlert noCode{ShownAlert::Kind::error, "Files are missing."};
  // The code is the alert's last line, here -108 as an unsigned 32-bit number: 4294967296 - 108 =
  // 4294967188.
  const ShownAlert noMemory{ShownAlert::Kind::error, "No memory.\n4294967188"};
  const ShownAlert badParameter{ShownAlert::Kind::error, "Unknown error.\nPARM"};
  // An alert with another code does not meet the expectation of none either; both stay open for
  // the alerts below.
  EXPECT_FALSE(expected.meet(badParameter));
  EXPECT_TRUE(expected.meet(noMemory));
  EXPECT_FALSE(expected.meet(noMemory));
  EXPECT_TRUE(expected.meet(noCode));
  EXPECT_FALSE(expected.meet(noCode));
  EXPECT_TRUE(expected.unmet().empty());
}

TEST(AlertExpectations, AWordThatNamesNoCodeIsRefused) {
  kxscript::AlertExpectations expected;
  // In turn: a letter O in a number, zero, three characters, seven characters, and a sign without
  // digits.
  for (const char* word : {"-1O8", "0", "PAR", "nothing", "-"})
    EXPECT_THROW(expected.add(word, 1), kxscript::ScriptError) << word;
  // A refused word leaves no expectation behind.
  EXPECT_TRUE(expected.unmet().empty());
}

}  // namespace
