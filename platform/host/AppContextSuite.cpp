// The application contexts.
#include "AIAppContext.h"
#include "Host.h"
#include "Suites.h"

namespace kxhost {
namespace {

Host& host() { return *Host::current(); }

const AIAppContextSuite kAppContext = {
    [](SPPluginRef plugin, AIAppContextHandle* context) { return host().pushAppContext(plugin, context); },
    [](AIAppContextHandle context) { return host().popAppContext(context); },
};

}  // namespace

Host::SuiteOffer appContextSuiteOffer() { return {kAIAppContextSuite, 3, 5, &kAppContext}; }

}  // namespace kxhost
