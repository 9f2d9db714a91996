/*
 * Sends plays to one owned device: the null one at first, the sound card once OpenDevice succeeds.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/detail/SdlAudioDevice.h"

namespace engine {

Audio& Audio::Instance() {
  return Engine::Current().Module<Audio>();
}

Audio::Audio(Engine& /*engine*/) {
  auto silent = std::make_unique<NullAudioDevice>();
  // Taken before the move, which leaves silent empty.
  null_ = silent.get();
  device_ = std::move(silent);
}

Audio::~Audio() = default;

bool Audio::OpenDevice() {
  if (!null_) return true;
  std::unique_ptr<SdlAudioDevice> card = SdlAudioDevice::Open();
  if (!card) return false;
  card->SetMasterVolume(master_);
  device_ = std::move(card);
  // The assignment above destroyed the null device and its record, so this pointer would dangle.
  null_ = nullptr;
  return true;
}

void Audio::SetMasterVolume(float volume) {
  master_ = volume;
  device_->SetMasterVolume(volume);
}

void Audio::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  device_->Play(std::move(clip), volume);
}

}  // namespace engine
