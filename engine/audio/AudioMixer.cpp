/*
 * Play assigns a clip to a voice, and Mix advances the voices and frees those whose clip has run
 * out. One mutex guards the voices and the master volume, which both use.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  // An empty clip would take a voice, perhaps cutting another short, for no sound.
  if (!clip || clip->samples.empty()) return;
  // Nothing here resamples: a 22050 Hz clip in a 44100 Hz mix would play at double speed.
  if (clip->sampleRate != sampleRate_) {
    Log::Warning("AudioMixer: \"" + clip->name + "\" is at " + std::to_string(clip->sampleRate) +
                 " Hz, the mix at " + std::to_string(sampleRate_) + " Hz; not played.");
    return;
  }
  std::lock_guard lock(mutex_);
  Voice& voice = FreeOrOldestVoice();
  voice.clip = std::move(clip);
  voice.position = 0;
  voice.volume = std::clamp(volume, 0.0f, 1.0f);
  voice.started = ++plays_;
}

// The caller must hold mutex_. The voice returned may still be playing, so Play overwrites each of
// its fields.
AudioMixer::Voice& AudioMixer::FreeOrOldestVoice() {
  Voice* oldest = &voices_[0];
  for (Voice& voice : voices_) {
    if (!voice.clip) return voice;
    if (voice.started < oldest->started) oldest = &voice;
  }
  if (!warnedFull_)
    Log::Warning("AudioMixer: " + std::to_string(kMaxVoices) +
                 " sounds already playing; the oldest is cut short for each new one.");
  warnedFull_ = true;
  return *oldest;
}

void AudioMixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (!voice.clip) continue;
    const std::vector<float>& samples = voice.clip->samples;
    // A busy voice's position stays below its clip's size, so this cannot wrap. At position 900 of
    // 1000, a 512-sample buffer gets 100.
    const std::size_t count = std::min(out.size(), samples.size() - voice.position);
    const float gain = voice.volume * master_;
    for (std::size_t i = 0; i < count; ++i)
      out[i] += samples[voice.position + i] * gain;
    voice.position += count;
    if (voice.position >= samples.size()) voice.clip.reset();
  }
  for (float& sample : out)
    sample = std::clamp(sample, -1.0f, 1.0f);
}

int AudioMixer::ActiveVoices() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
