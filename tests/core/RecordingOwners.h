// Stand-ins for what the routing hands messages to where the feature comes
// later (the kxowners library). Linked into the routing tests in its place,
// each records its call and answers what the test scripted.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "AITypes.h"
#include "ErrorFunction.h"

struct OwnerCall {
  std::string owner;      // with its arguments: "ShowPGPanel(1, toggle)"
  int16_t pgObjectIndex;  // when it was called
  const void* message;
};

struct OwnerStandIns {
  std::vector<OwnerCall> calls;
  // What an owner answers (it may throw); 0 without a script.
  std::map<std::string, ErrorFunction<AIErr()>> scripts;
  // The class getPGEntry finds selected.
  AIPluginGroupHandle selectedClass = nullptr;
  // What the conversion of a previous-generation object does, and the class it gives.
  int conversion = 0;
  AIPluginGroupHandle convertedClass = nullptr;
  // The value text of the tool controller.
  std::string toolValue;

  std::vector<std::string> owners() const {
    std::vector<std::string> out;
    for (const OwnerCall& call : calls) out.push_back(call.owner);
    return out;
  }
};

OwnerStandIns& standIns();
// Records a call of owner and gives its scripted answer.
[[nodiscard]] AIErr recordCall(const std::string& owner, const void* message = nullptr);
