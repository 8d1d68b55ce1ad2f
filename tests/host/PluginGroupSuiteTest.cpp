/*
 * Checks how plug-in classes are registered, given display names and refused. Each test puts its
 * registrations in the plug-in's onStartup handler, which attach runs, so the host's list of
 * classes is read after attach returns. Handlers that answer kNoErr whatever happened check each
 * call's result themselves.
 */
#include "AIPluginGroup.h"
#include "FakePlugin.h"

namespace {

class PluginGroupClasses : public HostWithFakePlugin {
 protected:
  const AIPluginGroupSuite* suite = plugin.suite<AIPluginGroupSuite>(kAIPluginGroupSuite, 6);

  AIErr add(const char* name, const char* description, int32_t options, AIPluginGroupHandle* entry) {
    const AIAddPluginGroupData data{1, 0, description};
    return suite->AddAIPluginGroup(plugin.self, name, &data, options, entry);
  }
};

TEST_F(PluginGroupClasses, ANameRegisteredAgainGivesBackTheFirstClassUnchanged) {
  AIPluginGroupHandle first = nullptr, again = nullptr;
  plugin.onStartup = [&] {
    EXPECT_EQ(add("Ring  ver5 ", "first", 4, &first), kNoErr);
    // The second call differs in description and options, so a class overwritten by it would show
    // in the checks below.
    EXPECT_EQ(add("Ring  ver5 ", "second", 0, &again), kNoErr);
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(first, again);
  const auto& classes = host.registrations().classes;
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes.findNamed("Ring  ver5 ")->description, "first");
  EXPECT_EQ(classes.findNamed("Ring  ver5 ")->options, 4);
  EXPECT_EQ(classes.findNamed("Ring ver5 "), nullptr) << "names are matched exactly";
}

TEST_F(PluginGroupClasses, DisplayNamesBelongToRegisteredClasses) {
  AIPluginGroupHandle entry = nullptr;
  plugin.onStartup = [&] { return add("Ring", "a ring", 0, &entry); };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(suite->SetAIPluginGroupDisplayName(entry, "Ring: shown"), kNoErr);
  EXPECT_EQ(host.registrations().classes.find(entry)->displayName, "Ring: shown");
  // A non-null pointer that no registration returned must be refused just as null is.
  auto stranger = reinterpret_cast<AIPluginGroupHandle>(&entry);
  EXPECT_EQ(suite->SetAIPluginGroupDisplayName(stranger, "x"), kBadParameterErr);
  EXPECT_EQ(suite->SetAIPluginGroupDisplayName(nullptr, "x"), kBadParameterErr);
}

TEST_F(PluginGroupClasses, BadRegistrationsAreRefused) {
  plugin.onStartup = [&] {
    AIPluginGroupHandle entry = nullptr;
    EXPECT_EQ(add("", "empty", 0, &entry), kBadParameterErr);
    EXPECT_EQ(add(nullptr, "none", 0, &entry), kBadParameterErr);
    const AIAddPluginGroupData data{1, 0, "d"};
    EXPECT_EQ(suite->AddAIPluginGroup(reinterpret_cast<SPPluginRef>(&entry), "n", &data, 0, &entry), kBadParameterErr);
    // None of the refused calls may leave a handle behind for the caller to use.
    EXPECT_EQ(entry, nullptr);
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(host.registrations().classes.size(), 0u);
}

}  // namespace
