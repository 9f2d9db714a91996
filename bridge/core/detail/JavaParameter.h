#pragma once
// The C++ parameter types a late-bound callback may take, each with the Java kind it is called with and
// how a Java value of that kind is unboxed. A Java reference that may be null keeps the null as nullopt
// in the std::optional form; the plain form reads it as empty text or an empty array.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/event/Delegate.h"
#include "engine/java/JavaValue.h"

namespace tapfit::detail {

// Declared only: a type without a specialisation cannot be a callback parameter.
template <class T>
struct JavaParameter;

template <>
struct JavaParameter<bool> {
  static constexpr engine::JavaKind kind = engine::JavaKind::Bool;
  static bool From(const engine::JavaValue& value) { return value.AsBool(); }
};

template <>
struct JavaParameter<std::int32_t> {
  static constexpr engine::JavaKind kind = engine::JavaKind::Int;
  static std::int32_t From(const engine::JavaValue& value) { return value.AsInt(); }
};

template <>
struct JavaParameter<std::string> {
  static constexpr engine::JavaKind kind = engine::JavaKind::String;
  static std::string From(const engine::JavaValue& value) {
    return value.IsNull() ? std::string() : value.AsString();
  }
};

template <>
struct JavaParameter<std::optional<std::string>> {
  static constexpr engine::JavaKind kind = engine::JavaKind::String;
  static std::optional<std::string> From(const engine::JavaValue& value) {
    if (value.IsNull()) return std::nullopt;
    return value.AsString();
  }
};

template <>
struct JavaParameter<engine::JavaStringArray> {
  static constexpr engine::JavaKind kind = engine::JavaKind::StringArray;
  static engine::JavaStringArray From(const engine::JavaValue& value) {
    return value.IsNull() ? engine::JavaStringArray() : value.AsStringArray();
  }
};

template <>
struct JavaParameter<std::optional<engine::JavaStringArray>> {
  static constexpr engine::JavaKind kind = engine::JavaKind::StringArray;
  static std::optional<engine::JavaStringArray> From(const engine::JavaValue& value) {
    if (value.IsNull()) return std::nullopt;
    return value.AsStringArray();
  }
};

// A parameter taken by value or by const reference; a callback cannot write into Java's arguments.
template <class P>
concept JavaCallbackParameter = (std::is_same_v<P, std::remove_cvref_t<P>> ||
                                 std::is_same_v<P, const std::remove_cvref_t<P>&>)&&requires {
  JavaParameter<std::remove_cvref_t<P>>::kind;
};

template <class... P>
struct AllJavaParameters : std::bool_constant<(JavaCallbackParameter<P> && ...)> {};

// The parameter list of a callable with one call operator: a function pointer, an engine::Delegate or a
// lambda. `Delegate` is the engine::Delegate that calls it with a void result.
template <class F>
struct CallableSignature {
  static constexpr bool readable = false;
};

template <class R, class... A>
struct CallableSignature<R (*)(A...)> {
  static constexpr bool readable = true;
  using Delegate = engine::Delegate<void(A...)>;
  template <template <class...> class Apply>
  using With = Apply<A...>;
};

template <class R, class... A>
struct CallableSignature<R (*)(A...) noexcept> : CallableSignature<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableSignature<R (C::*)(A...) const> : CallableSignature<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableSignature<R (C::*)(A...) const noexcept> : CallableSignature<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableSignature<R (C::*)(A...)> : CallableSignature<R (*)(A...)> {};

template <class F>
requires requires {
  &F::operator();
}
struct CallableSignature<F> : CallableSignature<decltype(&F::operator())> {};

}  // namespace tapfit::detail
