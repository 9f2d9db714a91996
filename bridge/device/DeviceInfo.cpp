/*
 * Answers from the engine or the Android system class on every call and caches nothing here.
 * CurrentClass just gathers the processor and memory facts; the rule sits in ClassOf, which
 * depends on its arguments alone.
 */
#include "bridge/device/DeviceInfo.h"

#include "engine/device/SystemInfo.h"
#include "engine/java/JavaClass.h"

namespace tapfit {

std::string DeviceInfo::UUID() {
  return engine::SystemInfo::DeviceUniqueIdentifier();
}

std::string DeviceInfo::OperationSystemVersion() {
  // A fresh handle each time: the version is read rarely, and nothing else needs the class.
  return engine::JavaClass("android.os.Build$VERSION").GetStaticString("RELEASE");
}

DeviceInfo::PerformanceClass DeviceInfo::CurrentClass() {
  return ClassOf(engine::SystemInfo::ProcessorFrequency(), engine::SystemInfo::SystemMemorySize(),
                 engine::SystemInfo::ProcessorCount());
}

DeviceInfo::PerformanceClass DeviceInfo::ClassOf(int processorMHz, int memoryMB, int processorCount) {
  if (processorMHz < LIMIT_PROCESSOR_MHZ) return PerformanceClass::TooLow;
  // 2000 MHz with 900 MB stops here as TooLow, whatever the core count.
  if (memoryMB < LIMIT_RAM_MB) return PerformanceClass::TooLow;
  if (processorCount < LIMIT_PROCESSOR_CORES) return PerformanceClass::TooLow;
  return PerformanceClass::High;
}

}  // namespace tapfit
