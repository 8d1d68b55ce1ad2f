// The plug-in's own notification and its question about the front document.
#include <gtest/gtest.h>

#include "RoutedPlugin.h"
#include "core/Notifications.h"

namespace {

TEST(InternalNotification, ToolSendDataRefreshesTheShownToolPanel) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  gPlugin->toolCtrlr = shownController<RecordingToolCtrlr>();
  EXPECT_EQ(notifyForSendDataToFlashUI(), kNoErr);
  // The whole record is compared, so a second refresh, or a call into another panel, would fail it
  // too.
  EXPECT_EQ(standIns().owners(), std::vector<std::string>{"tool view sendParameters(64)"});
}

TEST(DocumentColorModel, IsTheFrontDocumentsOrMinusOneWithoutOne) {
  RoutedPlugin p;
  ASSERT_EQ(p.started, kNoErr);
  // Neither expected answer is 7, so a call that left the variable untouched would fail. In the
  // same way the 0 left by the first answer cannot pass for the -1.
  short model = 7;
  ASSERT_EQ(p.host.document()->setColorModel(kDocGrayColorModel), kNoErr);
  getCurrentDocColorModel(&model);
  EXPECT_EQ(model, 0);
  p.host.closeDocument();
  getCurrentDocColorModel(&model);
  EXPECT_EQ(model, -1);
  EXPECT_EQ(p.host.appContextDepth(), 0u) << "the context it opened is closed";
}

}  // namespace
