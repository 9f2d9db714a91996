#pragma once
// Sound effects made from tones at start-up instead of shipped files: a tone glides in pitch from its start
// to its end frequency under a soft envelope (a short rise, a smooth fade to silence), so it starts and
// ends without a click.
//
//   engine::AudioClip click = engine::Synthesize("click", {.startHz = 1800, .endHz = 900, .seconds = 0.04f});

#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform {
  Sine,
  Triangle,
  // The first odd harmonics of a square wave: a reedy buzz without the harshness of a true square.
  SoftSquare,
};

struct ToneSpec {
  float startHz = 440;
  float endHz = 440;  // the pitch glides evenly in octaves from start to end
  float seconds = 0.1f;
  float attackSeconds = 0.005f;  // rise from silence
  float releaseSeconds = 0.05f;  // fade to silence at the end
  float volume = 0.5f;           // peak amplitude, 0 to 1
  Waveform waveform = Waveform::Sine;
  float startAt = 0;  // seconds into the clip, for tones in a sequence
};

// One tone as a clip; its length is the tone's seconds. Volumes are kept within [0, 1].
AudioClip Synthesize(std::string name, const ToneSpec& tone, int sampleRate = AudioClip::kDefaultSampleRate);
// Tones mixed into one clip, each from its startAt, as long as the last one to end. Where they overlap
// above full scale the whole clip is scaled down to fit, so it never clips.
AudioClip Synthesize(std::string name, std::span<const ToneSpec> tones,
                     int sampleRate = AudioClip::kDefaultSampleRate);

}  // namespace engine
