/*
 * Answers the host's prompts from queues, one for each kind of prompt, each answer used once and
 * in order. A prompt that finds its queue empty is noted in unanswered_ and gets a no, or nothing,
 * as if the user had cancelled. What was asked is recorded before an answer is looked for, so the
 * record holds unanswered prompts too; unusedAnswers tells what the queues still hold.
 */
#include "ScriptedUser.h"

namespace kxhost {

namespace {

// The field stops taking characters (not bytes) at its limit.
std::string firstCharacters(const std::string& text, int32_t count) {
  size_t end = 0;
  for (int32_t taken = 0; end < text.size() && taken < count; ++taken) {
    // One lead byte, then its continuation bytes (10xxxxxx), so a character is not cut: the first
    // two characters of "née" are three bytes. A count of 0 or less gives an empty text.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

void ScriptedUser::show(ShownAlert alert) {
  shown_.push_back(std::move(alert));
  if (watcher_) watcher_(shown_.back());
}

bool ScriptedUser::ask(const std::string& text) {
  show({ShownAlert::Kind::question, text});
  if (answers_.empty()) {
    unanswered_.push_back(text);
    return false;
  }
  bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

std::optional<AIColor> ScriptedUser::chooseColor() {
  show({ShownAlert::Kind::colorPicker, "colour picker"});
  if (colors_.empty()) {
    unanswered_.push_back("colour picker");
    return std::nullopt;
  }
  // An empty optional in the queue is a cancelled choice, which is not noted as unanswered.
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

std::optional<std::string> ScriptedUser::promptForText(const TextPrompt& prompt) {
  textPrompts_.push_back(prompt);
  if (texts_.empty()) {
    unanswered_.push_back(prompt.message);
    return std::nullopt;
  }
  TextAnswer answer = texts_.front();
  texts_.pop_front();
  switch (answer.kind) {
    case TextAnswer::cancelled:
      return std::nullopt;
    case TextAnswer::accepted:
      // The prompt's own initial text goes back whole; only typed text is cut to maxCharacters.
      return prompt.initial;
    case TextAnswer::typed:
      break;
  }
  return firstCharacters(answer.text, prompt.maxCharacters);
}

std::vector<std::string> ScriptedUser::unusedAnswers() const {
  std::vector<std::string> unused;
  for (bool yes : answers_) unused.push_back(yes ? "answer yes" : "answer no");
  for (const auto& color : colors_) unused.push_back(color ? "colour choice" : "colour choice cancelled");
  for (const auto& folder : folders_) unused.push_back(folder ? "folder " + *folder : "folder choice cancelled");
  for (const TextAnswer& text : texts_)
    unused.push_back(text.kind == TextAnswer::typed      ? "text \"" + text.text + "\""
                     : text.kind == TextAnswer::accepted ? "text prompt accepted"
                                                         : "text prompt cancelled");
  return unused;
}

}  // namespace kxhost
