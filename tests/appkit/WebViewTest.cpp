/*
 * Drives a WebView with file URLs in a temporary folder and checks the loads it records, its
 * history, the delegates it calls and the print jobs that result; two further tests check which
 * posts of the notification center reach an observer. The Web fixture writes a single page,
 * index.html, so a URL of another name stands for a file that is not there. Modal answers are
 * queued on the shared Application before the call that uses them, and the print jobs and modal
 * failures are read back from it.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include "AppkitTest.h"
#include "appkit/Button.h"
#include "appkit/NotificationCenter.h"
#include "appkit/Print.h"
#include "appkit/WebView.h"
#include "appkit/Window.h"
#include "support/TempFolder.h"

using appkit::Application;
using appkit::ModalScript;
using appkit::WebView;

namespace {

class Web : public AppkitTest {
 protected:
  void SetUp() override {
    AppkitTest::SetUp();
    std::ofstream(folder.path() / "index.html") << "<p>index</p>";
  }
  // Joins the name as it stands, without escaping it, so a caller passes a name already escaped,
  // as in a%20page.html.
  std::string url(const std::string& file) const { return "file://" + (folder.path() / file).string(); }
  // Declared before web, so the folder is made before the view and destroyed after it.
  TempFolder folder;
  WebView web;
};

TEST_F(Web, RecordsWhatItLoadsAndPostsCompletion) {
  int finished = 0;
  appkit::Object observer;
  // Declared after finished, so it is destroyed first and its registration ends before the counter
  // its block refers to.
  appkit::NotificationCenter::defaultCenter().addObserver(observer, appkit::kWebViewProgressFinishedNotification, &web,
                                                          [&](const appkit::Notification& n) {
                                                            EXPECT_EQ(n.object, &web);
                                                            ++finished;
                                                          });
  web.loadRequest(url("index.html"));
  web.loadRequest(url("missing.html"));
  web.loadHTMLString("<p>all</p>", url("index.html"));
  ASSERT_EQ(web.loads().size(), 3u);
  EXPECT_FALSE(web.loads()[0].failed);
  EXPECT_TRUE(web.loads()[1].failed);
  EXPECT_TRUE(web.currentPage()->isHTMLText);
  EXPECT_EQ(web.currentPage()->html, "<p>all</p>");
  EXPECT_EQ(web.currentPage()->url, url("index.html"));
  // A failed load posts completion too: index.html, missing.html and the HTML string make three.
  EXPECT_EQ(finished, 3);
  EXPECT_FALSE(web.isLoading());
}

TEST_F(Web, KeepsHistoryForBackAndForward) {
  EXPECT_FALSE(web.canGoBack());
  EXPECT_FALSE(web.goBack());
  web.loadRequest(url("index.html"));
  EXPECT_FALSE(web.canGoBack());
  web.followLink(url("a%20page.html"));
  EXPECT_TRUE(web.canGoBack());
  web.goBack();
  EXPECT_EQ(web.currentPage()->url, url("index.html"));
  EXPECT_TRUE(web.canGoForward());
  // The history is index, a%20page with index current. Following a link from there drops the page
  // ahead, leaving index, other, so the back and forward below end at other.html.
  web.followLink(url("other.html"));
  EXPECT_FALSE(web.canGoForward());
  web.goBack();
  web.goForward();
  EXPECT_EQ(web.currentPage()->url, url("other.html"));
}

class ScriptListener : public appkit::Object, public appkit::WebUIDelegate, public appkit::WebFrameLoadDelegate {
 public:
  void runJavaScriptAlertPanel(WebView&, const std::string& message) override { alerts.push_back(message); }
  void windowScriptObjectAvailable(WebView&, appkit::ScriptObject& window) override {
    window.setValue("console", this);
  }
  std::vector<std::string> alerts;
};

TEST_F(Web, GivesScriptsToItsDelegates) {
  web.runScriptAlert("shown");
  EXPECT_EQ(web.alertPanelsShown(), std::vector<std::string>{"shown"});
  ScriptListener listener;
  web.setUIDelegate(&listener);
  web.setFrameLoadDelegate(&listener);
  web.loadRequest(url("index.html"));
  web.runScriptAlert("taken");
  EXPECT_EQ(listener.alerts, std::vector<std::string>{"taken"});
  // Still the one alert from before the delegate was set: an alert the delegate takes is not
  // recorded by the view as well.
  EXPECT_EQ(web.alertPanelsShown().size(), 1u);
}

TEST_F(Web, PrintsThroughThePrintPanel) {
  web.loadRequest(url("index.html"));
  appkit::PrintInfo info;
  Application::shared().queueModal(ModalScript("Print").click("print"));
  EXPECT_TRUE(appkit::PrintOperation(web, info).runOperation());
  Application::shared().queueModal(ModalScript("Print").click("cancel"));
  EXPECT_FALSE(appkit::PrintOperation(web, info).runOperation());
  // Each run uses up one queued script. This third run finds none, so it returns false and counts
  // as the one modal failure expected below.
  EXPECT_FALSE(appkit::PrintOperation(web, info).runOperation());
  ASSERT_EQ(Application::shared().printJobs().size(), 1u);
  EXPECT_EQ(Application::shared().printJobs()[0].content, url("index.html"));
  EXPECT_FALSE(Application::shared().printJobs()[0].landscape);
  EXPECT_EQ(Application::shared().modalFailures().size(), 1u);
}

TEST(Notifications, StopReachingAnObserverThatIsGone) {
  int heard = 0;
  auto observer = std::make_unique<appkit::Object>();
  appkit::NotificationCenter& center = appkit::NotificationCenter::defaultCenter();
  // The default center is shared by the whole process, so the count is compared with its value
  // here and not with zero.
  size_t before = center.observerCount();
  center.addObserver(*observer, "ping", nullptr, [&](const appkit::Notification&) { ++heard; });
  center.post("ping", nullptr);
  observer.reset();
  center.post("ping", nullptr);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(center.observerCount(), before);
}

TEST(Notifications, ReachOnlyObserversOfThatSender) {
  appkit::Object a, b, observer;
  std::vector<appkit::Object*> heard;
  appkit::NotificationCenter::defaultCenter().addObserver(
      observer, "done", &a, [&](const appkit::Notification& n) { heard.push_back(n.object); });
  // The other sender posts first: were it heard, the list would begin with &b and the comparison
  // would fail.
  appkit::NotificationCenter::defaultCenter().post("done", &b);
  appkit::NotificationCenter::defaultCenter().post("done", &a);
  EXPECT_EQ(heard, std::vector<appkit::Object*>{&a});
}

}  // namespace
