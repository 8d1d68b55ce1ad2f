// Failures injected by tests: any host call that can fail looks here first, by
// its own name ("NewArt", "GetPathSegments", ...), and answers the injected
// error instead of doing its work.
#pragma once
#include <map>
#include <string>

#include "AITypes.h"

namespace kxhost {

class FaultInjector {
 public:
  // The call fails with err once, after succeeding `after` more times.
  void failCall(const std::string& call, AIErr err, int after = 0) { faults_[call] = {err, after}; }
  void clear() { faults_.clear(); }
  // The error to answer now, or 0.
  AIErr take(const char* call);

 private:
  struct Fault {
    AIErr err;
    int after;
  };
  std::map<std::string, Fault, std::less<>> faults_;
};

}  // namespace kxhost
