/*
 * Lets plug-ins register live effects, give them menu items and report changed parameters, through
 * a table of function pointers. Each entry first asks the injected failures under its suite name,
 * then does its work on the host. An effect has to be added first, since its handle is what the
 * menu item call looks up.
 */
#include "AILiveEffect.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

[[nodiscard]] AIErr addLiveEffect(const AILiveEffectData* data, AILiveEffectHandle* effect) {
  if (AIErr err = host().failures().take("AddLiveEffect")) return err;
  auto& effects = host().registrations().liveEffects;
  // Null tests come before the look-up by name, which refuses a second effect of the same name.
  if (!data || !host().isPlugin(data->self) || !data->name || !*data->name || !data->title || !effect ||
      effects.findNamed(data->name))
    return kBadParameterErr;
  *effect = effects.add(
      {data->name, data->title, data->majorVersion, data->minorVersion, data->prefersAsInput, data->styleFilterFlags});
  return kNoErr;
}

// The item is named after the effect; a second item for one effect is refused.
[[nodiscard]] AIErr addLiveEffectMenuItem(AILiveEffectHandle effect, const AIAddLiveEffectMenuData* data, AIMenuItemHandle* item) {
  if (AIErr err = host().failures().take("AddLiveEffectMenuItem")) return err;
  Registrations& r = host().registrations();
  const LiveEffect* found = r.liveEffects.find(effect);
  if (!found || !data || !data->category || !data->title) return kBadParameterErr;
  // The category's submenu is made before the item is added, so it stays even if the item is
  // refused. The effect's handle becomes the item's owner, from which chooseMenuItem starts it.
  MenuItem entry(found->name, data->title, r.menus.categoryGroup("Effect", data->category), data->options,
                 MenuItemRole::liveEffect, effect);
  // addItem needs a place for the handle; the local one lets the caller pass null.
  AIMenuItemHandle handle = nullptr;
  if (AIErr err = r.menus.addItem(std::move(entry), &handle)) return err;
  if (item) *item = handle;
  return kNoErr;
}

[[nodiscard]] AIErr updateParameters(AILiveEffectParamContext context) {
  if (AIErr err = host().failures().take("UpdateParameters")) return err;
  return host().updateLiveEffectParameters(context);
}

const AILiveEffectSuite kLiveEffectSuite = {addLiveEffect, addLiveEffectMenuItem, updateParameters};

}  // namespace

Host::SuiteOffer liveEffectSuiteOffer() { return {kAILiveEffectSuite, 6, 8, &kLiveEffectSuite}; }

}  // namespace kxhost
