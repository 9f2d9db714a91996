#pragma once
// The parameter lists of the plug-in's callback interface: one OnCallback overload each. A proxy
// implements all of them; a callback can be wrapped in a proxy only when its own list is one of them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "bridge/core/detail/JavaParameter.h"
#include "engine/java/JavaValue.h"

namespace tapfit::detail {

struct CallbackParameterList {
  static constexpr std::size_t kMaxCount = 5;

  std::array<engine::JavaKind, kMaxCount> kinds{};
  std::size_t count = 0;

  constexpr CallbackParameterList() = default;
  constexpr CallbackParameterList(std::initializer_list<engine::JavaKind> list) : count(list.size()) {
    std::copy(list.begin(), list.end(), kinds.begin());
  }
  constexpr std::span<const engine::JavaKind> View() const { return {kinds.data(), count}; }
};

// In the order the interface declares them; all ints are 32-bit.
inline constexpr std::array<CallbackParameterList, 19> kCallbackParameterLists = [] {
  constexpr engine::JavaKind S = engine::JavaKind::String;
  constexpr engine::JavaKind B = engine::JavaKind::Bool;
  constexpr engine::JavaKind I = engine::JavaKind::Int;
  constexpr engine::JavaKind SA = engine::JavaKind::StringArray;
  return std::array<CallbackParameterList, 19>{{
      {},     {S},          {S, B},       {S, I},       {S, S},          {S, S, B, B}, {B},
      {I},    {S, S, S, I}, {S, S, I},    {S, S, I, I}, {I, B},          {SA},         {I, S, S},
      {I, S}, {I, I, S},    {I, I, S, S}, {I, I, I, S}, {I, I, I, S, S},
  }};
}();

// Whether callback parameters `P...` (engine::Delegate<void(P...)>) match one of the lists.
template <class... P>
constexpr bool IsCallbackParameterList() {
  if constexpr (!(JavaCallbackParameter<P> && ...)) {
    return false;
  } else {
    constexpr std::array<engine::JavaKind, sizeof...(P)> own{JavaParameter<std::remove_cvref_t<P>>::kind...};
    return std::ranges::any_of(kCallbackParameterLists, [&](const CallbackParameterList& list) {
      return std::ranges::equal(list.View(), own);
    });
  }
}

template <class... P>
struct IsCallbackParameterListOf : std::bool_constant<IsCallbackParameterList<P...>()> {};

}  // namespace tapfit::detail
