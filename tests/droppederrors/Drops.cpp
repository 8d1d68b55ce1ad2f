// One way of calling something that answers an error, or one form of statement
// around the call, per case (CASE_<name>): with DROP defined the error is
// dropped, else handed to ignoreError or read.
// dropped-errors-test.sh compiles and queries each case both ways.
#include <functional>
#include <tuple>

#include "AIErrors.h"
#include "ErrorFunction.h"

// Defines one function named drop for the chosen CASE_ macro, built on callees that are only
// declared here: a free function, a suite pointer, and plain and virtual members. CALL and READ
// turn the same source into its dropping or its handled form. Where the two forms differ in their
// statements, the case is written twice, and the branch that tests DROP must come first because
// the second tests the case name alone.
[[nodiscard]] AIErr step(int);

struct Suite {
  // The call goes through a pointer, so the mark has to sit on the member; there is no function
  // declaration at the call to carry it.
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
// The variable is still assigned, but the function returns a constant, so the stored error is left
// unread.
#define READ(err) kNoErr
#else
// Both forms of CALL are expressions without a semicolon, so they fit as comma and conditional
// operands and as init statements.
#define CALL(call) ignoreError(call, DropReason::cannotFail)
#define READ(err) err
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
// Nothing marks this declaration; the AIErr return type alone tells that the result is an error.
AIErr unmarked(int);
void drop() { CALL(unmarked(1)); }
#elif defined(CASE_lambda)
void drop() {
  auto lambda = [](int) -> AIErr { return kNoErr; };
  CALL(lambda(1));
}
#elif defined(CASE_deducedLambda)
void drop() {
  // AIErr is not written in the lambda; its return type is deduced from step.
  auto lambda = [](int n) { return step(n); };
  CALL(lambda(1));
}
#elif defined(CASE_genericCallable)
// The type of s(1) depends on the template argument, so it is known to be an error only once each
// is instantiated.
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
// A cast to void quiets the nodiscard warning, so this drop has to be found by other means.
void drop() { static_cast<void>(step(1)); }
#elif defined(CASE_voidCast)
void drop() { CALL(step(1)); }
#elif defined(CASE_comma)
void drop() { CALL(step(1)), CALL(step(2)); }
#elif defined(CASE_conditional)
void drop(bool b) { b ? CALL(step(1)) : CALL(step(2)); }
#elif defined(CASE_nested)
// With b true the calls 1 and 2 are dropped, with b false call 3, so the search must go through
// both operators.
void drop(bool b) { b ? (CALL(step(1)), CALL(step(2))) : CALL(step(3)); }
#elif defined(CASE_ifInit)
void drop(bool b) {
  if (CALL(step(1)); b) CALL(step(2));
}
#elif defined(CASE_switchInit)
void drop(int n) {
  switch (CALL(step(1)); n) {
    default:
      break;
  }
}
#elif defined(CASE_forInit)
void drop(int n) {
  for (CALL(step(1)); n > 0; --n) {
  }
}
#elif defined(CASE_rangeForInit)
int drop(const int (&numbers)[2]) {
  int sum = 0;
  for (CALL(step(1)); int n : numbers) sum += n;
  return sum;
}
#elif defined(CASE_label)
void drop(bool b) {
  if (b) goto again;
// The call is the label's own substatement, not a direct child of the function's block.
again:
  CALL(step(1));
}
#elif defined(CASE_deadStore) && defined(DROP)
AIErr drop() {
  AIErr err = kNoErr;
  err = step(1);
  // This overwrites the error of step(1) before anything has read it.
  err = step(2);
  return err;
}
#elif defined(CASE_deadStore)
AIErr drop() {
  AIErr err = kNoErr;
  err = step(1);
  // Testing err first reads the error of step(1), and step(2) runs only if there was none.
  if (!err) err = step(2);
  return err;
}
#elif defined(CASE_deadInitialisation) && defined(DROP)
AIErr drop() {
  AIErr err = step(1);
  err = step(2);
  return err;
}
#elif defined(CASE_deadInitialisation)
AIErr drop() {
  AIErr err = step(1);
  if (err) return err;
  err = step(2);
  return err;
}
#elif defined(CASE_nestedStore) && defined(DROP)
AIErr drop(bool b) {
  AIErr err = kNoErr;
  if (b) err = step(1);
  err = step(2);
  return err;
}
#elif defined(CASE_nestedStore)
AIErr drop(bool b) {
  AIErr err = kNoErr;
  if (b) err = step(1);
  if (err) return err;
  err = step(2);
  return err;
}
#elif defined(CASE_deepNestedStore) && defined(DROP)
AIErr drop(int n) {
  AIErr err = kNoErr;
  for (int i = 0; i < n; ++i) {
    if (i == 0) {
    } else if (i == 1) {
      {
        // With i equal to 1 this error is replaced by that of step(-1) below, outside the nested
        // blocks, without being read.
        err = step(i);
      }
    }
    err = step(-i);
    if (err) break;
  }
  return err;
}
#elif defined(CASE_deepNestedStore)
AIErr drop(int n) {
  AIErr err = kNoErr;
  for (int i = 0; i < n; ++i) {
    if (i == 0) {
    } else if (i == 1) {
      {
        err = step(i);
        // Leaving the loop here carries the error of step(1) to the return, past the assignment
        // below.
        break;
      }
    }
    err = step(-i);
    if (err) break;
  }
  return err;
}
#elif defined(CASE_unreadLocal)
AIErr drop() {
  AIErr err = step(1);
  return READ(err);
}
#elif defined(CASE_unreadStore)
AIErr drop() {
  AIErr err = kNoErr;
  err = step(1);
  return READ(err);
}
#elif defined(CASE_maybeUnused)
AIErr drop() {
  // The attribute quiets the unused-variable warning, but the error is still not looked at.
  [[maybe_unused]] const AIErr err = step(1);
  return READ(err);
}
#elif defined(CASE_maybeUnusedStore)
AIErr drop() {
  [[maybe_unused]] AIErr err = kNoErr;
  err = step(1);
  return READ(err);
}
#elif defined(CASE_voidCastLocal) && defined(DROP)
void drop() {
  AIErr err = step(1);
  (void)err;
}
#elif defined(CASE_voidCastLocal)
void drop() {
  AIErr err = step(1);
  ignoreError(err, DropReason::cannotFail);
}
#elif defined(CASE_stdIgnore) && defined(DROP)
void drop() { std::ignore = step(1); }
#elif defined(CASE_stdIgnore)
void drop() { CALL(step(1)); }
#elif defined(CASE_invokeMember)
// The call named here is std::invoke, so the mark on Ctrlr::set is not on the function whose
// result is dropped.
void drop(Ctrlr& ctrlr) { CALL(std::invoke(&Ctrlr::set, ctrlr, 1)); }
#elif defined(CASE_invokeFunction)
void drop() { CALL(std::invoke(step, 1)); }
#elif defined(CASE_invokePointer)
void drop(StepPointer pointer) { CALL(std::invoke(pointer, 1)); }
#elif defined(CASE_invokeLambda)
void drop() { CALL(std::invoke([](int n) { return step(n); }, 1)); }
#elif defined(CASE_invokeErrorFunction)
void drop(const ErrorFunction<AIErr(int)>& function) { CALL(std::invoke(function, 1)); }
#elif defined(CASE_templatePointer)
template <typename Step>
void each(Step s) {
  CALL(s(1));
}
void drop(StepPointer pointer) {
  // The parameter is taken by value, so step decays to a pointer, and all three calls use the same
  // instantiation.
  each(step);
  each(&step);
  each(pointer);
}
#elif defined(CASE_templateMemberPointer)
// The template parameter hides the marked Setter alias declared above, so the alias's mark plays
// no part here.
template <typename Setter>
void each(Ctrlr& ctrlr, Setter setter) {
  CALL((ctrlr.*setter)(1));
}
void drop(Ctrlr& ctrlr) { each(ctrlr, &Ctrlr::set); }
#elif defined(CASE_templateInvoke)
template <typename Step>
void each(Step s) {
  CALL(std::invoke(s, 1));
}
void drop() { each(step); }
#endif
