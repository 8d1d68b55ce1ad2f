/*
 * Registers plug-in group classes by name in the host's registrations and sets their display
 * names. The handle given out on adding a class is what later calls find it by. The table joins
 * these two functions with the plug-in art functions into one suite, which is offered to the host.
 */
#include "AIPluginGroup.h"
#include "Host.h"
#include "Suites.h"
#include "suites/PluginArt.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

[[nodiscard]] AIErr addPluginGroup(SPPluginRef self, const char* name, const AIAddPluginGroupData* data, int32_t options,
                     AIPluginGroupHandle* entry) {
  if (AIErr err = host().failures().take("AddAIPluginGroup")) return err;
  if (!host().isPlugin(self) || !name || !*name || !data || !entry) return kBadParameterErr;
  auto& classes = host().registrations().classes;
  // A name already registered gives back its existing handle with kNoErr, and the new description,
  // version and options are ignored: adding a class again with major 2 leaves major 1.
  if (const PluginGroupClass* existing = classes.findNamed(name)) {
    *entry = classes.handleOf(*existing);
    return kNoErr;
  }
  *entry = classes.add({name, data->desc ? data->desc : "", "", data->major, data->minor, options});
  return kNoErr;
}

[[nodiscard]] AIErr setDisplayName(AIPluginGroupHandle entry, const char* displayName) {
  if (AIErr err = host().failures().take("SetAIPluginGroupDisplayName")) return err;
  PluginGroupClass* found = host().registrations().classes.find(entry);
  // An empty display name is accepted, a null one is not.
  if (!found || !displayName) return kBadParameterErr;
  found->displayName = displayName;
  return kNoErr;
}

const AIPluginGroupSuite kPluginGroupSuite = {addPluginGroup,          setDisplayName,          useAIPluginGroup,
                                   getPluginArtPluginGroup, getPluginArtEditArt,     getPluginArtResultArt,
                                   getPluginArtVersion,     setPluginArtVersion,     getPluginArtDataCount,
                                   setPluginArtDataCount,   getPluginArtDataRange,   setPluginArtDataRange};

}  // namespace

// The offer carries the table's address, which stays valid because the table is static.
Host::SuiteOffer pluginGroupSuiteOffer() { return {kAIPluginGroupSuite, 5, 7, &kPluginGroupSuite}; }

}  // namespace kxhost
