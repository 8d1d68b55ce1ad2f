// The tables of functions the stand-in host offers, by suite.
#pragma once
#include <vector>

#include "Host.h"

namespace kxhost {

std::vector<Host::SuiteOffer> hostSuiteOffers();

}  // namespace kxhost
