#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_.clear();
  keys_.reserve(keys.size());
  for (const Keyframe& key : keys)
    AddKey(key);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& existing, float time) { return existing.time < time; });
  if (at != keys_.end() && at->time == key.time) return -1;
  at = keys_.insert(at, key);
  return static_cast<int>(std::distance(keys_.begin(), at));
}

void AnimationCurve::RemoveKey(std::size_t index) {
  if (index >= keys_.size()) throw std::out_of_range("The key index is past the end of the curve.");
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
