// Plug-in objects in the document: their parts and data, and the update
// message the host sends an object whose edit art or data changed, once, when
// the message that changed it returns.
#include "AIPluginGroup.h"
#include "AIUser.h"
#include "FakePlugin.h"
#include "suites/DocumentSuites.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace {

// Runs a host with one attached fake plug-in that owns the class ring, and records in updated the
// object of each update message it gets. Tests change art through the suites, let a message return
// or the host go idle, then compare takeUpdates with the objects they expect, in order of arrival.
class PluginArt : public ::testing::Test {
 protected:
  // Both handlers are set before attach, because the startup call made during it registers ring.
  // The idle and the clearing keep startup messages out of what a test sees.
  void SetUp() override {
    plugin.onStartup = [&] {
      const AIAddPluginGroupData data{1, 0, "a ring"};
      return groups->AddAIPluginGroup(plugin.self, "Ring", &data, 0, &ring);
    };
    // Notes the object before calling onUpdate, then answers with updateAnswer. "Make" lets a test
    // create an object while a message is being handled, so that the update follows that message's
    // return.
    plugin.onMessage = [&](const FakePlugin::Received& r, void* message) -> AIErr {
      if (r.selector == kSelectorAIUpdateArt) {
        auto* m = static_cast<AIPluginGroupMessage*>(message);
        updated.push_back(m->art);
        EXPECT_EQ(m->entry, ring);
        if (onUpdate) onUpdate(m->art);
        return updateAnswer;
      }
      if (r.selector == "Make") newObject();
      return kNoErr;
    };
    ASSERT_EQ(plugin.attach(), kNoErr);
    host.newDocument();
    ASSERT_EQ(host.idle(), kNoErr);
    plugin.received.clear();
  }
  // Quits in the destructor's body, while host and plugin still exist; members are destroyed only
  // after it.
  ~PluginArt() override { EXPECT_EQ(host.quitApplication(), kNoErr); }

  // Making an object leaves an update pending for it, so tests that study later changes run idle
  // and takeUpdates first.
  AIArtHandle newObject(AIArtHandle into = nullptr) {
    AIArtHandle object = nullptr;
    EXPECT_EQ(art.NewArt(kPluginArt, into ? kPlaceInsideOnTop : kPlaceAboveAll, into, &object), kNoErr);
    EXPECT_EQ(groups->UseAIPluginGroup(object, ring), kNoErr);
    return object;
  }
  AIArtHandle editOf(AIArtHandle object) {
    AIArtHandle edit = nullptr;
    EXPECT_EQ(groups->GetPluginArtEditArt(object, &edit), kNoErr);
    return edit;
  }
  AIArtHandle resultOf(AIArtHandle object) {
    AIArtHandle result = nullptr;
    EXPECT_EQ(groups->GetPluginArtResultArt(object, &result), kNoErr);
    return result;
  }
  AIArtHandle newGroupIn(AIArtHandle container) {
    AIArtHandle group = nullptr;
    EXPECT_EQ(art.NewArt(kGroupArt, kPlaceInsideOnTop, container, &group), kNoErr);
    return group;
  }
  // Updates sent since, and forgets them.
  std::vector<AIArtHandle> takeUpdates() { return std::exchange(updated, {}); }

  TempFolder home;
  // Declaration order matters from here: plugin is built on host and groups is fetched through
  // plugin. Destruction runs in reverse, so the plug-in goes before the host and the host before
  // its folder.
  kxhost::Host host{testHostOptions({home.path()})};
  FakePlugin plugin{host};
  const AIPluginGroupSuite* groups = plugin.suite<AIPluginGroupSuite>(kAIPluginGroupSuite, 6);
  const AIArtSuite& art = kxhost::kArtSuite;
  AIPluginGroupHandle ring = nullptr;
  std::vector<AIArtHandle> updated;
  std::function<void(AIArtHandle)> onUpdate;
  AIErr updateAnswer = kNoErr;
};

// What the plug-in answers to the update sent when a message returns reaches
// whoever asks the host next whether all went well; it is answered once.
TEST_F(PluginArt, AnErrorAnsweredToAnUpdateIsAnsweredByTheNextIdle) {
  updateAnswer = kOutOfMemoryErr;
  SPMessageData message{};
  // The send answers kNoErr although the update it set off was answered with an error; the host
  // holds that error for the next idle, which reports and clears it.
  ASSERT_EQ(host.send("Test", "Make", &message), kNoErr);
  EXPECT_EQ(takeUpdates().size(), 1u) << "sent as the message returned";
  EXPECT_EQ(host.idle(), kOutOfMemoryErr);
  EXPECT_EQ(host.idle(), kNoErr);
}

TEST_F(PluginArt, PartsLieOnTheirOwnersLayer) {
  const AILayerSuite& layers = kxhost::kLayerSuite;
  AILayerHandle first = nullptr, second = nullptr;
  ASSERT_EQ(layers.GetCurrentLayer(&first), kNoErr);
  ASSERT_EQ(layers.InsertLayer(first, kPlaceAbove, &second), kNoErr);
  // The object is made on the current layer, so a part wrongly reported on the first layer would
  // show.
  ASSERT_EQ(layers.SetCurrentLayer(second), kNoErr);
  AIArtHandle object = newObject();
  AIArtHandle inResult = newGroupIn(resultOf(object));
  AIArtHandle deeper = newGroupIn(inResult);
  for (AIArtHandle part : {editOf(object), resultOf(object), inResult, deeper}) {
    AILayerHandle layer = nullptr;
    EXPECT_EQ(art.GetLayerOfArt(part, &layer), kNoErr);
    EXPECT_EQ(layer, second);
  }
}

TEST_F(PluginArt, KeepsItsClassItsPartsAndItsData) {
  AIArtHandle object = newObject();
  AIPluginGroupHandle entry = nullptr;
  ASSERT_EQ(groups->GetPluginArtPluginGroup(object, &entry), kNoErr);
  EXPECT_EQ(entry, ring);
  AIArtHandle parent = nullptr;
  ASSERT_EQ(art.GetArtParent(editOf(object), &parent), kNoErr);
  EXPECT_EQ(parent, object);
  EXPECT_NE(editOf(object), resultOf(object));
  const char text[] = "$\t\rA\t1\r";
  ASSERT_EQ(groups->SetPluginArtVersion(object, 1), kNoErr);
  ASSERT_EQ(groups->SetPluginArtDataCount(object, sizeof text - 1), kNoErr);
  ASSERT_EQ(groups->SetPluginArtDataRange(object, text, 0, sizeof text - 1), kNoErr);
  char read[16] = {};
  // The data is 7 bytes, the literal without its closing zero. Five bytes from offset 2 reach
  // exactly its end, and the zero-filled buffer ends the string. Ten bytes from offset 4 would
  // need 14, so that read is refused, not shortened.
  EXPECT_EQ(groups->GetPluginArtDataRange(object, read, 2, 5), kNoErr);
  EXPECT_STREQ(read, "\rA\t1\r");
  EXPECT_EQ(groups->GetPluginArtDataRange(object, read, 4, 10), kBadParameterErr);
  AIReal version = 0;
  ASSERT_EQ(groups->GetPluginArtVersion(object, &version), kNoErr);
  EXPECT_EQ(version, 1);
  AIArtHandle group = newGroupIn(nullptr);
  EXPECT_EQ(groups->GetPluginArtEditArt(group, &parent), kWrongArtTypeErr);
  // A non-null handle that no registration gave out is answered with an error.
  EXPECT_EQ(groups->UseAIPluginGroup(object, reinterpret_cast<AIPluginGroupHandle>(&version)), kBadParameterErr);
}

// Creation counts as a change. After it, a data count, a new group in the edit art and a version,
// set outside any message, share one update at the next idle.
TEST_F(PluginArt, AChangedObjectIsUpdatedOnceWhenTheHostIsIdle) {
  AIArtHandle object = newObject();
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(takeUpdates(), std::vector<AIArtHandle>{object});
  ASSERT_EQ(groups->SetPluginArtDataCount(object, 4), kNoErr);
  newGroupIn(editOf(object));
  ASSERT_EQ(groups->SetPluginArtVersion(object, 2), kNoErr);
  EXPECT_TRUE(takeUpdates().empty()) << "nothing before the host is idle";
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(takeUpdates(), std::vector<AIArtHandle>{object});
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_TRUE(takeUpdates().empty());
}

// Result art is what the plug-in produces, and selecting or locking the object alters none of its
// input, so neither asks for an update.
TEST_F(PluginArt, ChangesToResultArtAndToTheObjectItselfMarkNothing) {
  AIArtHandle object = newObject();
  ASSERT_EQ(host.idle(), kNoErr);
  takeUpdates();
  newGroupIn(resultOf(object));
  ASSERT_EQ(art.SetArtUserAttr(object, kArtSelected | kArtLocked, kArtSelected | kArtLocked), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_TRUE(takeUpdates().empty());
}

TEST_F(PluginArt, WhatAnUpdateDoesToItsOwnObjectDoesNotUpdateItAgain) {
  AIArtHandle object = newObject();
  AIArtHandle source = newGroupIn(editOf(object));
  ASSERT_EQ(host.idle(), kNoErr);
  takeUpdates();
  // As a generator does: a copy of the source below it in the edit art, the
  // result rebuilt, the copy disposed of.
  onUpdate = [&](AIArtHandle updating) {
    AIArtHandle copy = nullptr;
    // Adding to the edit art would otherwise mark the object; if it did so during the object's own
    // update, a plug-in working this way would be updated again and again.
    EXPECT_EQ(art.DuplicateArt(source, kPlaceBelow, source, &copy), kNoErr);
    newGroupIn(resultOf(updating));
    EXPECT_EQ(art.DisposeArt(copy), kNoErr);
  };
  ASSERT_EQ(groups->SetPluginArtVersion(object, 1), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(takeUpdates(), std::vector<AIArtHandle>{object});
}

// The inner object lies in the outer's edit art, so a change inside it is a change for both. The
// inner goes first, so the outer is updated after the art it contains.
TEST_F(PluginArt, AnObjectInsideAnotherUpdatesBoth) {
  AIArtHandle outer = newObject();
  AIArtHandle inner = newObject(editOf(outer));
  ASSERT_EQ(host.idle(), kNoErr);
  takeUpdates();
  newGroupIn(editOf(inner));
  ASSERT_EQ(host.idle(), kNoErr);
  std::vector<AIArtHandle> updates = takeUpdates();
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates[0], inner);
  EXPECT_EQ(updates[1], outer);
  // The inner object's update changes the outer's edit art: the outer one is
  // still updated once.
  onUpdate = [&](AIArtHandle updating) {
    if (updating == inner) newGroupIn(resultOf(inner));
  };
  ASSERT_EQ(groups->SetPluginArtVersion(inner, 3), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_EQ(takeUpdates(), (std::vector<AIArtHandle>{inner, outer}));
}

TEST_F(PluginArt, UpdatesFollowTheMessageThatChangedTheObject) {
  AIArtHandle object = newObject();
  ASSERT_EQ(host.idle(), kNoErr);
  takeUpdates();
  const AIUserSuite* user = plugin.suite<AIUserSuite>(kAIUserSuite, 10);
  std::vector<std::string> order;
  // Takes the place of the fixture's handler, so updated stays empty here and order is the record;
  // the marks pushed by the handler show whether an update came during it or after it.
  plugin.onMessage = [&](const FakePlugin::Received& r, void*) -> AIErr {
    order.push_back(r.selector);
    if (r.selector == "Change") {
      EXPECT_EQ(groups->SetPluginArtVersion(object, 5), kNoErr);
      order.push_back("changed");
    }
    if (r.selector == "ChangeAndIdle") {
      EXPECT_EQ(groups->SetPluginArtVersion(object, 6), kNoErr);
      EXPECT_EQ(user->AppIdle(), kNoErr);
      order.push_back("after idle");
    }
    return kNoErr;
  };
  SPMessageData message{};
  ASSERT_EQ(host.send("Test", "Change", &message), kNoErr);
  EXPECT_EQ(order, (std::vector<std::string>{"Change", "changed", kSelectorAIUpdateArt}));
  order.clear();
  ASSERT_EQ(host.send("Test", "ChangeAndIdle", &message), kNoErr);
  // AppIdle called within a message delivers the pending update before the handler goes on, and
  // none is left to send when the message returns.
  EXPECT_EQ(order, (std::vector<std::string>{"ChangeAndIdle", kSelectorAIUpdateArt, "after idle"}));
}

// The update pending from the object's creation must be dropped with it, or the plug-in would be
// handed art that is gone.
TEST_F(PluginArt, ADisposedObjectGetsNoUpdate) {
  AIArtHandle object = newObject();
  ASSERT_EQ(art.DisposeArt(object), kNoErr);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_TRUE(takeUpdates().empty());
}

TEST_F(PluginArt, IsSelectedAsAWholeWithItsEditArtsContents) {
  AIArtHandle object = newObject();
  AIArtHandle inside = newGroupIn(editOf(object));
  AIArtHandle path = nullptr;
  ASSERT_EQ(art.NewArt(kPathArt, kPlaceInsideOnTop, inside, &path), kNoErr);
  int32_t attr = 0;
  // Set on the object, the attribute reaches a path inside a group in its edit art. The second
  // argument is the mask and the third the new values, so passing 0 below clears it.
  ASSERT_EQ(art.SetArtUserAttr(object, kArtSelected, kArtSelected), kNoErr);
  ASSERT_EQ(art.GetArtUserAttr(path, kArtSelected, &attr), kNoErr);
  EXPECT_EQ(attr, kArtSelected);
  // A copy of the contents (what a release makes) is selected as they were.
  AIArtHandle copy = nullptr;
  ASSERT_EQ(art.DuplicateArt(inside, kPlaceAbove, object, &copy), kNoErr);
  ASSERT_EQ(art.GetArtUserAttr(copy, kArtSelected, &attr), kNoErr);
  EXPECT_EQ(attr, kArtSelected);
  ASSERT_EQ(art.SetArtUserAttr(object, kArtSelected, 0), kNoErr);
  ASSERT_EQ(art.GetArtUserAttr(path, kArtSelected, &attr), kNoErr);
  EXPECT_EQ(attr, 0);
}

}  // namespace
