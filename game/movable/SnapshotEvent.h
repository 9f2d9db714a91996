#pragma once
// An event without arguments whose current subscriber list can be taken as one callback: the callback
// tells exactly the subscribers of that moment, whatever is added or removed afterwards. A movable
// object hands such a callback to its key object on each put.
//
// engine::Event offers the same subscription face but no way to take its list, hence this small twin;
// the list is immutable and shared, so taking it copies nothing. Main thread only (instance events are
// not subscribed to from other threads).

#include <memory>
#include <utility>
#include <vector>

#include "engine/event/Delegate.h"

namespace tapfit {

class SnapshotEvent {
 public:
  using Handler = engine::Delegate<void()>;

  SnapshotEvent() = default;
  SnapshotEvent(const SnapshotEvent&) = delete;
  SnapshotEvent& operator=(const SnapshotEvent&) = delete;

  void Add(Handler handler) {
    if (!handler) return;
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    next->push_back(std::move(handler));
    list_ = std::move(next);
  }

  // Removes the most recently added handler equal to `handler`; returns whether one was found.
  bool Remove(const Handler& handler) {
    if (!list_) return false;
    for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
      if (!(*it == handler)) continue;
      auto next = std::make_shared<List>(*list_);
      next->erase(next->begin() + (list_->rend() - it - 1));
      list_ = next->empty() ? nullptr : std::move(next);
      return true;
    }
    return false;
  }

  SnapshotEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  SnapshotEvent& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  // Walks the list as it was when the raise began.
  void Raise() const { RaiseList(list_); }
  void operator()() const { Raise(); }

  // The subscribers of this moment as one callback; empty when there are none.
  Handler Snapshot() const {
    if (!list_) return Handler();
    return Handler([list = list_] { RaiseList(list); });
  }

  bool HasSubscribers() const { return list_ != nullptr; }
  std::size_t Count() const { return list_ ? list_->size() : 0; }
  void Clear() { list_.reset(); }

 private:
  using List = std::vector<Handler>;

  static void RaiseList(const std::shared_ptr<const List>& list) {
    if (!list) return;
    const std::shared_ptr<const List> held = list;  // a handler may clear the event
    for (const Handler& handler : *held)
      handler();
  }

  std::shared_ptr<const List> list_;
};

}  // namespace tapfit
