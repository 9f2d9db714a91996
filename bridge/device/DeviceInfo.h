#pragma once
// Three facts about the device: a unique id, the operating system's version and a coarse performance
// class. Static; needs a running engine.

#include <cstdint>
#include <string>

namespace tapfit {

class DeviceInfo {
 public:
  DeviceInfo() = delete;

  static constexpr int LIMIT_PROCESSOR_MHZ = 1400;
  static constexpr int LIMIT_RAM_MB = 1000;
  static constexpr int LIMIT_PROCESSOR_CORES = 4;

  // Only TooLow and High occur on Android and on the desktop.
  enum class PerformanceClass : std::int32_t {
    TooLow = 0,
    iPhone4 = 1,
    iPhone4S = 2,
    iPad3 = 3,
    iPad4 = 4,
    iPhone5 = 5,
    High = 6,
  };

  // The engine's id of this device: the same on every run with the same data folder.
  static std::string UUID();
  // The system's release text ("13" on a device), read from the Java side on every call.
  static std::string OperationSystemVersion();
  // TooLow below any limit (frequency, then memory, then cores); High at or above all three.
  static PerformanceClass CurrentClass();
  // The same rule for given facts.
  static PerformanceClass ClassOf(int processorMHz, int memoryMB, int processorCount);
};

}  // namespace tapfit
