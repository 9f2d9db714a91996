/*
 * Collects callbacks from any thread in one mutex-guarded list, which RunPending takes whole and
 * runs in order on its caller's thread.
 */
#include "engine/java/JavaCallbackQueue.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/object/Guarded.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
};

// Never destroyed: Java threads keep running while the process exits and may still post.
Queue& TheQueue() {
  // Raw bytes have no destructor to run at exit, and initialising the static pointer constructs
  // the queue once even if threads race.
  alignas(Queue) static unsigned char storage[sizeof(Queue)];
  static Queue* queue = std::construct_at(reinterpret_cast<Queue*>(storage));
  return *queue;
}

}  // namespace

void JavaCallbackQueue::Post(std::function<void()> callback) {
  if (!callback) return;
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.pending.push_back(std::move(callback));
}

std::size_t JavaCallbackQueue::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    if (queue.pending.empty()) return 0;
    // Emptied by swap so that callbacks run unlocked; one that posts would otherwise deadlock on
    // this mutex.
    batch.swap(queue.pending);
  }
  for (auto& callback : batch)
    Guarded(nullptr, "Java callback", callback);
  return batch.size();
}

std::size_t JavaCallbackQueue::PendingCount() {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  return queue.pending.size();
}

}  // namespace engine
