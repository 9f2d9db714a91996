#include "engine/app/QuitSignals.h"

#include <atomic>

namespace engine {
namespace {

// The one piece of state a signal handler may touch: a lock-free atomic, safe whichever thread the
// signal lands on. Process-wide by nature.
std::atomic<bool> pending{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler needs a lock-free flag");

void RecordQuitSignal(int) {
  pending.store(true, std::memory_order_relaxed);
}

}  // namespace

QuitSignals::QuitSignals() {
  pending.store(false, std::memory_order_relaxed);
  struct sigaction action {};
  action.sa_handler = RecordQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a read or write the signal interrupts carries on
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &previousInt_, nullptr);
  sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool QuitSignals::TakePending() {
  return pending.exchange(false, std::memory_order_relaxed);
}

}  // namespace engine
