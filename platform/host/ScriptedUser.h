// The stand-in host plays the user: alerts are recorded, answers to questions
// come from a queue that a test or a script fills beforehand. A question with
// no queued answer is recorded as unanswered and answered "no"; it never waits.
// Folder choices work alike: a choice with no queued folder is recorded as
// unanswered and cancelled.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AIColor.h"

namespace kxhost {

struct ShownAlert {
  enum class Kind { error, message, question, colorPicker };
  Kind kind;
  std::string text;
};

struct FolderPrompt {
  std::string title;
  std::string startFolder;
};

struct TextPrompt {
  std::string title;
  std::string message;
  std::string label;
  std::string initial;
  int32_t maxCharacters;
};

class ScriptedUser {
 public:
  void queueAnswer(bool yes) { answers_.push_back(yes); }
  // The folder the user picks at the next folder choice.
  void queueFolder(const std::string& folder) { folders_.push_back(folder); }
  // The user cancels the next folder choice.
  void queueFolderCancel() { folders_.push_back(std::nullopt); }
  // What the user types into the next text prompt, replacing its text; the
  // field takes no more characters than the prompt allows.
  void queueText(const std::string& text) { texts_.push_back({TextAnswer::typed, text}); }
  // The user takes the next prompt's text as it stands.
  void queueTextAccepted() { texts_.push_back({TextAnswer::accepted, {}}); }
  // The user cancels the next text prompt.
  void queueTextCancel() { texts_.push_back({TextAnswer::cancelled, {}}); }

  void showError(const std::string& text) { show({ShownAlert::Kind::error, text}); }
  void showMessage(const std::string& text) { show({ShownAlert::Kind::message, text}); }
  bool ask(const std::string& text);
  // The colour picker: the colour the user takes next, or nullopt to cancel.
  void queueColorChoice(std::optional<AIColor> color) { colors_.push_back(color); }
  std::optional<AIColor> chooseColor();
  // The folder chosen, or nothing when the user cancels.
  std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder);
  // The text entered, or nothing when the user cancels; a prompt with nothing
  // queued is recorded as unanswered and cancelled.
  std::optional<std::string> promptForText(const TextPrompt& prompt);
  // The web pages the user's browser was asked to open. Without browser,
  // addresses cannot be opened.
  bool hasBrowser() const { return hasBrowser_; }
  void setHasBrowser(bool has) { hasBrowser_ = has; }
  void openURL(const std::string& url) { openedURLs_.push_back(url); }

  const std::vector<ShownAlert>& shown() const { return shown_; }
  // Called with each alert, question and colour choice as it is shown; the
  // one watching before is returned, to be put back.
  using ShownWatcher = std::function<void(const ShownAlert&)>;
  ShownWatcher watchShown(ShownWatcher watcher) { return std::exchange(watcher_, std::move(watcher)); }
  const std::vector<std::string>& unanswered() const { return unanswered_; }
  size_t pendingAnswers() const { return answers_.size(); }
  // Every answer queued and not taken yet, as a person would name it
  // ("answer yes", "folder /tmp", ...), in the order queued.
  std::vector<std::string> unusedAnswers() const;
  const std::vector<FolderPrompt>& folderPrompts() const { return folderPrompts_; }
  size_t pendingFolders() const { return folders_.size(); }
  const std::vector<TextPrompt>& textPrompts() const { return textPrompts_; }
  size_t pendingTexts() const { return texts_.size(); }
  const std::vector<std::string>& openedURLs() const { return openedURLs_; }
  void clearShown() { shown_.clear(); }

 private:
  void show(ShownAlert alert);

  std::deque<bool> answers_;
  std::deque<std::optional<AIColor>> colors_;
  std::vector<ShownAlert> shown_;
  ShownWatcher watcher_;
  std::vector<std::string> unanswered_;
  std::deque<std::optional<std::string>> folders_;
  std::vector<FolderPrompt> folderPrompts_;
  struct TextAnswer {
    enum Kind { typed, accepted, cancelled } kind;
    std::string text;
  };
  std::deque<TextAnswer> texts_;
  std::vector<TextPrompt> textPrompts_;
  bool hasBrowser_ = true;
  std::vector<std::string> openedURLs_;
};

}  // namespace kxhost
