// The host's paint style suite is not among the suites a build holds: the
// helpers that need it take it for the one call.
#pragma once

#include "AIPaintStyle.h"
#include "ErrorFunction.h"

// Acquires "AI Paint Style Suite" (version 1009), runs call with it and gives
// it back; the acquisition's error, else the call's.
[[nodiscard]] AIErr withPaintStyleSuite(const ErrorFunction<AIErr(const AIPaintStyleSuite&)>& call);
