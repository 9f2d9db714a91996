#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/math/Mathf.h"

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

namespace {

// Unweighted sides sit a third of the way along the segment, where the weighted form equals the
// plain Hermite cubic; only a side with its weight flag set uses its own weight.
float OutWeightOf(const Keyframe& key) {
  const bool weighted = key.weightedMode == WeightedMode::Out || key.weightedMode == WeightedMode::Both;
  return weighted ? Mathf::Clamp01(key.outWeight) : Keyframe::DefaultWeight;
}

float InWeightOf(const Keyframe& key) {
  const bool weighted = key.weightedMode == WeightedMode::In || key.weightedMode == WeightedMode::Both;
  return weighted ? Mathf::Clamp01(key.inWeight) : Keyframe::DefaultWeight;
}

// Cubic Bezier coordinate with control values p0..p3 at parameter u.
float Bezier(float p0, float p1, float p2, float p3, float u) {
  const float v = 1.0f - u;
  return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

float BezierSlope(float p0, float p1, float p2, float p3, float u) {
  const float v = 1.0f - u;
  return 3.0f * v * v * (p1 - p0) + 6.0f * v * u * (p2 - p1) + 3.0f * u * u * (p3 - p2);
}

// The Bezier parameter whose time coordinate is `s` (both on 0..1). With weights in 0..1 the time
// coordinate never falls, so a bracketed Newton search converges; a step leaving the bracket bisects.
float SolveBezierParameter(float out, float in, float s) {
  const float x1 = out;
  const float x2 = 1.0f - in;
  float low = 0.0f;
  float high = 1.0f;
  float u = s;
  for (int i = 0; i < 24; ++i) {
    const float error = Bezier(0.0f, x1, x2, 1.0f, u) - s;
    if (Mathf::Abs(error) < 1e-7f) break;
    if (error > 0.0f)
      high = u;
    else
      low = u;
    const float slope = BezierSlope(0.0f, x1, x2, 1.0f, u);
    float next = slope > 1e-6f ? u - error / slope : low - 1.0f;
    if (next <= low || next >= high) next = 0.5f * (low + high);
    u = next;
  }
  return u;
}

float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
  const float duration = to.time - from.time;
  const float outSlope = from.outTangent;
  const float inSlope = to.inTangent;
  if (!std::isfinite(outSlope) || !std::isfinite(inSlope)) return from.value;  // a step
  const float s = (time - from.time) / duration;
  const float out = OutWeightOf(from);
  const float in = InWeightOf(to);
  if (out == Keyframe::DefaultWeight && in == Keyframe::DefaultWeight) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * from.value + (s3 - 2.0f * s2 + s) * duration * outSlope +
           (-2.0f * s3 + 3.0f * s2) * to.value + (s3 - s2) * duration * inSlope;
  }
  // Weighted: a Bezier in (time, value) whose inner control points lie on the tangents, each at its
  // weight times the segment's duration from its key; first find the parameter for this time.
  const float u = SolveBezierParameter(out, in, s);
  return Bezier(from.value, from.value + out * duration * outSlope, to.value - in * duration * inSlope,
                to.value, u);
}

// `time` lies within the keys.
float EvaluateInside(const std::vector<Keyframe>& keys, float time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  if (after == keys.end()) return keys.back().value;
  if (after == keys.begin()) return keys.front().value;
  return EvaluateSegment(*(after - 1), *after, time);
}

AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd, float slope) {
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  if (time >= first && time <= last) return EvaluateInside(keys_, time);

  const WrapMode mode = time < first ? preWrapMode_ : postWrapMode_;
  const float length = last - first;
  if (std::isinf(time) || (mode != WrapMode::Loop && mode != WrapMode::PingPong))
    return time < first ? keys_.front().value : keys_.back().value;
  const float local =
      mode == WrapMode::Loop ? Mathf::Repeat(time - first, length) : Mathf::PingPong(time - first, length);
  return EvaluateInside(keys_, first + local);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float duration = timeEnd - timeStart;
  const float slope = duration == 0.0f ? 0.0f : (valueEnd - valueStart) / duration;
  return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return TwoKeys(timeStart, value, timeEnd, value, 0.0f);
}

}  // namespace engine
