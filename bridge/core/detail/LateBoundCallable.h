/*
 * Erases the parameter types of a callback: holders see the abstract base, while the template
 * keeps the typed delegate. Both Invoke and Bind send their arguments through Unbox, which checks
 * the whole list before converting anything, so a misfit throws before the delegate runs.
 */
#pragma once
// What a LateBoundDelegate holds: an engine::Delegate of one parameter list behind an interface that
// takes Java values, unboxed by position (JavaParameter.h).

#include <array>
#include <cstddef>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "bridge/core/detail/JavaParameter.h"
#include "engine/event/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaValue.h"

namespace tapfit::detail {

// Throws std::invalid_argument, naming both lists, unless `args` fit `parameters`.
void CheckLateBoundArguments(engine::JavaArgsView args, std::span<const engine::JavaKind> parameters);

class LateBoundCallable {
 public:
  virtual ~LateBoundCallable() = default;
  virtual bool NotEmpty() const = 0;
  virtual void Invoke(engine::JavaArgsView args) const = 0;
  virtual engine::Delegate<void()> Bind(engine::JavaArgsView args) const = 0;
};

template <class... P>
class TypedLateBoundCallable final : public LateBoundCallable {
 public:
  explicit TypedLateBoundCallable(engine::Delegate<void(P...)> delegate) : delegate_(std::move(delegate)) {}

  bool NotEmpty() const override { return static_cast<bool>(delegate_); }
  void Invoke(engine::JavaArgsView args) const override { std::apply(delegate_, Unbox(args)); }
  // Unboxes now and captures copies of the delegate and the converted values, so the result can
  // outlive this object, and a misfit throws here rather than when the result is called.
  engine::Delegate<void()> Bind(engine::JavaArgsView args) const override {
    return [delegate = delegate_, values = Unbox(args)] { std::apply(delegate, values); };
  }

 private:
  using Values = std::tuple<std::remove_cvref_t<P>...>;
  // Const and references are stripped first: for P = const std::string&, std::int32_t this is
  // {String, Int}.
  static constexpr std::array<engine::JavaKind, sizeof...(P)> kKinds{
      JavaParameter<std::remove_cvref_t<P>>::kind...};

  static Values Unbox(engine::JavaArgsView args) {
    CheckLateBoundArguments(args, kKinds);
    return UnboxAt(args, std::index_sequence_for<P...>());
  }
  // Indexes args without a check of its own, so Unbox must have checked the list first. With no
  // parameters the pack is empty and args goes unread.
  template <std::size_t... I>
  static Values UnboxAt([[maybe_unused]] engine::JavaArgsView args, std::index_sequence<I...>) {
    return Values(JavaParameter<std::remove_cvref_t<P>>::From(args[I])...);
  }

  engine::Delegate<void(P...)> delegate_;
};

}  // namespace tapfit::detail
