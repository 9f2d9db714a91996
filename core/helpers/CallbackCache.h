#pragma once
// Callbacks waiting under a string key for one answer: the first Call of a key runs them and forgets
// the key, so each key fires once.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/Delegate.h"

namespace tapfit {

template <class T>
class CallbackCache {
 public:
  using Callback = engine::Delegate<void(T)>;

  // Creates the key when missing; a callback equal to one already under the key is not added again.
  void AddCallback(const std::string& key, Callback callback) {
    std::vector<Callback>& list = callbacks[key];
    if (!callback) return;
    for (const Callback& existing : list) {
      if (existing == callback) return;
    }
    list.push_back(std::move(callback));
  }

  // False when the key is absent. Otherwise forgets the key first and then runs its callbacks in
  // order, so a callback may add to the same key (kept for the next Call) or destroy this cache.
  bool Call(std::string_view key, T arg) {
    auto it = callbacks.find(key);
    if (it == callbacks.end()) return false;
    std::vector<Callback> list = std::move(it->second);
    callbacks.erase(it);
    for (const Callback& callback : list)
      callback(arg);
    return true;
  }

  bool DoesCallersExist(std::string_view key) const { return callbacks.find(key) != callbacks.end(); }

  void RemoveAll(std::string_view key) {
    if (auto it = callbacks.find(key); it != callbacks.end()) callbacks.erase(it);
  }

 private:
  std::map<std::string, std::vector<Callback>, std::less<>> callbacks;
};

}  // namespace tapfit
