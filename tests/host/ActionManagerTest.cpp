/*
 * Tests the host's action manager suite through a fake plug-in: registering events, recording them
 * with values and playing them back. Parameter types and values are references the plug-in creates
 * and deletes, while the host keeps what it needs of them beyond that. Registration happens in
 * onStartup, which runs during attach(), and playback arrives as a message whose parameter holds
 * the values. RecordedActions builds on the plain fixture with one registered event and helpers to
 * record and play it.
 */
#include <functional>

#include "AIActionManager.h"
#include "FakePlugin.h"

namespace {

class ActionManager : public HostWithFakePlugin {
 protected:
  const AIActionManagerSuite* actions = plugin.suite<AIActionManagerSuite>(kAIActionManagerSuite, 3);
  // Its address serves as the user data to be handed back on playback, and also as a reference the
  // host never gave out.
  int16_t code = 7;
};

TEST_F(ActionManager, AnEventKeepsItsKeysAndPlaysBackWithItsUserData) {
  plugin.onStartup = [&] {
    AIActionParamTypeRef type = nullptr;
    AIErr err = actions->NewActionParamType(&type);
    // The last argument decides whether the key is shown: 1 for the first key and 0 for the
    // second, as the checks on event->keys confirm.
    if (!err) err = actions->SetTypeKey(type, kx_fourcc("styl"), "Style", kx_fourcc("enum"), 1);
    if (!err) err = actions->SetTypeKey(type, kx_fourcc("stSy"), "", kx_fourcc("long"), 0);
    if (!err) err = actions->RegisterActionEvent("Ring_Action", "Ring", 1, 0, nullptr, plugin.self, &code, type);
    // The type is deleted right after registration, so the keys found later must be the event's
    // own copy. Deleting it a second time is an error, not a silent success.
    if (!err) err = actions->DeleteActionParamType(type);
    EXPECT_EQ(actions->DeleteActionParamType(type), kBadParameterErr);
    return err;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  const kxhost::ActionEvent* event = host.registrations().actionEvents.findNamed("Ring_Action");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->title, "Ring");
  ASSERT_EQ(event->keys.size(), 2u);
  EXPECT_EQ(event->keys[0].name, "Style");
  EXPECT_TRUE(event->keys[0].show);
  EXPECT_FALSE(event->keys[1].show);
  // No parameter type may be left behind in the host after startup.
  EXPECT_EQ(host.registrations().actionTypes.size(), 0u);

  void* userData = nullptr;
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    userData = static_cast<DoActionMessage*>(message)->userData;
    return kNoErr;
  };
  ASSERT_EQ(host.playAction("Ring_Action"), kNoErr);
  EXPECT_EQ(plugin.selectors(), std::vector<std::string>{kDoActionSelector});
  EXPECT_EQ(userData, &code);
  EXPECT_EQ(host.playAction("Nothing"), kBadParameterErr);
}

// Registers one event with no keys, whose playback hands its values to read.
class RecordedActions : public ActionManager {
 protected:
  void SetUp() override {
    plugin.onStartup = [&] {
      AIActionParamTypeRef type = nullptr;
      AIErr err = actions->NewActionParamType(&type);
      if (!err) err = actions->RegisterActionEvent("Ring_Action", "Ring", 1, 0, nullptr, plugin.self, &code, type);
      return err ? err : actions->DeleteActionParamType(type);
    };
    ASSERT_EQ(plugin.attach(), kNoErr);
  }
  // Records one event whose value fill sets.
  AIErr recordOne(const std::function<void(AIActionParamValueRef)>& fill) {
    AIActionParamValueRef value = nullptr;
    if (AIErr err = actions->NewActionParamValue(&value)) return err;
    fill(value);
    AIErr err = actions->RecordActionEvent("Ring_Action", kDialogNone, value);
    EXPECT_EQ(actions->DeleteActionParamValue(value), kNoErr);
    return err;
  }
  // Plays the event back, reading its values with read inside the message.
  AIErr playBack(const std::function<void(AIActionParamValueRef)>& read) {
    plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
      read(static_cast<DoActionMessage*>(message)->param);
      return kNoErr;
    };
    return host.playAction("Ring_Action");
  }
};

TEST_F(RecordedActions, RecordsOnlyInRecordModeAndPlaysTheLastRecordingBack) {
  auto fill = [&](double amount) {
    // The amount is captured by copy because the returned lambda outlives the call to fill that
    // made it.
    return [=, this](AIActionParamValueRef v) {
      EXPECT_EQ(actions->AIActionSetUnitReal(v, kActionFourCC("amnt"), kActionPercentUnit, AIReal(amount)), kNoErr);
    };
  };
  EXPECT_FALSE(actions->InRecordMode());
  // Recording while record mode is off succeeds but stores nothing, so a plug-in need not check
  // the mode first.
  ASSERT_EQ(recordOne(fill(10)), kNoErr);
  EXPECT_TRUE(host.actions().recorded().empty());

  host.actions().setRecording(true);
  EXPECT_TRUE(actions->InRecordMode());
  ASSERT_EQ(recordOne(fill(20)), kNoErr);
  ASSERT_EQ(recordOne(fill(30)), kNoErr);
  ASSERT_EQ(host.actions().recorded().size(), 2u);

  AIReal amount = 0;
  ActionParamUnitID unit = 0;
  // Both recordings are kept, 20 and then 30, and playing the event uses the later one.
  ASSERT_EQ(playBack([&](AIActionParamValueRef v) {
              EXPECT_EQ(actions->AIActionGetUnitReal(v, kActionFourCC("amnt"), &unit, &amount), kNoErr);
            }),
            kNoErr);
  EXPECT_EQ(amount, 30);
  EXPECT_EQ(unit, kActionPercentUnit);
  // No value list remains: recordOne deleted its own, and the one made for playback is gone too.
  EXPECT_EQ(host.actions().values().size(), 0u);
}

TEST_F(RecordedActions, EachTypeReadsBackAndAMissingOrMistypedKeyIsAnError) {
  host.actions().setRecording(true);
  ASSERT_EQ(recordOne([&](AIActionParamValueRef v) {
              EXPECT_EQ(actions->AIActionSetEnumerated(v, kActionFourCC("styl"), "Inside", 1), kNoErr);
              EXPECT_EQ(actions->AIActionSetBoolean(v, kActionFourCC("shdF"), 1), kNoErr);
              EXPECT_EQ(actions->AIActionSetInteger(v, kActionFourCC("cnt "), -7), kNoErr);
              EXPECT_EQ(actions->AIActionSetReal(v, kActionFourCC("real"), AIReal(2.5)), kNoErr);
              EXPECT_EQ(actions->AIActionSetString(v, kActionFourCC("step"), "first"), kNoErr);
              // The same key is set twice on purpose; the second text has a two-byte character
              // right after its first letter.
              EXPECT_EQ(actions->AIActionSetString(v, kActionFourCC("step"), "h\xC3\xA9llo"), kNoErr);
            }),
            kNoErr);
  ASSERT_EQ(playBack([&](AIActionParamValueRef v) {
              char name[16] = {};
              int32_t number = 0;
              EXPECT_EQ(actions->AIActionGetEnumerated(v, kActionFourCC("styl"), name, sizeof name, &number), kNoErr);
              EXPECT_STREQ(name, "Inside");
              EXPECT_EQ(number, 1);
              ASBoolean on = 0;
              EXPECT_EQ(actions->AIActionGetBoolean(v, kActionFourCC("shdF"), &on), kNoErr);
              EXPECT_EQ(on, 1);
              EXPECT_EQ(actions->AIActionGetInteger(v, kActionFourCC("cnt "), &number), kNoErr);
              EXPECT_EQ(number, -7);
              AIReal real = 0;
              EXPECT_EQ(actions->AIActionGetReal(v, kActionFourCC("real"), &real), kNoErr);
              EXPECT_EQ(real, AIReal(2.5));
              // The later setting replaced the first; a cut text ends at a character boundary.
              char text[3] = {};
              // The buffer holds two bytes and the terminator. Filling both would keep the h and
              // half of the two-byte character, so the text is cut to the h alone.
              EXPECT_EQ(actions->AIActionGetString(v, kActionFourCC("step"), text, sizeof text), kNoErr);
              EXPECT_STREQ(text, "h");
              EXPECT_EQ(actions->AIActionGetInteger(v, kActionFourCC("none"), &number), kActionNoSuchKeyErr);
              // The key exists but holds an enumerated value, and reading it as an integer gives
              // the same error as a missing key.
              EXPECT_EQ(actions->AIActionGetInteger(v, kActionFourCC("styl"), &number), kActionNoSuchKeyErr);
            }),
            kNoErr);
}

TEST_F(RecordedActions, AnEventNeverRecordedPlaysWithNoValues) {
  ActionParamUnitID unit = 0;
  AIReal amount = 0;
  ASSERT_EQ(playBack([&](AIActionParamValueRef v) {
              // Without a recording the handler still gets a value list, an empty one, so it can
              // ask for keys and be told they are missing.
              EXPECT_NE(v, nullptr);
              EXPECT_EQ(actions->AIActionGetUnitReal(v, kActionFourCC("amnt"), &unit, &amount), kActionNoSuchKeyErr);
            }),
            kNoErr);
}

TEST_F(RecordedActions, RefusesUnknownEventsAndValues) {
  host.actions().setRecording(true);
  AIActionParamValueRef value = nullptr;
  ASSERT_EQ(actions->NewActionParamValue(&value), kNoErr);
  EXPECT_EQ(actions->RecordActionEvent("Other_Action", kDialogNone, value), kBadParameterErr);
  auto unknown = reinterpret_cast<AIActionParamValueRef>(&code);
  EXPECT_EQ(actions->RecordActionEvent("Ring_Action", kDialogNone, unknown), kBadParameterErr);
  EXPECT_EQ(actions->AIActionSetBoolean(unknown, 1, 1), kBadParameterErr);
  EXPECT_EQ(actions->DeleteActionParamValue(value), kNoErr);
  EXPECT_EQ(actions->DeleteActionParamValue(value), kBadParameterErr);
  // Recording is on, so the empty list shows that the refused calls stored nothing.
  EXPECT_TRUE(host.actions().recorded().empty());
}

TEST_F(ActionManager, RefusesAnUnknownTypeAndANameInUse) {
  plugin.onStartup = [&] {
    AIActionParamTypeRef type = nullptr;
    EXPECT_EQ(actions->NewActionParamType(&type), kNoErr);
    auto unknown = reinterpret_cast<AIActionParamTypeRef>(&code);
    EXPECT_EQ(actions->RegisterActionEvent("A", "A", 1, 0, nullptr, plugin.self, &code, unknown), kBadParameterErr);
    EXPECT_EQ(actions->SetTypeKey(unknown, 1, "k", 1, 1), kBadParameterErr);
    // The refused registration just before did not take the name, so A is still free here; the
    // next attempt finds it in use, and only one event remains.
    EXPECT_EQ(actions->RegisterActionEvent("A", "A", 1, 0, nullptr, plugin.self, &code, type), kNoErr);
    EXPECT_EQ(actions->RegisterActionEvent("A", "A", 1, 0, nullptr, plugin.self, &code, type), kBadParameterErr);
    return actions->DeleteActionParamType(type);
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(host.registrations().actionEvents.size(), 1u);
}

}  // namespace
