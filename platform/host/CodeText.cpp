// Error codes as a person reads them, with what the host's own codes mean.

#include "AIActionManager.h"
#include "AIArt.h"
#include "AIArtTag.h"
#include "AIDictionary.h"
#include "Host.h"
#include "Menus.h"

namespace kxhost {
namespace {

struct Meaning {
  AIErr code;
  const char* text;
};

const Meaning kMeanings[] = {
    {kOutOfMemoryErr, "out of memory"},
    {kBadParameterErr, "bad parameter"},
    {kCantHappenErr, "cannot happen"},
    {kUnhandledMsgErr, "message not handled"},
    {kSuiteNotFoundErr, "suite not found"},
    {kPluginStartupErr, "plug-in start-up failed"},
    {kCanceledErr, "cancelled"},
    {kNoSelectionErr, "nothing suitable selected"},
    {kNoDocumentErr, "no document"},
    {kOutputTooShortErr, "output too short"},
    {kCantMapCharErr, "a character cannot be mapped"},
    {kFileNotFoundErr, "file not found"},
    {kIOErr, "I/O error"},
    {kNotAvailableErr, "not available"},
    {kNotANumberErr, "not a number"},
    {kResourceNotFoundErr, "resource not found"},
    {kNoSuchKeyErr, "no such key"},
    {kEntryTypeErr, "entry of another type"},
    {kInvalidArtErr, "art disposed or foreign"},
    {kWrongArtTypeErr, "wrong kind of art"},
    {kCantPlaceArtErr, "art cannot be placed there"},
    {kActionNoSuchKeyErr, "no such action key"},
    {kTagNotFoundErr, "no such tag"},
    {kTagTypeErr, "tag of another type"},
    {kMenuItemNotChoosableErr, "menu item disabled"},
};

std::string characters(AIErr err) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((static_cast<uint32_t>(err) >> shift) & 0xFF);
    if (c < 0x20 || c > 0x7E) return std::to_string(err);
    s += c;
  }
  return "'" + s + "'";
}

}  // namespace

std::string codeWord(AIErr err) {
  const std::string text = characters(err);
  return text.starts_with('\'') ? text.substr(1, 4) : text;
}

std::string codeText(AIErr err) {
  std::string text = characters(err);
  for (const Meaning& m : kMeanings)
    if (m.code == err) return text + " (" + m.text + ")";
  return text;
}

}  // namespace kxhost
