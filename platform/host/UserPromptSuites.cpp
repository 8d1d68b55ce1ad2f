/*
 * Builds two function tables whose entries find the host through Host::current() at each call, and
 * wraps each table with its suite name for the host to offer. A call passes through to the host's
 * user object and is logged; the text prompt then copies the answer into the caller's fixed
 * buffer.
 */
#include "UserPromptSuites.h"

#include <cstring>

#include "AITextPrompt.h"
#include "AIURL.h"

namespace kxhost {
namespace {

// At most capacity - 1 bytes, not ending inside a UTF-8 sequence.
size_t fittingLength(const std::string& text, size_t capacity) {
  // Capacity must be at least 1, or the subtraction wraps; the prompt refuses 0 beforehand.
  size_t length = std::min(text.size(), capacity - 1);
  // "aé" is three bytes: with capacity 3 the cut at 2 falls on a continuation byte and moves back
  // to 1, leaving "a".
  if (length == text.size()) return length;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return length;
}

const AITextPromptSuite kTextPrompt = {
    [](const char* title, const char* message, const char* label, const char* initial, int32_t maxCharacters,
       char* text, size_t capacity) {
      Host& host = *Host::current();
      if (AIErr err = host.failures().take("PromptForText")) return err;
      if (!title || !message || !label || !text || capacity == 0 || maxCharacters < 0) return kBadParameterErr;
      std::optional<std::string> entered =
          host.user().promptForText({title, message, label, initial ? initial : "", maxCharacters});
      host.log(std::string("text prompt: ") + message + " -> " + (entered ? "\"" + *entered + "\"" : "cancelled"));
      // A cancelled prompt is logged too, and leaves the caller's buffer as it was.
      if (!entered) return kCanceledErr;
      const size_t length = fittingLength(*entered, capacity);
      std::memcpy(text, entered->data(), length);
      text[length] = '\0';
      return kNoErr;
    },
};

const AIURLSuite kURL = {
    []() -> AIBoolean { return Host::current()->user().hasBrowser(); },
    [](const char* url) {
      if (!url) return kBadParameterErr;
      Host& host = *Host::current();
      if (!host.user().hasBrowser()) return kCantHappenErr;
      host.user().openURL(url);
      host.log(std::string("browser opens ") + url);
      return kNoErr;
    },
};

}  // namespace

Host::SuiteOffer textPromptSuiteOffer() { return {kAITextPromptSuite, 1, 2, &kTextPrompt}; }
Host::SuiteOffer urlSuiteOffer() { return {kAIURLSuite, 3, 4, &kURL}; }

}  // namespace kxhost
