/*
 * Lends the host's paint style suite to a callback for the length of one call and releases it
 * afterwards, even when the call answers an error.
 */
#include "PaintStyleSuite.h"

#include "ErrorFunction.h"
#include "framework/Suites.h"

namespace {

constexpr int32_t kPaintStyleVersion = 1009;

}  // namespace

AIErr withPaintStyleSuite(const ErrorFunction<AIErr(const AIPaintStyleSuite&)>& call) {
  const void* suite = nullptr;
  if (AIErr err = sSPBasic->AcquireSuite(kAIPaintStyleSuite, kPaintStyleVersion, &suite)) return err;
  AIErr err = call(*static_cast<const AIPaintStyleSuite*>(suite));
  const AIErr released = sSPBasic->ReleaseSuite(kAIPaintStyleSuite, kPaintStyleVersion);
  // A failed release is answered only when the call itself succeeded.
  return err ? err : released;
}
