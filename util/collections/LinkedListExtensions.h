#pragma once
// Helpers on linked lists (std::list).

#include <list>

namespace tapfit {

class LinkedListExtensions {
 public:
  LinkedListExtensions() = delete;

  template <class T>
  static bool IsNullOrEmpty(const std::list<T>* list) {
    return list == nullptr || list->empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::list<T>& list) {
    return list.empty();
  }

  // Appends each element of `range` in order.
  template <class T, class Range>
  static void AddRangeAsLast(std::list<T>& list, const Range& range) {
    for (const auto& item : range)
      list.push_back(item);
  }
};

}  // namespace tapfit
