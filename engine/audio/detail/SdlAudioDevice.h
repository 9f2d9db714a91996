#pragma once
// Internal to the audio module: the sound card through SDL's audio, fed by an AudioMixer from SDL's
// audio thread.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  // The default output device, playing; nullptr, logged with SDL's reason, when there is none.
  static std::unique_ptr<SdlAudioDevice> Open();

  explicit SdlAudioDevice(int sampleRate) : mixer_(sampleRate) {}
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Play(std::shared_ptr<const AudioClip> clip, float volume) override;
  void SetMasterVolume(float volume) override { mixer_.SetMasterVolume(volume); }

 private:
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  AudioMixer mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace engine
