/*
 * Renders tones into a clip. Synthesize sizes the buffer to the latest tone end, AddTone sums each
 * tone into it as volume times envelope times wave, and a mix whose peak passes 1 is scaled down
 * as a whole.
 */
#include "engine/audio/Tone.h"

#include <algorithm>
#include <cmath>
#include <utility>


namespace engine {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;

float Wave(Waveform waveform, double phase) {
  switch (waveform) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(phase));
    case Waveform::Triangle:
      // asin turns the sine into straight ramps between -pi/2 and pi/2, which 2/pi scales to -1
      // and 1.
      return static_cast<float>(2.0 / kPi * std::asin(std::sin(phase)));
    case Waveform::SoftSquare:
      // Scaled so the sum of the three harmonics peaks near 1.
      return static_cast<float>((std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) / 1.1);
  }
  return 0;
}

// 0 to 1: a linear rise over the attack, then a fade whose square eases into silence at the very end.
float Envelope(const ToneSpec& tone, float t) {
  const float rise = tone.attackSeconds > 0 ? std::min(t / tone.attackSeconds, 1.0f) : 1.0f;
  const float left = tone.seconds - t;
  float fall = 1.0f;
  if (tone.releaseSeconds > 0 && left < tone.releaseSeconds) {
    const float x = std::max(left, 0.0f) / tone.releaseSeconds;
    // Halfway through the release the gain is 0.25, not 0.5.
    fall = x * x;
  }
  return rise * fall;
}

// Adds `tone` into `out` from its start, keeping each sample's phase continuous through the glide.
void AddTone(std::vector<float>& out, const ToneSpec& tone, int sampleRate) {
  const auto first = static_cast<std::size_t>(std::lround(std::max(tone.startAt, 0.0f) * sampleRate));
  const auto length = static_cast<std::size_t>(std::lround(std::max(tone.seconds, 0.0f) * sampleRate));
  // The 1 Hz floor keeps the ratio finite and above zero.
  const double startHz = std::max(tone.startHz, 1.0f);
  const double ratio = std::max(tone.endHz, 1.0f) / startHz;
  const float volume = std::clamp(tone.volume, 0.0f, 1.0f);
  double phase = 0;
  // Start and length are rounded separately, so their sum can pass the buffer's end by a sample;
  // the second test stops there.
  for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
    const double progress = length > 1 ? static_cast<double>(i) / static_cast<double>(length - 1) : 0.0;
    // Equal steps of progress multiply the pitch by equal factors: 1800 to 900 Hz passes about
    // 1273 Hz halfway, not 1350.
    const double hz = startHz * std::pow(ratio, progress);
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    out[first + i] += volume * Envelope(tone, t) * Wave(tone.waveform, phase);
    // The phase is accumulated because the frequency changes from sample to sample; computing it
    // from i and the current hz would bend the pitch. Wrapping at a full turn keeps it small
    // without a jump.
    phase = std::fmod(phase + kTwoPi * hz / sampleRate, kTwoPi);
  }
}

}  // namespace

float AudioClip::Peak() const {
  float peak = 0;
  for (float sample : samples)
    peak = std::max(peak, std::abs(sample));
  return peak;
}

AudioClip Synthesize(std::string name, const ToneSpec& tone, int sampleRate) {
  return Synthesize(std::move(name), std::span<const ToneSpec>(&tone, 1), sampleRate);
}

AudioClip Synthesize(std::string name, std::span<const ToneSpec> tones, int sampleRate) {
  AudioClip clip;
  clip.name = std::move(name);
  // At least 1, since the rate is a divisor in AddTone.
  clip.sampleRate = std::max(sampleRate, 1);
  float end = 0;
  for (const ToneSpec& tone : tones)
    end = std::max(end, std::max(tone.startAt, 0.0f) + std::max(tone.seconds, 0.0f));
  // With no tones, or none of positive length starting after 0, the clip is empty.
  clip.samples.assign(static_cast<std::size_t>(std::lround(end * clip.sampleRate)), 0.0f);
  for (const ToneSpec& tone : tones)
    AddTone(clip.samples, tone, clip.sampleRate);
  const float peak = clip.Peak();
  // Quieter mixes keep their level; they are not raised to full scale.
  if (peak > 1.0f) {
    for (float& sample : clip.samples)
      sample /= peak;
  }
  return clip;
}

}  // namespace engine
