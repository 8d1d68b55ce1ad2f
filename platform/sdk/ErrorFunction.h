// std::function for a step that answers an error. Its call is [[nodiscard]],
// which std::function's is not, so a dropped error does not compile here either.
#pragma once
#include <functional>
#include <utility>

#include "AITypes.h"

template <typename Signature>
class ErrorFunction;

template <typename... Args>
class ErrorFunction<AIErr(Args...)> : public std::function<AIErr(Args...)> {
  using Function = std::function<AIErr(Args...)>;

 public:
  using Function::Function;

  [[nodiscard]] AIErr operator()(Args... args) const { return Function::operator()(std::forward<Args>(args)...); }
};
