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

std::optional<AIColor> ScriptedUser::chooseColor() {
  shown_.push_back({ShownAlert::Kind::colorPicker, "colour picker"});
  if (colors_.empty()) {
    unanswered_.push_back("colour picker");
    return std::nullopt;
  }
  std::optional<AIColor> color = colors_.front();
  colors_.pop_front();
  return color;
}

std::optional<std::string> ScriptedUser::chooseFolder(const std::string& title, const std::string& startFolder) {
  folderPrompts_.push_back({title, startFolder});
  if (folders_.empty()) {
    unanswered_.push_back(title);
    return std::nullopt;
  }
  std::optional<std::string> folder = folders_.front();
  folders_.pop_front();
  return folder;
}

}  // namespace kxhost
