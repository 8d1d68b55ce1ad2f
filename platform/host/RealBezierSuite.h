// The host's Bezier suite table (offered by hostSuiteOffers).
#pragma once
#include "AIRealBezier.h"

namespace kxhost {

extern const AIRealBezierSuite kRealBezierSuite;

}  // namespace kxhost
