// Tones made at start-up and the mixer that plays them: lengths, soft ends and no sample past full scale;
// voices summed with their volumes and clamped, freed at their clip's end, the oldest cut when all are
// busy; and the engine's output that stays on the silent, recording device unless a sound card is opened.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Tone.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::ToneSpec;
using engine::Waveform;

std::shared_ptr<const AudioClip> Constant(float value, std::size_t length, int rate = 44100) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "constant";
  clip->sampleRate = rate;
  clip->samples.assign(length, value);
  return clip;
}

TEST(ToneTest, ToneHasItsLengthSoftEndsAndStaysWithinItsVolume) {
  struct Case {
    Waveform waveform;
    float startHz;
    float endHz;
    float seconds;
    float volume;
  };
  const Case cases[] = {
      {Waveform::Sine, 440, 440, 0.1f, 0.5f},
      {Waveform::Triangle, 300, 900, 0.25f, 1.0f},
      {Waveform::SoftSquare, 330, 140, 0.4f, 1.0f},
      {Waveform::Sine, 1000, 1000, 0.5f, 3.0f},  // a volume past 1 is held at 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startHz);
    const AudioClip clip = engine::Synthesize(
        "tone", ToneSpec{.startHz = c.startHz, .endHz = c.endHz, .seconds = c.seconds, .volume = c.volume});
    EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(std::lround(c.seconds * 44100)));
    EXPECT_LE(clip.Peak(), std::min(c.volume, 1.0f) + 1e-4f);
    EXPECT_GT(clip.Peak(), 0.5f * std::min(c.volume, 1.0f));
    EXPECT_LT(std::abs(clip.samples.front()), 0.02f);
    EXPECT_LT(std::abs(clip.samples.back()), 0.02f);
  }
}

TEST(ToneTest, OverlappingTonesAreScaledToFitFullScale) {
  std::vector<ToneSpec> chord;
  for (float hz : {261.6f, 329.6f, 392.0f})
    chord.push_back({.startHz = hz, .endHz = hz, .seconds = 0.3f, .volume = 1.0f, .startAt = 0.05f});
  const AudioClip clip = engine::Synthesize("chord", chord);
  EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(std::lround(0.35f * 44100)));
  EXPECT_LE(clip.Peak(), 1.0f);
  EXPECT_GT(clip.Peak(), 0.99f);
  EXPECT_EQ(clip.samples[100], 0.0f);  // silent before the tones start
}

TEST(AudioMixerTest, SumsVoicesWithTheirVolumesAndClampsTheMix) {
  AudioMixer mixer;
  std::array<float, 8> out{};
  mixer.Play(Constant(0.6f, 100), 0.5f);
  mixer.Play(Constant(0.6f, 4), 0.5f);
  mixer.Mix(out);
  EXPECT_FLOAT_EQ(out[0], 0.6f);
  EXPECT_FLOAT_EQ(out[4], 0.3f);  // the short clip has ended
  EXPECT_EQ(mixer.ActiveVoices(), 1);

  mixer.Play(Constant(0.9f, 100), 1.0f);
  mixer.Play(Constant(-0.9f, 100), 0.2f);
  mixer.Mix(out);
  EXPECT_FLOAT_EQ(out[0], 1.0f);  // 0.3 + 0.9 - 0.18, held at full scale
  mixer.SetMasterVolume(0.5f);
  mixer.Mix(out);
  EXPECT_NEAR(out[0], (0.3f + 0.9f - 0.18f) * 0.5f, 1e-6f);

  AudioMixer quiet;
  std::array<float, 8> silence;
  silence.fill(0.7f);
  quiet.Mix(silence);
  EXPECT_EQ(silence[3], 0.0f);
}

TEST(AudioMixerTest, CutsTheOldestVoiceWhenAllAreBusyAndRefusesAnotherSampleRate) {
  engine::MemoryLogSink log;
  engine::ScopedLogSink scope(log);
  AudioMixer mixer;
  mixer.Play(Constant(0.01f, 1000), 1.0f);  // the oldest
  for (int i = 1; i < AudioMixer::kMaxVoices; ++i)
    mixer.Play(Constant(0.0f, 1000), 1.0f);
  mixer.Play(Constant(0.0f, 1000), 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::kMaxVoices);
  std::array<float, 4> out{};
  mixer.Mix(out);
  EXPECT_EQ(out[0], 0.0f);  // the first one no longer sounds

  mixer.Play(Constant(0.5f, 1000, 22050), 1.0f);
  mixer.Mix(out);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(log.Entries().size(), 2u);
}

class AudioTest : public testsupport::EngineTest {};

TEST_F(AudioTest, TheEngineStaysSilentAndRecordsWhatWasPlayed) {
  engine::Audio& audio = engine::Audio::Instance();
  EXPECT_FALSE(audio.IsOpen());
  ASSERT_NE(audio.Recorder(), nullptr);
  audio.SetMasterVolume(0.5f);
  audio.Play(Constant(0.1f, 10), 0.8f);
  audio.Play(nullptr, 1.0f);
  ASSERT_EQ(audio.Recorder()->Record().size(), 1u);
  EXPECT_EQ(audio.Recorder()->Record()[0].clip, "constant");
  EXPECT_FLOAT_EQ(audio.Recorder()->Record()[0].volume, 0.4f);
}

}  // namespace
