// One way of calling something that answers an error per case (CASE_<name>):
// with DROP defined the error is dropped, else handed to ignoreError.
// dropped-errors-test.sh compiles and queries each case both ways.
#include <functional>

#include "AIErrors.h"
#include "ErrorFunction.h"

[[nodiscard]] AIErr step(int);

struct Suite {
  AIErr (*Step)(int) KX_NODISCARD;
};

using StepPointer KX_NODISCARD = AIErr (*)(int);

struct Ctrlr {
  virtual ~Ctrlr() = default;
  [[nodiscard]] AIErr set(int);
  [[nodiscard]] virtual AIErr run(int);
};

using Setter KX_NODISCARD_MEMBER = AIErr (Ctrlr::*)(int);

#ifdef DROP
#define CALL(call) call
#else
#define CALL(call) ignoreError(call, DropReason::cannotFail)
#endif

#if defined(CASE_function)
void drop() { CALL(step(1)); }
#elif defined(CASE_suite)
void drop(const Suite& suite) { CALL(suite.Step(1)); }
#elif defined(CASE_errorFunction)
void drop(const ErrorFunction<AIErr(int)>& function) { CALL(function(1)); }
#elif defined(CASE_pointerTypedef)
void drop(StepPointer pointer) { CALL(pointer(1)); }
#elif defined(CASE_pointerParameter)
void drop(AIErr (*parameter)(int) KX_NODISCARD) { CALL(parameter(1)); }
#elif defined(CASE_memberPointer)
void drop(Ctrlr& ctrlr, Setter setter) { CALL((ctrlr.*setter)(1)); }
#elif defined(CASE_virtualCall)
void drop(Ctrlr& ctrlr) { CALL(ctrlr.run(1)); }
#elif defined(CASE_unmarkedFunction)
AIErr unmarked(int);
void drop() { CALL(unmarked(1)); }
#elif defined(CASE_lambda)
void drop() {
  auto lambda = [](int) -> AIErr { return kNoErr; };
  CALL(lambda(1));
}
#elif defined(CASE_deducedLambda)
void drop() {
  auto lambda = [](int n) { return step(n); };
  CALL(lambda(1));
}
#elif defined(CASE_genericCallable)
template <typename Step>
void each(const Step& s) {
  CALL(s(1));
}
void drop() {
  each([](int) -> AIErr { return kNoErr; });
}
#elif defined(CASE_stdFunction)
void drop(const std::function<AIErr(int)>& function) { CALL(function(1)); }
#elif defined(CASE_voidCast) && defined(DROP)
void drop() { static_cast<void>(step(1)); }
#elif defined(CASE_voidCast)
void drop() { CALL(step(1)); }
#endif
