// Error codes as a person reads them, with what each code the host or the
// plug-in defines means.

#include "AIActionManager.h"
#include "AIArt.h"
#include "AIArtTag.h"
#include "AIDictionary.h"
#include "Host.h"
#include "Menus.h"

namespace kxhost {
namespace {

// One row of the table that codeText() searches: a code and the words shown for it.
struct Meaning {
  AIErr code;
  const char* text;
};

// The host's codes, then the plug-in's: kxhost prints what the plug-in
// answers, and the plug-in's headers are not the host's to include.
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
    // The plug-in's.
    {-1, "preset file error"},
    {271, "out of memory"},
    {kx_fourcc("SEGM"), "a path has too many anchor points"},
    {kx_fourcc("NESS"), "a layer is locked or hidden"},
    {kx_fourcc("!eOF"), "no such preset block"},
    {kx_fourcc("!oPn"), "the preset file cannot be opened"},
    {kx_fourcc("!oVf"), "the calculation overflows: the shape cannot be mapped"},
    {kx_fourcc("sPsL"), "the paths are not all on one layer"},
    {kx_fourcc("spPo"), "the selection holds more than paths"},
    {kx_fourcc("OpGs"), "a group is selected only in part"},
    {kx_fourcc("tSgp"), "too small a space"},
    {kx_fourcc("!imP"), "the file to import holds no presets"},
    {kx_fourcc("!exP"), "the file to export to holds no presets"},
    {kx_fourcc("spSt"), "import or export between the same files"},
    {kx_fourcc("fLtP"), "type on a path needs the path alone"},
    {kx_fourcc("iNtP"), "the selection holds a text path"},
    {kx_fourcc("iUnT"), "a group holds locked or hidden art"},
    {kx_fourcc("AqsF"), "failed without a message"},
    {kx_fourcc("ELIO"), "the selection holds objects that cannot be processed"},
    {kx_fourcc("UnEx"), "the art must be expanded first"},
    {kx_fourcc("xxxx"), "unknown error"},
    {kx_fourcc("InvI"), "the default settings are missing"},
    {kx_fourcc("!sGf"), "no folder was chosen"},
    {kx_fourcc("!tgt"), "the export target is of an older version"},
    {kx_fourcc("Cncl"), "cancelled by the user"},
    {kx_fourcc("GRP?"), "the live object's data cannot be read"},
    {kx_fourcc("ooTa"), "a point outside the tool's area"},
    {kx_fourcc("!fin"), "a mapped point is not finite"},
};

// Reads the code as four bytes, highest first, and quotes them if all are printable ASCII;
// otherwise the whole code is written in decimal. 0x5345474D gives 'SEGM', while 271 is
// 0x0000010F, whose first byte is 0, and gives 271.
std::string characters(AIErr err) {
  std::string s;
  // The shifts run 24, 16, 8, 0, and the code is made unsigned first so that a negative one does
  // not drag its sign bit along.
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((static_cast<uint32_t>(err) >> shift) & 0xFF);
    // One unprintable byte discards the characters gathered so far. Bytes from 0x80 up are refused
    // whether char is signed (they are below 0x20) or unsigned (they are above 0x7E), so -1 comes
    // out as "-1".
    if (c < 0x20 || c > 0x7E) return std::to_string(err);
    s += c;
  }
  return "'" + s + "'";
}

}  // namespace

// The bare form of a code, without quotes or meaning.
std::string codeWord(AIErr err) {
  const std::string text = characters(err);
  // A decimal text starts with a digit or a minus sign, so a leading quote marks the character
  // form. That form is always six characters long, and the middle four are the code, even if one
  // of them is itself a quote.
  return text.starts_with('\'') ? text.substr(1, 4) : text;
}

// The table is searched from the top and the first row with the code wins, so where a host code
// and a plug-in code are equal the host's meaning is shown. The meaning follows in brackets, as in
// "271 (out of memory)"; a code without a row is returned with no meaning.
std::string codeText(AIErr err) {
  std::string text = characters(err);
  for (const Meaning& m : kMeanings)
    if (m.code == err) return text + " (" + m.text + ")";
  return text;
}

}  // namespace kxhost
