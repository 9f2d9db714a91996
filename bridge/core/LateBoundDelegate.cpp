/*
 * Forwards calls to the shared callable and builds the error for arguments that do not fit its
 * parameters.
 */
#include "bridge/core/LateBoundDelegate.h"

#include <stdexcept>
#include <string>

namespace tapfit {
namespace {

// "(String, null)": what the arguments were, nulls included.
std::string ArgumentsText(engine::JavaArgsView args) {
  std::string text = "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    const auto kind = args[i].Kind();
    text += kind ? engine::JavaKindName(*kind) : "null";
  }
  return text + ")";
}

}  // namespace

void LateBoundDelegate::DynamicInvoke(engine::JavaArgsView args) const {
  // False both when no callable is held and when the held one wraps an empty delegate, so
  // callable_ is not null below.
  if (!*this) return;
  callable_->Invoke(args);
}

engine::Delegate<void()> LateBoundDelegate::Bind(engine::JavaArgsView args) const {
  if (!*this) return {};
  return callable_->Bind(args);
}

void detail::CheckLateBoundArguments(engine::JavaArgsView args,
                                     std::span<const engine::JavaKind> parameters) {
  // A mismatch throws with both lists in the message, expected and received.
  if (engine::JavaArgsFit(args, parameters)) return;
  throw std::invalid_argument("The callback takes " + engine::JavaSignatureText(parameters) +
                              " but was called with " + ArgumentsText(args));
}

}  // namespace tapfit
