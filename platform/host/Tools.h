// The plug-in's tools in the host's toolbox. Tools are numbered in registration
// order from 0; a group is a slot of the toolbox, a toolset the tools stacked
// in one place of it. One tool at most is selected.
#pragma once
#include <string>
#include <vector>

#include "AITool.h"
#include "Registry.h"

namespace kxhost {

struct Tool {
  std::string name;
  std::string title;
  std::string tooltip;
  int32_t iconResID = 0;
  int32_t darkIconResID = 0;
  int32_t options = 0;
  AIToolType number = 0;
  int32_t group = 0;
  int32_t toolset = 0;
};

class Tools {
 public:
  // Joins the group and toolset of the tools numbered in data, or starts new
  // ones for kNoTool; names are unique.
  [[nodiscard]] AIErr add(const std::string& name, const AIAddToolData& data, int32_t options, AIToolHandle* handle);
  [[nodiscard]] AIErr numberOf(const std::string& name, AIToolType* number) const;

  Tool* find(AIToolHandle handle) const { return tools_.find(handle); }
  AIToolHandle findNamed(const std::string& name) const;
  std::vector<const Tool*> all() const { return tools_.all(); }

  AIToolHandle selected = nullptr;

 private:
  const Tool* byNumber(AIToolType number) const;

  Registry<Tool, AIToolHandle> tools_;
  int32_t groups_ = 0;
  int32_t toolsets_ = 0;
};

}  // namespace kxhost
