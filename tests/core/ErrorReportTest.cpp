/*
 * Checks the text an error code turns into and when an alert appears at all. The table-driven
 * cases and the two table tests need no host, while the last test starts the plug-in in-process
 * and reads back the alerts the host recorded.
 */
#include "core/ErrorReport.h"

#include <gtest/gtest.h>

#include "AIErrors.h"
#include "InProcessPlugin.h"

namespace {

const std::string kMemory = "The filter cannot complete because there isn\xE2\x80\x99t enough memory (RAM) available.";

struct AlertCase {
  int32_t code;
  std::string text;
};

class ErrorAlertText : public ::testing::TestWithParam<AlertCase> {};

TEST_P(ErrorAlertText, IsTheMessageOverTheCodeLine) {
  EXPECT_EQ(qvr::error_alert_text(GetParam().code), GetParam().text);
}

// The second line shows the code as an unsigned decimal or as its four characters. -108 becomes
// 4294967296 - 108 = 4294967188, and 65535 still prints as a number, but 65536 prints as the bytes
// 00 01 00 00. That case gives its length, 15 characters of text plus 4 bytes, because the first
// zero byte would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorAlertText,
    ::testing::Values(AlertCase{-108, kMemory + "\n4294967188"}, AlertCase{271, kMemory + "\n271"},
                      AlertCase{-1, "Unknown error.\n4294967295"}, AlertCase{65535, "Unknown error.\n65535"},
                      AlertCase{-65536, "Unknown error.\n4294901760"},
                      AlertCase{kx_fourcc("!sel"), "You must select a path first.\n!sel"},
                      AlertCase{kx_fourcc("AqsF"), "Unknown error.\nAqsF"},
                      AlertCase{kx_fourcc("GRP?"), "Unknown error.\nGRP?"},
                      AlertCase{kx_fourcc("EPN "), "Unknown error.\nEPN "},
                      AlertCase{kx_fourcc("DOC?"), "Document not found\nDOC?"},
                      AlertCase{kx_fourcc("xxxx"), "Unknown error.\nxxxx"},
                      AlertCase{65536, std::string("Unknown error.\n\x00\x01\x00\x00", 19)}));

}  // namespace

TEST(ErrorTable, HasItsTwentyFourRowsAndTheEndRow) {
  // Code 0 marks the end row, so the walk stops there without counting it.
  int rows = 0;
  while (qvrErrorTable[rows].code != 0) ++rows;
  EXPECT_EQ(rows, 24);
  EXPECT_EQ(qvrErrorTable[rows].message, nullptr);
}

TEST(ErrorTable, TheLongestMessageFitsTheAlertWhole) {
  const std::string text = qvr::error_alert_text(kx_fourcc("UnEx"));
  EXPECT_EQ(text.substr(0, 33), "A path with more than a basic App");
  const std::string tail = "by selecting the Expand Appearnce command.\nUnEx";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(ReportError, ShowsTheHostErrorAlertExceptForSuccessAndCancel) {
  InProcessPlugin p;
  ASSERT_EQ(p.start(), kNoErr);
  qvr::report_error(kNoErr);
  qvr::report_error(kCanceledErr);
  EXPECT_TRUE(p.host.user().shown().empty());
  qvr::report_error(kNoSelectionErr);
  // A caller's message does not lift the silence for a cancel: of the five calls only the third
  // and fifth leave an alert.
  qvr::report_error(kCanceledErr, "Preset File Error!");
  qvr::report_error(kx_fourcc("!oPn"), "Preset File Error!");
  ASSERT_EQ(p.host.user().shown().size(), 2u);
  EXPECT_EQ(p.host.user().shown()[0].kind, kxhost::ShownAlert::Kind::error);
  EXPECT_EQ(p.host.user().shown()[0].text, "You must select a path first.\n!sel");
  EXPECT_EQ(p.host.user().shown()[1].kind, kxhost::ShownAlert::Kind::error);
  EXPECT_EQ(p.host.user().shown()[1].text, "Preset File Error!\n!oPn") << "a message of the caller's over the code";
  EXPECT_EQ(p.host.quitApplication(), kNoErr);
}
