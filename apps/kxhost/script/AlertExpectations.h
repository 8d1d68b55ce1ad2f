// The error alerts a script says beforehand that it expects ("expect alert
// CODE|none"): an expected alert does not fail the run. Each expectation is
// met once, by the next error alert of its code, or by one that carries no
// code for none.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "AITypes.h"
#include "ScriptedUser.h"

namespace kxscript {

class AlertExpectations {
 public:
  // The expectation of "expect alert WORD" at line; ScriptError for a word
  // that is neither a code nor none. A line read ahead gives nothing again.
  void add(const std::string& word, int line);
  // The "expect alert" lines a script begins with, read before the host
  // starts, so that they also cover the alerts shown before its first line
  // (at start-up, by --menu, --tool and --open). Reading stops at the first
  // other command, and at a line it cannot read, which the script refuses
  // when it gets there.
  void readAhead(const std::string& script);
  // True when an expectation is met by this error alert; it is used up.
  bool meet(const kxhost::ShownAlert& alert);
  // Each expectation never met: "line N: never shown: an error alert -108
  // (out of memory)".
  std::vector<std::string> unmet() const;

 private:
  struct Expected {
    std::optional<AIErr> code;  // none: an alert without a code
    int line;
  };
  std::vector<Expected> pending_;
  int readAheadThrough_ = 0;
};

}  // namespace kxscript
