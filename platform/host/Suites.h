// The tables of functions the stand-in host offers, by suite.
#pragma once
#include <vector>

#include "Host.h"

namespace kxhost {

std::vector<Host::SuiteOffer> hostSuiteOffers();

// The suites of their own files.
Host::SuiteOffer pluginGroupSuiteOffer();
Host::SuiteOffer menuSuiteOffer();
Host::SuiteOffer filterSuiteOffer();
Host::SuiteOffer liveEffectSuiteOffer();
Host::SuiteOffer toolSuiteOffer();
Host::SuiteOffer annotatorSuiteOffer();
Host::SuiteOffer annotatorDrawerSuiteOffer();
Host::SuiteOffer cursorSuiteOffer();
Host::SuiteOffer appContextSuiteOffer();
Host::SuiteOffer actionManagerSuiteOffer();

}  // namespace kxhost
