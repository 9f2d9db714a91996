#pragma once
// Where played sounds go. The sound card's device mixes them; the null device, used by tests, headless
// runs and --mute, makes no sound and never touches the sound system, but records what was played so a
// test can read it back.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(std::shared_ptr<const AudioClip> clip, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

class NullAudioDevice final : public AudioDevice {
 public:
  // The record keeps this many plays, then counts on without them (logged once), so a long run holds
  // a bounded record.
  static constexpr std::size_t kRecordLimit = 4096;

  struct Played {
    std::string clip;
    float volume = 0;
  };

  void Play(std::shared_ptr<const AudioClip> clip, float volume) override;
  void SetMasterVolume(float volume) override { master_ = volume; }

  const std::vector<Played>& Record() const { return record_; }
  std::size_t PlayCount() const { return plays_; }
  void ClearRecord() { record_.clear(); }

 private:
  std::vector<Played> record_;
  std::size_t plays_ = 0;
  float master_ = 1;
  bool warnedFull_ = false;
};

}  // namespace engine
