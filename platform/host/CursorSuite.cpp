/*
 * Offers the cursor suite, whose one function returns an injected failure if there is one and
 * otherwise passes the request to the host's setCursor().
 */
#include "AICursor.h"
#include "Host.h"
#include "Suites.h"

namespace kxhost {
namespace {

const AICursorSuite kCursorSuite = {
    [](int32_t cursorID, AIResourceManagerHandle manager) {
      Host& host = *Host::current();
      if (AIErr err = host.failures().take("SetCursor")) return err;
      return host.setCursor(cursorID, manager);
    },
};

}  // namespace

Host::SuiteOffer cursorSuiteOffer() { return {kAICursorSuite, 1, 3, &kCursorSuite}; }

}  // namespace kxhost
