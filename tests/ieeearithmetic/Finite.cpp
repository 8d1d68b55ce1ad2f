// A source of the plug-in's and the host's kind: it compiles only under IEEE
// arithmetic (ieee-arithmetic-test.sh).
#include <cmath>
#include <limits>

#include "AITypes.h"

bool finite() { return std::isfinite(std::numeric_limits<AIReal>::infinity()); }
