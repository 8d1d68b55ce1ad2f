// The application contexts.
#include "AIAppContext.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

const AIAppContextSuite kAppContext = {
    [](SPPluginRef plugin, AIAppContextHandle* context) { return host().pushAppContext(plugin, context); },
    [](AIAppContextHandle context) { return host().popAppContext(context); },
};

}  // namespace

Host::SuiteOffer appContextSuiteOffer() { return {kAIAppContextSuite, 3, 5, &kAppContext}; }

}  // namespace kxhost
