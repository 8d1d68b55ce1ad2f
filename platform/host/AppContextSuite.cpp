// The application contexts.
#include "AIAppContext.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

// Both entries only put the injected-failure check in front of the host. The plug-in and the
// context arguments are passed on unchecked, so judging them is left to pushAppContext() and
// popAppContext().
const AIAppContextSuite kAppContext = {
    [](SPPluginRef plugin, AIAppContextHandle* context) {
      if (AIErr err = host().failures().take("PushAppContext")) return err;
      return host().pushAppContext(plugin, context);
    },
    [](AIAppContextHandle context) {
      if (AIErr err = host().failures().take("PopAppContext")) return err;
      return host().popAppContext(context);
    },
};

}  // namespace

Host::SuiteOffer appContextSuiteOffer() { return {kAIAppContextSuite, 3, 5, &kAppContext}; }

}  // namespace kxhost
