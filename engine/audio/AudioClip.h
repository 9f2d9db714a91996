#pragma once
// A short sound held in memory: mono samples in [-1, 1] at a sample rate.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kDefaultSampleRate = 44100;

  std::string name;
  int sampleRate = kDefaultSampleRate;
  std::vector<float> samples;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
  // The largest magnitude of any sample.
  float Peak() const;
};

}  // namespace engine
