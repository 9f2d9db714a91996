#pragma once
// What the machine is made of, as the engine reports it: processor frequency, memory size and
// processor count. Each is 0 when the machine does not say.

#include <filesystem>

namespace engine {

struct DeviceFacts {
  int processorFrequencyMHz = 0;  // the highest the processor runs at
  int systemMemorySizeMB = 0;     // physical memory, in mebibytes
  int processorCount = 0;         // logical processors online

  // This machine: the frequency from sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq, else the
  // highest "cpu MHz" of proc/cpuinfo; the memory from "MemTotal" of proc/meminfo; the count from
  // sysconf. Files are read under `root`, which tests point at a fixture folder.
  static DeviceFacts Read(const std::filesystem::path& root = "/");
};

}  // namespace engine
