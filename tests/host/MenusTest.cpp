/*
 * Runs the host's menu suite the way a plug-in uses it: start-up handlers add groups and items
 * through the suite, and the tests read the outcome from the host's registrations. A handler is
 * assigned to plugin.onStartup first and runs inside plugin.attach(), so the handles it fills are
 * usable only after that call. Choosing an item or updating the menus then goes through the host,
 * which sends the plug-in its messages and takes the current state of the document from
 * host.menuConditions.
 */
#include "AIMenu.h"
#include "FakePlugin.h"

using kxhost::kMenuItemNotChoosableErr;
using kxhost::MenuConditionFacts;

namespace {

class Menus : public HostWithFakePlugin {
 protected:
  const AIMenuSuite* menu = plugin.suite<AIMenuSuite>(kAIMenuSuite, 9);
  AIMenuGroup group = nullptr;
  AIMenuItemHandle item = nullptr;

  // Hands the error back unchecked because some callers expect a refusal. Without an out the new
  // handle goes to a local, so the suite has somewhere to write it.
  [[nodiscard]] AIErr addItem(const char* name, const char* groupName, const char* text, int32_t options,
                              AIMenuItemHandle* out = nullptr) {
    const AIPlatformAddMenuItemData data{groupName, text};
    AIMenuItemHandle ignored = nullptr;
    return menu->AddMenuItem(plugin.self, name, &data, options, out ? out : &ignored);
  }
  // Dereferences the lookup without a check, so the key must belong to a registered item.
  const kxhost::MenuItem& entry(const char* key) {
    return *host.registrations().menus.item(host.registrations().menus.findItem(key));
  }
};

TEST_F(Menus, GroupsAreAddedNearAnExistingGroupAndAddingOneAgainAddsItsOptions) {
  plugin.onStartup = [&] {
    // An unknown neighbour refuses the group and leaves the name free for the next call.
    EXPECT_EQ(menu->AddMenuGroup("Mine", 3, "No Such Group", &group), kBadParameterErr);
    EXPECT_EQ(menu->AddMenuGroup("Mine", 3, "Window Utilities", &group), kNoErr);
    AIMenuGroup again = nullptr;
    // The same name gives the existing handle back and merges the options: 3 and 4 share no bit,
    // so the group ends with 7.
    EXPECT_EQ(menu->AddMenuGroup("Mine", 4, "Window Utilities", &again), kNoErr);
    EXPECT_EQ(again, group);
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  std::vector<std::string> order;
  for (const auto* g : host.registrations().menus.groups()) order.push_back(g->name);
  // The new group stands right after the neighbour it named, and stands there once although it was
  // added twice.
  EXPECT_EQ(order, (std::vector<std::string>{"Window Utilities", "Mine", "Filter", "Effect"}));
  EXPECT_EQ(host.registrations().menus.group(group)->options, 7);
}

TEST_F(Menus, ItemsNeedAGroupAndANewNameAndASubmenuHangsFromOneItem) {
  plugin.onStartup = [&] {
    // The refused add does not use up the name "A"; the next line registers it.
    EXPECT_EQ(addItem("A", "Nowhere", "A", 0), kBadParameterErr);
    EXPECT_EQ(addItem("A", "Window Utilities", "Sub", 0, &item), kNoErr);
    EXPECT_EQ(addItem("A", "Window Utilities", "A again", 0), kBadParameterErr);
    EXPECT_EQ(menu->AddMenuGroupAsSubMenu("A sub", 0, item, &group), kNoErr);
    AIMenuGroup second = nullptr;
    // The item already carries "A sub", so a second submenu is refused even under a new name.
    EXPECT_EQ(menu->AddMenuGroupAsSubMenu("A sub 2", 0, item, &second), kBadParameterErr);
    EXPECT_EQ(addItem("A1", "A sub", "One", 1), kNoErr);
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(entry("A").submenu, "A sub");
  EXPECT_EQ(entry("A1").group, "A sub");
  // The link is kept on both sides: the item holds the submenu's name, the group its parent item's
  // handle.
  EXPECT_EQ(host.registrations().menus.group(group)->parentItem, host.registrations().menus.findItem("A"));
}

TEST_F(Menus, ChoosingAnItemUpdatesTheItemsThatAskedThenSendsGoForIt) {
  AIMenuItemHandle quiet = nullptr;
  plugin.onStartup = [&] {
    EXPECT_EQ(addItem("Asks", "Window Utilities", "Asks", kMenuItemWantsUpdateOption, &item), kNoErr);
    EXPECT_EQ(addItem("Quiet", "Window Utilities", "Quiet", 0, &quiet), kNoErr);
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  std::vector<AIMenuItemHandle> items;
  // Set after attach(), so the cast meets only the two menu messages checked below.
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    items.push_back(static_cast<AIMenuMessage*>(message)->menuItem);
    return kNoErr;
  };
  ASSERT_EQ(host.chooseMenuItem("Quiet"), kNoErr);
  // "Asks" is updated although "Quiet" is chosen; "Quiet" did not ask, so it gets the go message
  // alone.
  EXPECT_EQ(plugin.selectors(), (std::vector<std::string>{kSelectorAIUpdateMenuItem, kSelectorAIGoMenuItem}));
  EXPECT_EQ(items, (std::vector<AIMenuItemHandle>{item, quiet}));
  EXPECT_EQ(host.chooseMenuItem("Nothing"), kBadParameterErr);
}

TEST_F(Menus, AnItemIsFoundByNameOrByATextNoOtherItemShows) {
  plugin.onStartup = [&] {
    EXPECT_EQ(addItem("first", "Window Utilities", "Same", 0), kNoErr);
    EXPECT_EQ(addItem("second", "Window Utilities", "Same", 0), kNoErr);
    EXPECT_EQ(addItem("third", "Window Utilities", "Own", 0), kNoErr);
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  const auto& menus = host.registrations().menus;
  EXPECT_EQ(menus.item(menus.findItem("Own"))->name, "third");
  EXPECT_EQ(menus.item(menus.findItem("second"))->name, "second");
  // Two items show this text and none has it as a name, so the lookup gives null instead of
  // picking one.
  EXPECT_EQ(menus.findItem("Same"), nullptr);
}

TEST_F(Menus, SeparatorsSubmenuItemsAndDisabledItemsCannotBeChosen) {
  AIMenuItemHandle parent = nullptr;
  plugin.onStartup = [&] {
    EXPECT_EQ(addItem("line", "Window Utilities", "-", 0), kNoErr);
    EXPECT_EQ(addItem("parent", "Window Utilities", "Parent", 0, &parent), kNoErr);
    EXPECT_EQ(menu->AddMenuGroupAsSubMenu("Parent sub", 0, parent, &group), kNoErr);
    EXPECT_EQ(addItem("needs a path", "Window Utilities", "Needs a path", 0, &item), kNoErr);
    // kIfPath sits in the "selected" place, so the item stays disabled until a path is selected.
    return menu->UpdateMenuItemAutomatically(item, kAutoEnableMenuItemAction, 0, 0, kIfPath, 0, 0, 0);
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  for (const char* key : {"line", "parent", "needs a path"})
    EXPECT_EQ(host.chooseMenuItem(key), kMenuItemNotChoosableErr) << key;
  // The refusal comes before anything is sent to the plug-in.
  EXPECT_TRUE(plugin.received.empty());
  // The facts are art in the document, art selected, and the truth value. They are read afresh at
  // the choice, with no updateMenus() call in between.
  host.menuConditions = [] { return MenuConditionFacts{kIfPath | kIfGroup, kIfPath, 0}; };
  EXPECT_EQ(host.chooseMenuItem("needs a path"), kNoErr);
  EXPECT_EQ(plugin.selectors(), std::vector<std::string>{kSelectorAIGoMenuItem});
}

// One automatic update and its expected outcome. A zero among the conditions asks for nothing;
// holds is compared with the enabled or the checked flag, as the action says.
struct AutoUpdateCase {
  int32_t action;
  int32_t conditions[6];  // in artwork, not in artwork, selected, not selected, true, not true
  MenuConditionFacts facts;
  bool holds;
};

class AutomaticMenuUpdates : public Menus, public ::testing::WithParamInterface<AutoUpdateCase> {};

TEST_P(AutomaticMenuUpdates, SetTheItemFromEveryCondition) {
  const AutoUpdateCase& c = GetParam();
  plugin.onStartup = [&] {
    EXPECT_EQ(addItem("auto", "Window Utilities", "Auto", 0, &item), kNoErr);
    const int32_t* k = c.conditions;
    return menu->UpdateMenuItemAutomatically(item, c.action, k[0], k[1], k[2], k[3], k[4], k[5]);
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  host.menuConditions = [&] { return c.facts; };
  ASSERT_EQ(host.updateMenus(), kNoErr);
  const auto& state = entry("auto");
  if (c.action == kAutoEnableMenuItemAction) {
    EXPECT_EQ(state.enabled, c.holds);
  } else
    EXPECT_EQ(state.checked, c.holds);
}

// The first two cases differ only in the selection: a path in the artwork does not satisfy
// "selected". In the fifth the group is there, but the path beside it breaks "not in artwork". In
// the last the truth value 2 meets "not true" 2, so the mark stays off.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AutomaticMenuUpdates,
    ::testing::Values(
        AutoUpdateCase{kAutoEnableMenuItemAction, {0, 0, kIfPath, 0, 0, 0}, {kIfPath, kIfPath, 0}, true},
        AutoUpdateCase{kAutoEnableMenuItemAction, {0, 0, kIfPath, 0, 0, 0}, {kIfPath, kIfGroup, 0}, false},
        AutoUpdateCase{kAutoEnableMenuItemAction, {0, 0, kIfPath, 0, 0, 0}, {}, false},
        AutoUpdateCase{kAutoEnableMenuItemAction, {kIfGroup, kIfPath, 0, 0, 0, 0}, {kIfGroup, 0, 0}, true},
        AutoUpdateCase{kAutoEnableMenuItemAction, {kIfGroup, kIfPath, 0, 0, 0, 0}, {kIfGroup | kIfPath, 0, 0}, false},
        AutoUpdateCase{kAutoCheckMenuItemAction, {0, 0, 0, kIfPath, 1, 0}, {0, 0, 1}, true},
        AutoUpdateCase{kAutoCheckMenuItemAction, {0, 0, 0, kIfPath, 1, 0}, {0, kIfPath, 1}, false},
        AutoUpdateCase{kAutoCheckMenuItemAction, {0, 0, 0, 0, 0, 2}, {0, 0, 2}, false}));

TEST_F(Menus, CheckMarksAndAutomaticUpdatesNeedARegisteredItem) {
  plugin.onStartup = [&] { return addItem("checked", "Window Utilities", "Checked", 0, &item); };
  ASSERT_EQ(plugin.attach(), kNoErr);
  EXPECT_EQ(menu->CheckItem(item, 1), kNoErr);
  EXPECT_TRUE(entry("checked").checked);
  // A non-null address that the host never issued as an item handle.
  auto stranger = reinterpret_cast<AIMenuItemHandle>(&item);
  EXPECT_EQ(menu->CheckItem(stranger, 1), kBadParameterErr);
  EXPECT_EQ(menu->UpdateMenuItemAutomatically(stranger, kAutoEnableMenuItemAction, 0, 0, 0, 0, 0, 0), kBadParameterErr);
  EXPECT_EQ(menu->UpdateMenuItemAutomatically(item, 99, 0, 0, 0, 0, 0, 0), kBadParameterErr);
}

}  // namespace
