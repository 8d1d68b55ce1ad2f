// The data-filter suite: a plug-in reads its own resources (files beside its
// library, see AIDataFilter.h) through filters it unlinks when done.
#pragma once
#include <cstddef>

#include "Host.h"

namespace kxhost {

Host::SuiteOffer dataFilterSuiteOffer();
// Filters made and not yet unlinked.
size_t liveDataFilters();

}  // namespace kxhost
