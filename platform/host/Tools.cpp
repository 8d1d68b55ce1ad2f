/*
 * Registers tools and looks them up by name or number. A new tool takes its group and toolset from
 * tools registered earlier, so those must be added first.
 */
#include "Tools.h"

#include "AIErrors.h"

namespace kxhost {

const Tool* Tools::byNumber(AIToolType number) const {
  for (const Tool* t : tools_.all())
    if (t->number == number) return t;
  return nullptr;
}

AIErr Tools::add(const std::string& name, const AIAddToolData& data, int32_t options, AIToolHandle* handle) {
  if (name.empty() || !handle || tools_.findNamed(name)) return kBadParameterErr;
  const Tool* groupMate = data.sameGroupAs == kNoTool ? nullptr : byNumber(data.sameGroupAs);
  const Tool* toolsetMate = data.sameToolsetAs == kNoTool ? nullptr : byNumber(data.sameToolsetAs);
  // Unknown mates are refused before any counter moves, so a failed call uses up no group or
  // toolset number.
  if ((data.sameGroupAs != kNoTool && !groupMate) || (data.sameToolsetAs != kNoTool && !toolsetMate))
    return kBadParameterErr;
  Tool tool{name,           data.title ? data.title : "", data.tooltip ? data.tooltip : "",
            data.iconResID, data.darkIconResID,           options};
  tool.number = static_cast<AIToolType>(tools_.size());
  // If the first tool has number, group and toolset 0, a second that joins only its group gets
  // number 1, group 0 and toolset 1.
  tool.group = groupMate ? groupMate->group : groups_++;
  tool.toolset = toolsetMate ? toolsetMate->toolset : toolsets_++;
  *handle = tools_.add(std::move(tool));
  return kNoErr;
}

AIErr Tools::numberOf(const std::string& name, AIToolType* number) const {
  const Tool* tool = tools_.findNamed(name);
  if (!tool || !number) return kBadParameterErr;
  *number = tool->number;
  return kNoErr;
}

AIToolHandle Tools::findNamed(const std::string& name) const {
  const Tool* tool = tools_.findNamed(name);
  return tool ? tools_.handleOf(*tool) : nullptr;
}

}  // namespace kxhost
