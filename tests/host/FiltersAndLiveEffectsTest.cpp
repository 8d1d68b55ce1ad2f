/*
 * Registers filters and live effects through the suites a plug-in acquires, then checks the host's
 * menus, its registrations and the messages it sends back. Registration happens in
 * plugin.onStartup, so that handler must be set before plugin.attach(), which the tests expect to
 * return kNoErr. addFilter and addEffect leave their handle in the fixture, where later lookups
 * and message handlers read it. Choosing a menu item then drives onMessage, and plugin.selectors()
 * shows which calls arrived and in what order.
 */
#include "AIFilter.h"
#include "AILiveEffect.h"
#include "AIMenu.h"
#include "FakePlugin.h"

using kxhost::MenuConditionFacts;

namespace {

class FiltersAndLiveEffects : public HostWithFakePlugin {
 protected:
  const AIFilterSuite* filters = plugin.suite<AIFilterSuite>(kAIFilterSuite, 5);
  const AILiveEffectSuite* effects = plugin.suite<AILiveEffectSuite>(kAILiveEffectSuite, 7);
  AIFilterHandle filter = nullptr;
  AILiveEffectHandle effect = nullptr;

  AIErr addFilter(const char* name) {
    static const unsigned char category[] = "\x05Tools";
    // The first byte is the length of a Pascal string: 0x0A is 10, the characters of "Sharpen...",
    // as 5 is for "Tools". A changed text needs its byte changed too.
    static const unsigned char title[] = "\x0ASharpen...";
    const PlatformAddFilterData data{category, title};
    return filters->AddFilter(plugin.self, name, &data, 0, &filter);
  }
  AIErr addEffect(const char* name, int32_t flags) {
    // The 7 is what the registration test reads back as prefersAsInput.
    const AILiveEffectData data{plugin.self, name, "Ripple effect", 1, 0, 7, flags};
    return effects->AddLiveEffect(&data, &effect);
  }
};

TEST_F(FiltersAndLiveEffects, AFilterGetsAnItemInItsCategoryUnderTheFilterMenu) {
  plugin.onStartup = [&] {
    EXPECT_EQ(addFilter("Sharpen"), kNoErr);
    // Keeps the handle of the successful registration, so the lookups below don't depend on what
    // the refused duplicate leaves in filter.
    AIFilterHandle second = filter;
    EXPECT_EQ(addFilter("Sharpen"), kBadParameterErr);
    filter = second;
    return kNoErr;
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  AIMenuItemHandle item = nullptr;
  ASSERT_EQ(filters->GetFilterMenuItem(filter, &item), kNoErr);
  const auto& menus = host.registrations().menus;
  EXPECT_EQ(menus.item(item)->text, "Sharpen...");
  EXPECT_EQ(menus.item(item)->group, "Filter/Tools");
  // The category is itself an item of the "Filter" menu, and its name doubles as the group of the
  // filter's own item.
  EXPECT_EQ(menus.item(menus.findItem("Filter/Tools"))->group, "Filter");
  const kxhost::Filter* registered = host.registrations().filters.findNamed("Sharpen");
  EXPECT_EQ(registered->category, "Tools");
  EXPECT_EQ(registered->title, "Sharpen...");
  // The address of a local stands in for a handle the host never gave out; it must be refused.
  EXPECT_EQ(filters->GetFilterMenuItem(reinterpret_cast<AIFilterHandle>(&item), &item), kBadParameterErr);
}

TEST_F(FiltersAndLiveEffects, ChoosingAFilterAsksForParametersThenRunsKeepingThem) {
  plugin.onStartup = [&] { return addFilter("Sharpen"); };
  ASSERT_EQ(plugin.attach(), kNoErr);
  // An opaque non-null value to recognise later; the test compares it and never reads through it.
  auto kept = reinterpret_cast<AIFilterParameters>(&filter);
  std::vector<AIFilterParameters> seen;
  AIErr answer = kNoErr;
  plugin.onMessage = [&](const FakePlugin::Received& r, void* message) {
    auto* m = static_cast<AIFilterMessage*>(message);
    EXPECT_EQ(m->filter, filter);
    seen.push_back(m->parameters);
    if (r.selector == kSelectorAIGetFilterParameters) {
      // Set before answer is returned, so a cancelled request hands parameters back as well.
      m->parameters = kept;
      return answer;
    }
    return kNoErr;
  };
  ASSERT_EQ(host.chooseMenuItem("Sharpen"), kNoErr);
  EXPECT_EQ(plugin.selectors(), (std::vector<std::string>{kSelectorAIGetFilterParameters, kSelectorAIGoFilter}));
  EXPECT_EQ(seen, (std::vector<AIFilterParameters>{nullptr, kept}));

  plugin.received.clear();
  // The handler captured answer by reference, so it cancels from here on without being replaced.
  answer = kCanceledErr;
  EXPECT_EQ(host.chooseMenuItem("Sharpen"), kCanceledErr);
  EXPECT_EQ(plugin.selectors(), std::vector<std::string>{kSelectorAIGetFilterParameters});
  // seen was not cleared: its third entry is what the second choice passed in, the value kept from
  // the first.
  EXPECT_EQ(seen.back(), kept) << "the parameters come back the next time";
}

TEST_F(FiltersAndLiveEffects, ALiveEffectIsRegisteredWithItsFlagsAndItsItemEditsANewInstance) {
  plugin.onStartup = [&] {
    EXPECT_EQ(addEffect("Ripple", 0x20002), kNoErr);
    AILiveEffectHandle first = effect;
    // The name alone makes it a duplicate: the flags differ from those of the first.
    EXPECT_EQ(addEffect("Ripple", 2), kBadParameterErr);
    effect = first;
    const AIAddLiveEffectMenuData menu{"Tools", "Ripple...", 0};
    return effects->AddLiveEffectMenuItem(effect, &menu, nullptr);
  };
  ASSERT_EQ(plugin.attach(), kNoErr);
  const kxhost::LiveEffect* registered = host.registrations().liveEffects.find(effect);
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->title, "Ripple effect");
  EXPECT_EQ(registered->prefersAsInput, 7);
  EXPECT_EQ(registered->styleFilterFlags, 0x20002);
  const auto& menus = host.registrations().menus;
  // The item is found by the effect's name here, and chosen by its title "Ripple..." below.
  EXPECT_EQ(menus.item(menus.findItem("Ripple"))->group, "Effect/Tools");

  bool newInstance = false;
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    auto* m = static_cast<AILiveEffectEditParamMessage*>(message);
    EXPECT_EQ(m->effect, effect);
    newInstance = m->isNewInstance != 0;
    return kNoErr;
  };
  ASSERT_EQ(host.chooseMenuItem("Ripple..."), kNoErr);
  EXPECT_EQ(plugin.selectors(), std::vector<std::string>{kSelectorAIEditLiveEffectParameters});
  EXPECT_TRUE(newInstance);
}

TEST_F(FiltersAndLiveEffects, AnEffectMenuItemNeedsARegisteredEffect) {
  ASSERT_EQ(plugin.attach(), kNoErr);
  const AIAddLiveEffectMenuData menu{"Tools", "Ripple...", 0};
  auto stranger = reinterpret_cast<AILiveEffectHandle>(&effect);
  EXPECT_EQ(effects->AddLiveEffectMenuItem(stranger, &menu, nullptr), kBadParameterErr);
}

}  // namespace
