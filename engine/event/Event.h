#pragma once
// A multicast list of delegates. The list is immutable: add and remove swap in a new list with
// compare-and-swap (so subscribing is atomic), and a raise walks the list as it was when it began.

#include <atomic>
#include <memory>
#include <vector>

#include "engine/event/Delegate.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;
  using List = std::vector<Handler>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(Handler handler) {
    if (!handler) return;
    Update([&](const std::shared_ptr<const List>& current) -> std::shared_ptr<const List> {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      next->push_back(handler);
      return next;
    });
  }

  // Removes the most recently added handler equal to `handler`; returns whether one was found.
  bool Remove(const Handler& handler) {
    bool removed = false;
    Update([&](const std::shared_ptr<const List>& current) -> std::shared_ptr<const List> {
      removed = false;
      if (!current) return nullptr;
      for (auto it = current->rbegin(); it != current->rend(); ++it) {
        if (*it == handler) {
          removed = true;
          if (current->size() == 1) return nullptr;
          auto next = std::make_shared<List>(*current);
          next->erase(next->begin() + (current->rend() - it - 1));
          return next;
        }
      }
      return current;
    });
    return removed;
  }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  // Raising without subscribers does nothing; a raise allocates nothing.
  void Raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
    if (!snapshot) return;
    for (const Handler& handler : *snapshot)
      handler(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  // The subscribers of this moment as one callback, which tells exactly them whatever is added or
  // removed afterwards; empty when there are none. Shares the immutable list, copying nothing.
  Handler Snapshot() const {
    std::shared_ptr<const List> snapshot = list_.load(std::memory_order_acquire);
    if (!snapshot) return Handler();
    return Handler([snapshot](Args... args) {
      for (const Handler& handler : *snapshot)
        handler(args...);
    });
  }

  bool HasSubscribers() const { return list_.load(std::memory_order_acquire) != nullptr; }
  std::size_t Count() const {
    auto snapshot = list_.load(std::memory_order_acquire);
    return snapshot ? snapshot->size() : 0;
  }
  void Clear() { list_.store(nullptr, std::memory_order_release); }

 private:
  // `makeNext` returns the list to install, or `current` itself for no change.
  template <class MakeNext>
  void Update(MakeNext makeNext) {
    std::shared_ptr<const List> current = list_.load(std::memory_order_acquire);
    while (true) {
      std::shared_ptr<const List> next = makeNext(current);
      if (next == current) return;
      if (list_.compare_exchange_weak(current, next, std::memory_order_acq_rel)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace engine
