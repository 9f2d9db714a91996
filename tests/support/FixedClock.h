#pragma once
// Fixes what DateTime::UtcNow() and Now() read for the life of the object; the system clock comes
// back afterwards.

#include <cstdint>

#include "engine/time/DateTime.h"

namespace tapfit_test {

class FixedClock {
 public:
  explicit FixedClock(const engine::DateTime& utcNow) : ticks_(utcNow.Ticks()) {
    engine::DateTime::SetClockSource([this] { return ticks_; });
  }
  ~FixedClock() { engine::DateTime::SetClockSource({}); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

  void Set(const engine::DateTime& utcNow) { ticks_ = utcNow.Ticks(); }

 private:
  std::int64_t ticks_;
};

}  // namespace tapfit_test
