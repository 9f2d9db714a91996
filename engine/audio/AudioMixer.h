#pragma once
// Plays several clips at once: each playing clip is a voice with its own volume, and a mix is the sum of
// the voices times the master volume, clamped to full scale. Play is called from the main thread and Mix
// from the sound card's thread, so the voices sit behind a mutex held only for a buffer's worth of adds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer {
 public:
  static constexpr int kMaxVoices = 16;

  explicit AudioMixer(int sampleRate = AudioClip::kDefaultSampleRate) : sampleRate_(sampleRate) {}

  // Starts `clip` at `volume` (clamped to [0, 1]). With every voice busy the oldest is cut short; a clip of
  // another sample rate is refused. Both are logged.
  void Play(std::shared_ptr<const AudioClip> clip, float volume);
  // Writes the next out.size() samples of the mix into `out`, each within [-1, 1]; silence when nothing
  // plays. Voices that reach their clip's end stop.
  void Mix(std::span<float> out);

  int ActiveVoices() const;
  int SampleRate() const { return sampleRate_; }
  void SetMasterVolume(float volume);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;  // empty when the voice is free
    std::size_t position = 0;
    float volume = 0;
    std::uint64_t started = 0;  // which voice is oldest
  };

  Voice& FreeOrOldestVoice();

  const int sampleRate_;
  mutable std::mutex mutex_;
  std::array<Voice, kMaxVoices> voices_;
  std::uint64_t plays_ = 0;
  float master_ = 1;
  bool warnedFull_ = false;
};

}  // namespace engine
