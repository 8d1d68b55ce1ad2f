// The stand-in host plays the user: alerts are recorded, answers to questions
// come from a queue that a test or a script fills beforehand. A question with
// no queued answer is recorded as unanswered and answered "no"; it never waits.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "AIColor.h"

namespace kxhost {

struct ShownAlert {
  enum class Kind { error, message, question, colorPicker };
  Kind kind;
  std::string text;
};

class ScriptedUser {
 public:
  void queueAnswer(bool yes) { answers_.push_back(yes); }

  void showError(const std::string& text) { shown_.push_back({ShownAlert::Kind::error, text}); }
  void showMessage(const std::string& text) { shown_.push_back({ShownAlert::Kind::message, text}); }
  bool ask(const std::string& text);
  // The colour picker: the colour the user takes next, or nullopt to cancel.
  void queueColorChoice(std::optional<AIColor> color) { colors_.push_back(color); }
  std::optional<AIColor> chooseColor();

  const std::vector<ShownAlert>& shown() const { return shown_; }
  const std::vector<std::string>& unanswered() const { return unanswered_; }
  size_t pendingAnswers() const { return answers_.size(); }
  void clearShown() { shown_.clear(); }

 private:
  std::deque<bool> answers_;
  std::deque<std::optional<AIColor>> colors_;
  std::vector<ShownAlert> shown_;
  std::vector<std::string> unanswered_;
};

}  // namespace kxhost
