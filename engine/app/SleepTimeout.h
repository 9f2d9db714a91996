#pragma once
// Special values of the screen sleep timeout; any positive value is a timeout in seconds.

namespace engine {

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

}  // namespace engine
