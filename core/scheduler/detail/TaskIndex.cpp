/*
 * Threads doubly linked chains through the tasks themselves, with just the two ends of each chain
 * in the hash table. The index doesn't own the tasks, so one must be removed, or the index
 * cleared, before it is freed.
 */
#include "core/scheduler/detail/TaskIndex.h"

namespace tapfit::detail {

void TaskIndex::Add(SchedulerTask& task) {
  if (task.indexed_) return;
  auto found = chains_.find(KeyView{task.target_, task.method_});
  if (found == chains_.end()) found = chains_.emplace(Key{task.target_, task.method_}, Chain{}).first;
  Chain& chain = found->second;
  task.indexPrev_ = chain.last;
  task.indexNext_ = nullptr;
  if (chain.last) {
    chain.last->indexNext_ = &task;
  } else {
    chain.first = &task;
  }
  chain.last = &task;
  task.indexed_ = true;
}

void TaskIndex::Remove(SchedulerTask& task) {
  if (!task.indexed_) return;
  task.indexed_ = false;
  SchedulerTask* prev = task.indexPrev_;
  SchedulerTask* next = task.indexNext_;
  task.indexPrev_ = nullptr;
  task.indexNext_ = nullptr;
  if (prev) prev->indexNext_ = next;
  if (next) next->indexPrev_ = prev;
  if (prev && next) return;  // the chain's ends stay
  // Reached when the task was first, last or alone. Removing A from A, B makes B first; removing B
  // then leaves first null, so the entry goes.
  const auto found = chains_.find(KeyView{task.target_, task.method_});
  if (found == chains_.end()) return;
  Chain& chain = found->second;
  if (!prev) chain.first = next;
  if (!next) chain.last = prev;
  if (!chain.first) chains_.erase(found);
}

void TaskIndex::Clear() {
  for (auto& [key, chain] : chains_) {
    for (SchedulerTask* task = chain.first; task;) {
      // Read before the links are reset, or the walk would end here.
      SchedulerTask* next = task->indexNext_;
      task->indexed_ = false;
      task->indexPrev_ = nullptr;
      task->indexNext_ = nullptr;
      task = next;
    }
  }
  chains_.clear();
}

}  // namespace tapfit::detail
