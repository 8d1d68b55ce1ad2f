// Opens a host application context for the plug-in for the lifetime of the
// object. A context the host refuses is simply not closed.
#pragma once
#include "Suites.h"

namespace ai {

class AppContext {
 public:
  explicit AppContext(SPPluginRef plugin) {
    if (sAIAppContext && sAIAppContext->PushAppContext(plugin, &context_)) context_ = nullptr;
  }
  ~AppContext() {
    if (context_) ignoreError(sAIAppContext->PopAppContext(context_), DropReason::nobodyToAnswer);
  }
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

 private:
  AIAppContextHandle context_ = nullptr;
};

}  // namespace ai
