/*
 * Turns an error code into the text of a host alert and shows it. The code is looked up in a fixed
 * table, alert_text puts the message and the code together, and the host's user suite displays the
 * result. Nothing is shown while that suite is not available.
 */
#include "ErrorReport.h"

#include <cstdio>

#include "AIErrors.h"
#include "TextEncodings.h"
#include "framework/Suites.h"

namespace {

// The escape \x99 ends at the "t" because that is no hex digit; a letter from a to f in its place
// would be read as part of the escape.
constexpr const char* kNoMemory = "The filter cannot complete because there isn\xE2\x80\x99t enough memory (RAM) available.";
// Counts bytes of the message alone; the line with the code comes on top. A three-byte character
// at bytes 238 to 240 is dropped whole, which leaves 237.
constexpr size_t kMessageLimit = 239;

}  // namespace

// The search stops at code 0, so that row must stay last and no other may use 0. Where two rows
// share a code, the first one wins.
const qvrError qvrErrorTable[] = {
    {-108, kNoMemory},
    {271, kNoMemory},
    {kx_fourcc("SEGM"), "The filter cannot complete because a path has too many anchor points."},
    {kx_fourcc("NESS"), "The filter cannot complete because a layer is locked or invisible."},
    {kx_fourcc("!sel"), "You must select a path first."},
    {kx_fourcc("!eOF"), "End of file"},
    {kx_fourcc("!oPn"), "Can't open file"},
    {kx_fourcc("!oVf"), "Overflow calculation"},
    {kx_fourcc("sPsL"), "You must select the paths which exist on the same layer."},
    {kx_fourcc("spPo"), "You must select only the paths."},
    {kx_fourcc("OpGs"), "You must select the entire group."},
    {kx_fourcc("tSgp"), "Too small Space"},
    {kx_fourcc("!imP"), "File not found"},
    {kx_fourcc("!exP"), "File not found"},
    {kx_fourcc("spSt"), "Import (Export) cannot be done between the same files."},
    {kx_fourcc("fLtP"), "For type on a path, select only the path."},
    {kx_fourcc("iNtP"), "Your selection includes the text path."},
    {kx_fourcc("iUnT"), "The selection includes a locked or hidden object within the group."},
    {kx_fourcc("AqsF"), ""},
    {kx_fourcc("ioEr"), "The files necessary to start KALDORIX5 cannot be found or are not readable."},
    {kx_fourcc("ELIO"), "Your selection includes unrelated objects which cannot be processed."},
    {kx_fourcc("DOC?"), "Document not found"},
    {kx_fourcc("UnEx"),
     "A path with more than a basic Appearance (including compound shapes as a result of applying pathfinder "
     "effects) must be expanded first by selecting the Expand Appearnce command."},
    {kx_fourcc("xxxx"), "Unknown error."},
    {0, nullptr},
};

namespace {

// Empty for a code without a row.
const char* tableMessage(int32_t code) {
  for (const qvrError* row = qvrErrorTable; row->code != 0; ++row)
    if (row->code == code) return row->message;
  return "";
}

}  // namespace

namespace qvr {

std::string alert_text(const std::string& message, int32_t code) {
  std::string text = message.substr(0, utf8_prefix_length(message, kMessageLimit));
  if (text.empty()) text = "Unknown error.";

  std::string codeLine;
  // Small codes print as unsigned 32-bit numbers, so -108 reads 4294967188. Others are split into
  // bytes, highest first: 0x2173656C reads "!sel".
  if (code >= -65536 && code <= 65535) {
    char number[16];
    std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(static_cast<uint32_t>(code)));
    codeLine = number;
  } else {
    const auto bits = static_cast<uint32_t>(code);
    codeLine = {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                static_cast<char>(bits)};
  }
  return text + "\n" + codeLine;
}

std::string error_alert_text(int32_t code) { return alert_text(tableMessage(code), code); }

void report_error(int32_t code) { report_error(code, tableMessage(code)); }

// The message must not be null, because a std::string is built from it.
void report_error(int32_t code, const char* message) {
  if (code == kNoErr || code == kCanceledErr || !sAIUser) return;
  // A failure of the alert itself is dropped, as reporting it would only lead back to this call.
  ignoreError(sAIUser->ErrorAlert(alert_text(message, code).c_str()), DropReason::alertCannotReport);
}

void show_message(const char* text) {
  // A code of 0 from the host ends silently in report_error.
  if (sAIUser) report_error(sAIUser->MessageAlert(text));
}

}  // namespace qvr
