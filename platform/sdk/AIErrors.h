// Host error codes: 32-bit, zero for success; most are four characters with the
// first character in the most significant byte.
#pragma once
#include "AITypes.h"

[[nodiscard]] constexpr AIErr kx_fourcc(const char (&c)[5]) {
  return static_cast<AIErr>((static_cast<uint32_t>(static_cast<unsigned char>(c[0])) << 24) |
                            (static_cast<uint32_t>(static_cast<unsigned char>(c[1])) << 16) |
                            (static_cast<uint32_t>(static_cast<unsigned char>(c[2])) << 8) |
                            static_cast<uint32_t>(static_cast<unsigned char>(c[3])));
}

constexpr AIErr kNoErr = 0;
constexpr AIErr kOutOfMemoryErr = -108;        // the host's memory error
constexpr AIErr kBadParameterErr = kx_fourcc("PARM");
constexpr AIErr kCantHappenErr = kx_fourcc("CANT");
constexpr AIErr kUnhandledMsgErr = kx_fourcc("!MSG");
constexpr AIErr kSuiteNotFoundErr = kx_fourcc("S!FD");
constexpr AIErr kPluginStartupErr = kx_fourcc("EPN ");
constexpr AIErr kCanceledErr = kx_fourcc("STOP");
constexpr AIErr kNoSelectionErr = kx_fourcc("!sel");
constexpr AIErr kNoDocumentErr = kx_fourcc("DOC?");
constexpr AIErr kOutputTooShortErr = kx_fourcc("Shrt");  // encoding output did not fit
constexpr AIErr kCantMapCharErr = kx_fourcc("!Map");     // encoding met an unmappable character
constexpr AIErr kFileNotFoundErr = kx_fourcc("!FNF");
constexpr AIErr kIOErr = kx_fourcc("ioEr");            // a file opened but not read or written whole
constexpr AIErr kNotAvailableErr = kx_fourcc("nAvl");    // a feature this build does not provide yet
constexpr AIErr kNotANumberErr = kx_fourcc("!Num");      // text that is no number
constexpr AIErr kResourceNotFoundErr = kx_fourcc("!Rsc");  // a plug-in resource that is not there

// Why an error is dropped on purpose. Every other error is handed upwards: a
// dropped one does not compile.
enum class DropReason {
  cleanupAfterFirstError,  // already failing: the first error is the one reported
  alertCannotReport,       // an alert, or the report of an error: its own failure has nowhere to go
  nobodyToAnswer,          // nothing takes an answer: a constructor or destructor, a release at the end, a shutdown,
                           // a notification, a panel's callback
  ignoredByDesign,         // the behaviour documented for this step does not look at the result: the step goes on
                           // either way (a typed length shows the text it gives, a handler's answer is not examined)
  reportedAlready,         // the callee has told the user: telling again shows the alert twice
  optional,                // not needed to go on: a check mark, a cursor, a redraw, a class the host refuses
  cannotFail,              // on what the caller itself made or checked just before
};

inline void ignoreError(AIErr, DropReason) {}
