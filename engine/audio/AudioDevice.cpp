/*
 * Records clip names and volumes up to a fixed limit.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume) {
  if (!clip) return;
  ++plays_;
  if (record_.size() == kRecordLimit) {
    if (!warnedFull_)
      Log::Info("NullAudioDevice: " + std::to_string(kRecordLimit) +
                " plays recorded; later ones are counted only.");
    warnedFull_ = true;
    return;
  }
  // Only the play's own volume is clamped: 2 under a master of 0.5 is recorded as 0.5.
  record_.push_back({clip->name, std::clamp(volume, 0.0f, 1.0f) * master_});
}

}  // namespace engine
