/*
 * Loads views and windows from nibs that are built in code and registered with a bundle under a
 * name. A controller declares outlets and actions by name, and the first request for its view or
 * window runs the builder, connects the names and then tells the objects that they are awake. The
 * fixture registers the bundle before each test and removes it afterwards. The tests also cover
 * failed loads, the end of a controller's hold on its view, and looking up bundles and images.
 */
#include <memory>
#include <string>
#include <vector>

#include "AppkitTest.h"
#include "appkit/Bundle.h"
#include "appkit/Button.h"
#include "appkit/TextField.h"
#include "appkit/ViewController.h"
#include "appkit/WindowController.h"

using appkit::Bundle;
using appkit::NibBuilder;
using appkit::NibError;

namespace {

constexpr const char* kBundle = "com.example.nibtest";

// The order in which objects woke. It is global because the nib builds the fields itself and they
// hold no link to the test, so the fixture empties it before each test.
std::vector<std::string> gAwoken;

class AwakeField : public appkit::TextField {
 public:
  void awakeFromNib() override { gAwoken.push_back("field " + identifier()); }
};

class PanelController : public appkit::ViewController {
 public:
  // The outlets are bound to the members themselves, so loading can fill them in later. Their
  // names must match the identifiers in the nib, and the member's type limits which control is
  // accepted.
  PanelController(std::string nib, const Bundle* bundle) : ViewController(std::move(nib), bundle) {
    addOutlet("amount", amount);
    addOutlet("apply", apply);
    addAction("applyAction:", &PanelController::applyAction);
  }
  void awakeFromNib() override {
    gAwoken.push_back("owner");
    // Copies what the owner knows at this moment, so a test can tell that waking came after its
    // own setup and after the outlets were linked.
    ownerSeenAtAwake = owner;
    amountLinkedAtAwake = amount != nullptr;
  }
  void applyAction(appkit::Button* sender) { applied.push_back(sender); }

  appkit::TextField* amount = nullptr;
  appkit::Button* apply = nullptr;
  const void* owner = nullptr;
  const void* ownerSeenAtAwake = nullptr;
  bool amountLinkedAtAwake = false;
  std::vector<appkit::Button*> applied;
};

class DialogController : public appkit::WindowController {
 public:
  using WindowController::WindowController;
  // Counts loads, to show that repeated requests for the window load it once.
  int loads = 0;

 protected:
  void windowDidLoad() override { ++loads; }
};

class Nibs : public AppkitTest {
 protected:
  void SetUp() override {
    AppkitTest::SetUp();
    gAwoken.clear();
    // The registry outlasts a test, so TearDown unregisters what is registered here.
    bundle = &Bundle::registerBundle(kBundle);
    bundle->addNib("Panel_US", [](NibBuilder& nib) {
      appkit::View& root = nib.view(appkit::makeRect(0, 0, 200, 100));
      // The identifier serves both as the name of the outlet to connect and as the key for find.
      // An AwakeField fits the amount outlet because it derives from TextField.
      nib.add<AwakeField>(root, appkit::makeRect(10, 60, 80, 22), "amount");
      nib.add<appkit::Button>(root, appkit::makeRect(10, 10, 80, 22), "apply", "applyAction:");
    });
  }
  void TearDown() override {
    Bundle::unregisterBundle(kBundle);
    AppkitTest::TearDown();
  }
  Bundle* bundle = nullptr;
};

TEST_F(Nibs, LoadTheViewWhenFirstAskedFor) {
  PanelController controller("Panel_US", bundle);
  EXPECT_FALSE(controller.isViewLoaded());
  // Set after construction and before the view is asked for. Had the constructor loaded the nib,
  // the owner seen at waking would be null.
  controller.owner = &controller;
  appkit::View* view = controller.view();
  EXPECT_TRUE(controller.isViewLoaded());
  EXPECT_EQ(controller.view(), view);
  // The owner wakes last, when the objects it may want to use have already woken.
  EXPECT_EQ(gAwoken, (std::vector<std::string>{"field amount", "owner"}));
  EXPECT_EQ(controller.ownerSeenAtAwake, &controller);
  EXPECT_TRUE(controller.amountLinkedAtAwake);
}

TEST_F(Nibs, ConnectOutletsAndActionsByName) {
  PanelController controller("Panel_US", bundle);
  appkit::View* view = controller.view();
  EXPECT_EQ(controller.amount, &view->find<appkit::TextField>("amount"));
  ASSERT_NE(controller.apply, nullptr);
  controller.apply->click();
  EXPECT_EQ(controller.applied, std::vector<appkit::Button*>{controller.apply});
}

// The first nib names an outlet the controller lacks, the second puts a button where a text field
// is declared, and the third asks for an action it does not have. The last name was never added to
// the bundle. A failed load must leave the controller without a view, not with one half connected.
TEST_F(Nibs, RefuseAnOwnerThatLacksAnOutletOrAnAction) {
  bundle->addNib("Unknown outlet", [](NibBuilder& nib) { nib.add<appkit::Button>(nib.view({}), {}, "nothing"); });
  bundle->addNib("Wrong kind", [](NibBuilder& nib) { nib.add<appkit::Button>(nib.view({}), {}, "amount"); });
  bundle->addNib("Unknown action",
                 [](NibBuilder& nib) { nib.add<appkit::Button>(nib.view({}), {}, "", "noSuchAction:"); });
  for (const char* nib : {"Unknown outlet", "Wrong kind", "Unknown action", "Missing"}) {
    PanelController controller(nib, bundle);
    EXPECT_THROW(controller.view(), NibError) << nib;
    EXPECT_FALSE(controller.isViewLoaded()) << nib;
  }
  PanelController orphan("Panel_US", nullptr);
  EXPECT_THROW(orphan.view(), NibError);
}

TEST_F(Nibs, AViewControllerTakesItsViewOutOfItsSuperviewWhenItGoes) {
  auto container = std::make_shared<appkit::View>();
  {
    PanelController controller("Panel_US", bundle);
    // The container now shares ownership of the view, so the view would stay in it after the
    // controller is gone unless the controller's destructor took it out.
    container->addSubview(controller.view()->shared_from_this());
    EXPECT_EQ(container->subviews().size(), 1u);
  }
  EXPECT_TRUE(container->subviews().empty());
}

TEST_F(Nibs, LoadAWindowThenRunWindowDidLoad) {
  bundle->addNib("Dialog_US", [](NibBuilder& nib) {
    appkit::Window& window = nib.window(appkit::makeRect(0, 0, 300, 200), "Dialog");
    nib.add<appkit::Button>(*window.contentView(), {}, "");
  });
  DialogController controller("Dialog_US", bundle);
  appkit::Window* window = controller.window();
  // The second request gives the same window and does not run windowDidLoad again, so loads stays
  // at one.
  EXPECT_EQ(controller.window(), window);
  EXPECT_EQ(controller.loads, 1);
  EXPECT_EQ(window->title(), "Dialog");
  EXPECT_EQ(window->windowController(), &controller);
  EXPECT_EQ(window->contentView()->subviews().size(), 1u);
}

TEST_F(Nibs, ComeFromTheBundleOfTheirIdentifier) {
  EXPECT_EQ(Bundle::withIdentifier(kBundle), bundle);
  EXPECT_EQ(Bundle::withIdentifier("com.example.other"), nullptr);
  bundle->addImageResource("swatch", "png", {24, 16});
  auto first = bundle->imageForResource("swatch", "png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), (appkit::Size{24, 16}));
  // Resizing the image handed out must not alter the bundle's own: the next request still gives 24
  // by 16.
  first->setSize({12, 8});
  EXPECT_EQ(bundle->imageForResource("swatch", "png")->size(), (appkit::Size{24, 16}));
  EXPECT_EQ(bundle->imageForResource("swatch", "tiff"), nullptr);
  // Registering the identifier again starts with an empty bundle, so the swatch is no longer
  // found.
  EXPECT_TRUE(Bundle::registerBundle(kBundle).imageForResource("swatch", "png") == nullptr);
}

}  // namespace
