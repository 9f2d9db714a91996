#pragma once
// Helpers on sets (std::set, std::unordered_set or any type with the same face): adds that report
// whether they added, and positional reads in the set's own enumeration order.

#include <concepts>
#include <cstddef>

namespace tapfit {

template <class S>
concept SetLike = requires(S& set, const S& constSet, const typename S::value_type& item) {
  set.insert(item);
  { constSet.contains(item) } -> std::convertible_to<bool>;
  { constSet.size() } -> std::convertible_to<std::size_t>;
  constSet.begin();
  constSet.end();
};

class HashSetExtensions {
 public:
  HashSetExtensions() = delete;

  template <SetLike S>
  static bool IsNullOrEmpty(const S* set) {
    return set == nullptr || set->size() == 0;
  }
  template <SetLike S>
  static bool IsNullOrEmpty(const S& set) {
    return set.size() == 0;
  }

  template <SetLike S, class Range>
  static void AddRange(S& set, const Range& range) {
    for (const auto& item : range)
      set.insert(item);
  }

  // True when `item` was not there and is now.
  template <SetLike S>
  static bool AddIfNotContains(S& set, const typename S::value_type& item) {
    if (set.contains(item)) return false;
    set.insert(item);
    return true;
  }
  template <SetLike S, class Range>
  static void AddRangeIfNotContains(S& set, const Range& range) {
    for (const auto& item : range)
      AddIfNotContains(set, item);
  }

  // Walks the set to position `index`; the default value when the set is absent or empty or `index` is
  // outside it (negative included).
  template <SetLike S>
  static typename S::value_type ItemAtIndexLinear(const S* set, int index) {
    if (IsNullOrEmpty(set) || index < 0 || static_cast<std::size_t>(index) >= set->size()) return {};
    int i = 0;
    for (const auto& item : *set) {
      if (i == index) return item;
      ++i;
    }
    return {};
  }
  template <SetLike S>
  static typename S::value_type ItemAtIndexLinear(const S& set, int index) {
    return ItemAtIndexLinear(&set, index);
  }
};

}  // namespace tapfit
