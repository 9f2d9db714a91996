#pragma once
// The scheduler's tasks by target and callback, so finding the ones a call names costs the same among
// ten tasks as among a hundred thousand. The tasks of one key form a chain in the order they were
// added, which is their order in the scheduler's lists, so a lookup visits them as a scan would.
//
// The chain runs through the tasks themselves: adding and removing a task is constant time and
// allocates only for a key not seen before, where a table of vectors would shift or scan a key's
// tasks on each removal.

#include <cstddef>
#include <unordered_map>

#include "core/scheduler/SchedulerTask.h"

namespace tapfit::detail {

class TaskIndex {
 public:
  void Add(SchedulerTask& task);
  // A task that is not in the index is ignored.
  void Remove(SchedulerTask& task);
  void Clear();

  // Calls `op(task)` for every indexed task of this target and callback, in the order they were added.
  template <class Op>
  void ForEach(const SchedulerTarget& target, const SchedulerTask::Action& method, Op&& op) const {
    const auto found = chains_.find(KeyView{target, method});
    if (found == chains_.end()) return;
    for (SchedulerTask* task = found->second.first; task;) {
      SchedulerTask* next = task->indexNext_;  // read first: `op` may cancel the task
      op(*task);
      task = next;
    }
  }

  // Distinct target and callback pairs.
  std::size_t KeyCount() const { return chains_.size(); }

 private:
  // Copies of the task's target and callback; holding the callback keeps its identity from being
  // reused while the key is in the table.
  struct Key {
    SchedulerTarget target;
    SchedulerTask::Action method;
  };
  // A lookup borrows the caller's values instead of copying them into a Key.
  struct KeyView {
    const SchedulerTarget& target;
    const SchedulerTask::Action& method;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const Key& key) const { return Combine(key.target, key.method); }
    std::size_t operator()(const KeyView& key) const { return Combine(key.target, key.method); }
    static std::size_t Combine(const SchedulerTarget& target, const SchedulerTask::Action& method) {
      return target.Hash() * 31 + method.Hash();
    }
  };
  struct Equal {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.target == b.target && a.method == b.method;
    }
  };
  struct Chain {
    SchedulerTask* first = nullptr;
    SchedulerTask* last = nullptr;
  };

  std::unordered_map<Key, Chain, Hash, Equal> chains_;
};

}  // namespace tapfit::detail
