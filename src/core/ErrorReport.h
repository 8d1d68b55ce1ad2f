// Showing an error code to the user as a host alert, from a fixed table.
#pragma once
#include <string>

#include "AITypes.h"

struct qvrError {
  int32_t code;
  const char* message;
};

// The table, ended by an entry with code 0.
extern const qvrError qvrErrorTable[];

namespace qvr {

// An error alert's text: the message (cut to 239 bytes at a character
// boundary; "Unknown error." when empty), a line feed, and the code as a
// number (small codes) or as its four characters.
std::string alert_text(const std::string& message, int32_t code);
// That text with the table's message for the code (none without a row).
std::string error_alert_text(int32_t code);
// Shows the table's message, or the one given, over the code with the host's
// error alert; nothing for 0 and 'STOP'.
void report_error(int32_t code);
void report_error(int32_t code, const char* message);
// Shows text with the host's message alert; a host that cannot show it is
// told as every failure is, with the error alert of its code.
void show_message(const char* text);

// The first error of calls that go on past a failure (setting up or
// refreshing a panel), to be answered or shown once at the end.
class FirstError {
 public:
  void keep(int32_t code) {
    if (!first_) first_ = code;
  }
  int32_t get() const { return first_; }

 private:
  int32_t first_ = 0;
};

}  // namespace qvr
