/*
 * Offers the toolbox to plug-ins as a suite. Each function first takes any fault injected under
 * its name, then passes the work to the host or its tool registrations.
 */
#include "AITool.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

AIErr addTool(SPPluginRef self, const char* name, const AIAddToolData* data, int32_t options, AIToolHandle* tool) {
  if (AIErr err = host().failures().take("AddTool")) return err;
  if (!host().isPlugin(self) || !name || !data) return kBadParameterErr;
  return host().registrations().tools.add(name, *data, options, tool);
}

[[nodiscard]] AIErr getToolNumberFromName(const char* name, AIToolType* number) {
  if (AIErr err = host().failures().take("GetToolNumberFromName")) return err;
  if (!name) return kBadParameterErr;
  // A null number is refused by numberOf, along with an unknown name.
  return host().registrations().tools.numberOf(name, number);
}

[[nodiscard]] AIErr getSelectedTool(AIToolHandle* tool) {
  if (AIErr err = host().failures().take("GetSelectedTool")) return err;
  // With no tool selected the call still succeeds and hands out a null handle.
  if (!tool) return kBadParameterErr;
  *tool = host().registrations().tools.selected;
  return kNoErr;
}

[[nodiscard]] AIErr setSelectedTool(AIToolHandle tool) {
  if (AIErr err = host().failures().take("SetSelectedTool")) return err;
  // Selection goes through the host instead of setting the registrations' selected field here.
  return host().selectTool(tool);
}

const AIToolSuite kToolSuite = {addTool, getToolNumberFromName, getSelectedTool, setSelectedTool};

}  // namespace

Host::SuiteOffer toolSuiteOffer() { return {kAIToolSuite, 13, 15, &kToolSuite}; }

}  // namespace kxhost
