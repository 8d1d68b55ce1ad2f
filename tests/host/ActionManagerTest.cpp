#include "AIActionManager.h"
#include "FakePlugin.h"

namespace {

class ActionManager : public HostWithFakePlugin {
 protected:
  const AIActionManagerSuite* actions = plugin.suite<AIActionManagerSuite>(kAIActionManagerSuite, 3);
  int16_t code = 7;
};

TEST_F(ActionManager, AnEventKeepsItsKeysAndPlaysBackWithItsUserData) {
  plugin.onStartup = [&] {
    AIActionParamTypeRef type = nullptr;
    AIErr err = actions->NewActionParamType(&type);
    if (!err) err = actions->SetTypeKey(type, kx_fourcc("styl"), "Style", kx_fourcc("enum"), 1);
    if (!err) err = actions->SetTypeKey(type, kx_fourcc("stSy"), "", kx_fourcc("long"), 0);
    if (!err) err = actions->RegisterActionEvent("Ring_Action", "Ring", 1, 0, nullptr, plugin.self, &code, type);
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

TEST_F(ActionManager, RefusesAnUnknownTypeAndANameInUse) {
  plugin.onStartup = [&] {
    AIActionParamTypeRef type = nullptr;
    EXPECT_EQ(actions->NewActionParamType(&type), kNoErr);
    auto unknown = reinterpret_cast<AIActionParamTypeRef>(&code);
    EXPECT_EQ(actions->RegisterActionEvent("A", "A", 1, 0, nullptr, plugin.self, &code, unknown), kBadParameterErr);
    EXPECT_EQ(actions->SetTypeKey(unknown, 1, "k", 1, 1), kBadParameterErr);
    EXPECT_EQ(actions->RegisterActionEvent("A", "A", 1, 0, nullptr, plugin.self, &code, type), kNoErr);
    EXPECT_EQ(actions->RegisterActionEvent("A", "A", 1, 0, nullptr, plugin.self, &code, type), kBadParameterErr);
    return actions->DeleteActionParamType(type);
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(host.registrations().actionEvents.size(), 1u);
}

}  // namespace
