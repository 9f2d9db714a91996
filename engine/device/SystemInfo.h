#pragma once
// Facts about the device the engine runs on: a unique id for it, and what it is made of.
//
// The id is made once per data folder and kept there in the file "device_id", so every run (and every
// engine) on the same data folder reports the same id. Without a data folder, or when the file cannot
// be written, the id lasts for the engine's run only, and the log says so.
//
// The machine's facts are read once per engine; a test gives its own machine with SetFacts.

#include <optional>
#include <string>

#include "engine/base/EngineModule.h"
#include "engine/device/DeviceFacts.h"

namespace engine {

class SystemInfo final : public EngineModule {
 public:
  explicit SystemInfo(Engine& engine);

  // The running engine's answers; InvalidOperationError when no engine runs.
  static const std::string& DeviceUniqueIdentifier();
  static int ProcessorFrequency();  // MHz
  static int SystemMemorySize();    // MB
  static int ProcessorCount();

  const std::string& UniqueIdentifier();
  const DeviceFacts& Facts();
  void SetFacts(const DeviceFacts& facts) { facts_ = facts; }

  static constexpr const char* kIdFileName = "device_id";

 private:
  Engine& engine_;
  std::optional<std::string> id_;
  std::optional<DeviceFacts> facts_;
};

}  // namespace engine
