#pragma once
// Java may call native code back on any thread; the engine runs on one. A callback that arrives on
// another thread waits here and runs on the main thread at one fixed point of the frame: Engine::Step
// drains the queue first in its input stage, so a platform report reaches the system like an input
// event, before the frame's fixed steps and updates. Immediate and scheduled callbacks alike take this
// way, since the receiver (which may hand its work to the scheduler) is what waits. A callback made on
// the main thread does not come here: it runs at once, inside the Java call that made it.
//
// Process-wide, like the Java VM whose threads post to it; Post is safe from any thread.

#include <cstddef>
#include <functional>

namespace engine {

class JavaCallbackQueue {
 public:
  JavaCallbackQueue() = delete;

  static void Post(std::function<void()> callback);
  // Runs, on the calling thread and in posting order, what was posted before the call; what those
  // callbacks post waits for the next drain. A callback that throws is logged; the rest still run.
  // Returns how many ran.
  static std::size_t RunPending();
  static std::size_t PendingCount();
};

}  // namespace engine
