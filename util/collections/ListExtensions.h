#pragma once
// A list (std::vector) used as a queue, and first/last reads that tolerate an absent or empty list.

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace tapfit {

class ListExtensions {
 public:
  ListExtensions() = delete;

  template <class T>
  static void Enqueue(std::vector<T>& list, const std::type_identity_t<T>& obj) {
    list.push_back(obj);
  }
  // Throws std::out_of_range on an empty list.
  template <class T>
  static T Dequeue(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Dequeue: the list is empty");
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
  }
  // Throws std::out_of_range on an empty list.
  template <class T>
  static const T& Peek(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Peek: the list is empty");
    return list.front();
  }

  // The default value when the list is absent or empty.
  template <class T>
  static T First(const std::vector<T>* list) {
    return IsNullOrEmpty(list) ? T{} : list->front();
  }
  template <class T>
  static T First(const std::vector<T>& list) {
    return First(&list);
  }
  template <class T>
  static T Last(const std::vector<T>* list) {
    return IsNullOrEmpty(list) ? T{} : list->back();
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return Last(&list);
  }

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
  }
};

}  // namespace tapfit
