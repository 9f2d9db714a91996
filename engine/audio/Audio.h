#pragma once
// The running engine's sound output. It starts on the null device, silent and recording, which is what
// tests and headless runs keep; the application opens the sound card when it runs in a window and is not
// muted. Every play goes through here, so callers never know which device they reach.
//
//   engine::Audio::Instance().Play(clip, 0.6f);

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/EngineModule.h"

namespace engine {

class Audio : public EngineModule {
 public:
  // The module of the running engine, made on first use; throws InvalidOperationError without one.
  static Audio& Instance();

  explicit Audio(Engine& engine);
  ~Audio() override;

  // Switches to the sound card; false, logged, staying on the null device, when there is none.
  bool OpenDevice();
  // Whether sounds reach a sound card.
  bool IsOpen() const { return !null_; }

  void Play(std::shared_ptr<const AudioClip> clip, float volume = 1);
  void SetMasterVolume(float volume);

  // The null device while it is the one in use, else nullptr: what tests read the plays from.
  const NullAudioDevice* Recorder() const { return null_; }
  NullAudioDevice* Recorder() { return null_; }

 private:
  std::unique_ptr<AudioDevice> device_;
  NullAudioDevice* null_ = nullptr;  // device_, when it is the null device
  float master_ = 1;                 // carried over when the device changes
};

}  // namespace engine
