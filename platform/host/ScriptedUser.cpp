#include "ScriptedUser.h"

namespace kxhost {

bool ScriptedUser::ask(const std::string& text) {
  shown_.push_back({ShownAlert::Kind::question, text});
  if (answers_.empty()) {
    unanswered_.push_back(text);
    return false;
  }
  bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

}  // namespace kxhost
