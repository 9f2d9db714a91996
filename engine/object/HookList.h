#pragma once
// The objects that one per-frame pass calls, in creation order (instance id), cheap to join and leave
// while a pass runs: an addition waits in a pending list until the pass is over (so it is first called
// in the next pass), a removal leaves a hole that the pass skips. Neither copies the list, so joining
// costs the same with ten members or ten thousand. The frame loop's per-frame hooks and the engine
// modules that drive many components (animators) use it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class HookList {
 public:
  void Add(T* item) { pending_.push_back({item->GetInstanceID(), item}); }

  void Remove(T* item) {
    // Outside a pass the pending members join first, so many leaving at once (a screen that goes in the
    // frame it came) each find their place by search instead of walking the pending list.
    if (!pending_.empty()) Flush();
    const std::int64_t id = item->GetInstanceID();
    auto it = std::lower_bound(items_.begin(), items_.end(), id,
                               [](const Entry& entry, std::int64_t key) { return entry.id < key; });
    for (; it != items_.end() && it->id == id; ++it) {  // a hole may share the id of a member that came back
      if (it->item != item) continue;
      it->item = nullptr;
      hasHoles_ = true;
      return;
    }
    for (Entry& entry : pending_) {
      if (entry.item == item) entry.item = nullptr;
    }
  }

  // Calls `call(T*&)` for every member, in instance-id order. A member removed during the pass is not
  // called after its removal; one added during the pass waits for the next. The reference is the list's
  // own entry, which a removal during the call clears, so a caller can tell afterwards that its member
  // is gone (the frame loop's game-call guard reads it so).
  template <class F>
  void ForEach(F&& call) {
    Flush();
    ++iterating_;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      T*& item = items_[i].item;  // entries do not move during a pass: additions wait in pending_
      if (item) call(item);
    }
    --iterating_;
    Flush();
  }

  // Members, pending ones included.
  std::size_t Count() const {
    const auto live = [](const Entry& entry) { return entry.item != nullptr; };
    return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
  }

 private:
  struct Entry {
    std::int64_t id;
    T* item;
  };

  void Flush() {
    if (iterating_ > 0) return;
    if (hasHoles_) {
      std::erase_if(items_, [](const Entry& entry) { return entry.item == nullptr; });
      hasHoles_ = false;
    }
    MergePending();
  }

  void MergePending() {
    if (pending_.empty()) return;
    std::erase_if(pending_, [](const Entry& entry) { return entry.item == nullptr; });
    const auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    std::sort(pending_.begin(), pending_.end(), byId);
    const auto middle = static_cast<std::ptrdiff_t>(items_.size());
    items_.insert(items_.end(), pending_.begin(), pending_.end());
    std::inplace_merge(items_.begin(), items_.begin() + middle, items_.end(), byId);
    pending_.clear();
  }

  std::vector<Entry> items_;  // sorted by id
  std::vector<Entry> pending_;
  int iterating_ = 0;
  bool hasHoles_ = false;
};

}  // namespace engine
