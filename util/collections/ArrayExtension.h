#pragma once
// Generic helpers on arrays and lists (std::vector): random picks, copies without an element, set-like
// adds and inserts, fills. Random picks draw from the engine's shared stream, so a seeded run repeats.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Random.h"
#include "foundation/debug/CustomDebug.h"
#include "util/math/NumericExtension.h"

namespace tapfit {

class ArrayExtension {
 public:
  ArrayExtension() = delete;

  // A uniformly random element; the default value when the list is empty.
  template <class T>
  static T RandomObject(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(engine::Random::Range(0, Count(list)))];
  }

  // `elementsCount` clamped to [1, count] distinct elements (by position) in random order: each element
  // gets a random key and the lowest keys win. The key's position part keeps every key unique, so no tie
  // is broken by the sort's whim. Empty for an empty list.
  template <class T>
  static std::vector<T> RandomObjects(const std::vector<T>& list, int elementsCount) {
    const int take = std::min(NumericExtension::Clamp(elementsCount, 1, Count(list)), Count(list));
    std::vector<std::pair<std::uint32_t, std::size_t>> keyed;
    keyed.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
      keyed.emplace_back(engine::Random::Default().NextUInt(), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<T> result;
    result.reserve(static_cast<std::size_t>(std::max(take, 0)));
    for (int i = 0; i < take; ++i)
      result.push_back(list[keyed[static_cast<std::size_t>(i)].second]);
    return result;
  }

  template <class T>
  static T FirstObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
  template <class T>
  static T LastObject(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }

  // A copy without the element at `index`; an unchanged copy when `index` is outside the array.
  template <class T>
  static std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
    if (index < 0 || index >= Count(source)) return source;
    std::vector<T> result;
    result.reserve(source.size() - 1);
    result.insert(result.end(), source.begin(), source.begin() + index);
    result.insert(result.end(), source.begin() + index + 1, source.end());
    return result;
  }

  // The elements of array1 missing from array2, in order, then those of array2 missing from array1.
  template <class T>
  static std::vector<T> Diff(const std::vector<T>& array1, const std::vector<T>& array2) {
    std::vector<T> result;
    for (const T& item : array1)
      if (!Contains(array2, item)) result.push_back(item);
    for (const T& item : array2)
      if (!Contains(array1, item)) result.push_back(item);
    return result;
  }

  // False when either array is absent or the counts differ; otherwise true unless a live object of
  // array1 differs from the one at the same position of array2 (empty places of array1 match anything).
  template <class T>
  static bool ArrayEqual(const std::vector<engine::Ref<T>>* array1,
                         const std::vector<engine::Ref<T>>* array2) {
    if (array1 == nullptr || array2 == nullptr || array1->size() != array2->size()) return false;
    for (std::size_t i = 0; i < array1->size(); ++i) {
      const engine::Ref<T>& item = (*array1)[i];
      if (item && item != (*array2)[i]) return false;
    }
    return true;
  }
  template <class T>
  static bool ArrayEqual(const std::vector<engine::Ref<T>>& array1,
                         const std::vector<engine::Ref<T>>& array2) {
    return ArrayEqual(&array1, &array2);
  }

  // `array` when it has the wanted length (at least it with `ensureAtLeast`, else exactly it); otherwise
  // a new array of `desiredLength` default values, the old contents dropped. An absent array counts as
  // too short. A negative length is taken as 0.
  template <class T>
  static std::vector<T> EnsureLength(const std::vector<T>* array, int desiredLength,
                                     bool ensureAtLeast = true) {
    if (desiredLength < 0) {
      CustomDebug::LogWarningFormat("ArrayExtension.EnsureLength: negative length {0} taken as 0",
                                    desiredLength);
      desiredLength = 0;
    }
    if (array != nullptr) {
      const bool fits = ensureAtLeast ? Count(*array) >= desiredLength : Count(*array) == desiredLength;
      if (fits) return *array;
    }
    return std::vector<T>(static_cast<std::size_t>(desiredLength));
  }
  template <class T>
  static std::vector<T> EnsureLength(const std::vector<T>& array, int desiredLength,
                                     bool ensureAtLeast = true) {
    return EnsureLength(&array, desiredLength, ensureAtLeast);
  }

  // False when the array or `value` is absent (a destroyed object is absent).
  template <class T>
  static bool ArrayContains(const std::vector<engine::Ref<T>>* array, const engine::Ref<T>& value) {
    if (array == nullptr || !value) return false;
    return Contains(*array, value);
  }
  template <class T>
  static bool ArrayContains(const std::vector<engine::Ref<T>>& array, const engine::Ref<T>& value) {
    return ArrayContains(&array, value);
  }

  // Clears `list` and adds `count` items made by `with`: a value, a callable taking nothing, or one
  // taking the index. A callable is called only when its result makes an element.
  template <class T, class W>
  static std::vector<T>& InitWith(std::vector<T>& list, const W& with, int count) {
    list.clear();
    for (int i = 0; i < count; ++i)
      list.push_back(Make<T>(with, i));
    return list;
  }

  // Sets every element from `with` (value, callable taking nothing, or taking the index).
  template <class T, class W>
  static std::vector<T>& FillWith(std::vector<T>& array, const W& with) {
    for (std::size_t i = 0; i < array.size(); ++i)
      array[i] = Make<T>(with, static_cast<int>(i));
    return array;
  }
  // The two-dimensional form: rows of elements, element [i][j] from `with`, `with()` or `with(i, j)`.
  template <class T, class W>
  static std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& array, const W& with) {
    for (std::size_t i = 0; i < array.size(); ++i)
      for (std::size_t j = 0; j < array[i].size(); ++j)
        array[i][j] = Make2D<T>(with, static_cast<int>(i), static_cast<int>(j));
    return array;
  }

  // In place, Fisher-Yates from the back.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = Count(list); n > 1; --n) {
      const int k = engine::Random::Range(0, n);
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
  }

  template <class T>
  static bool AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (Contains(list, element)) return false;
    list.push_back(element);
    return true;
  }
  template <class T, class Range>
  static void AddRangeExclusive(std::vector<T>& list, const Range& elements) {
    for (const auto& element : elements)
      AddExclusive(list, element);
  }
  // `index` is clamped to [0, count], so any index inserts somewhere.
  template <class T>
  static bool InsertExclusive(std::vector<T>& list, int index, const std::type_identity_t<T>& element) {
    if (Contains(list, element)) return false;
    index = NumericExtension::Clamp(index, 0, Count(list));
    list.insert(list.begin() + index, element);
    return true;
  }

  // Calls `breakFunc` on each element in order until it returns true; nothing when it is empty.
  template <class T>
  static void ForEach(const std::vector<T>& list,
                      const std::type_identity_t<std::function<bool(const T&)>>& breakFunc) {
    if (!breakFunc) return;
    for (const T& item : list)
      if (breakFunc(item)) return;
  }

 private:
  template <class T>
  static int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
  }
  template <class T>
  static bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  // A callable is asked for the element only when what it returns is one; anything else is the value.
  template <class T, class W>
  static T Make(const W& with, int i) {
    if constexpr (std::is_invocable_r_v<T, const W&, int>) {
      return with(i);
    } else if constexpr (std::is_invocable_r_v<T, const W&>) {
      return with();
    } else {
      return with;
    }
  }
  template <class T, class W>
  static T Make2D(const W& with, int i, int j) {
    if constexpr (std::is_invocable_r_v<T, const W&, int, int>) {
      return with(i, j);
    } else if constexpr (std::is_invocable_r_v<T, const W&>) {
      return with();
    } else {
      return with;
    }
  }
};

}  // namespace tapfit
