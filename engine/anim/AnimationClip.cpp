#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A frame spanning more loops than this reports only the last ones, so a huge step cannot flood.
constexpr float kMaxLoopsPerStep = 64.0f;

}  // namespace

float AnimationClip::Length() const {
  if (length > 0.0f) return length;
  float last = 0.0f;
  for (const CurveBinding& binding : curves) {
    if (binding.curve.Length() > 0) last = Mathf::Max(last, binding.curve.Keys().back().time);
  }
  return last;
}

void AnimationClip::SetCurve(CurveBinding binding) {
  auto same = std::find_if(curves.begin(), curves.end(),
                           [&](const CurveBinding& existing) { return existing.SameTarget(binding); });
  if (same != curves.end())
    *same = std::move(binding);
  else
    curves.push_back(std::move(binding));
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  CurveBinding binding;
  binding.path = std::move(path);
  binding.property = property;
  binding.curve = std::move(curve);
  SetCurve(std::move(binding));
}

void AnimationClip::SetFieldCurve(std::string path, std::string componentType, std::string fieldName,
                                  AnimatedProperty property, AnimationCurve curve) {
  CurveBinding binding;
  binding.path = std::move(path);
  binding.property = property;
  binding.componentType = std::move(componentType);
  binding.fieldName = std::move(fieldName);
  binding.curve = std::move(curve);
  SetCurve(std::move(binding));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Kept in time order; events at the same time keep the order they were added in.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float time, const AnimationEvent& existing) { return time < existing.time; });
  events.insert(at, std::move(event));
}

float AnimationClip::ClipTime(float stateTime) const {
  const float clipLength = Length();
  if (clipLength <= 0.0f || std::isnan(stateTime)) return 0.0f;
  switch (wrapMode) {
    case WrapMode::Loop:
      return Mathf::Repeat(stateTime, clipLength);
    case WrapMode::PingPong:
      return Mathf::PingPong(stateTime, clipLength);
    default:
      return Mathf::Clamp(stateTime, 0.0f, clipLength);
  }
}

void AnimationClip::CollectEvents(float from, float to, bool includeFrom,
                                  std::vector<EventOccurrence>& out) const {
  if (events.empty() || !std::isfinite(from) || !std::isfinite(to)) return;
  if (from == to && !includeFrom) return;
  const bool forward = to >= from;
  const float clipLength = Mathf::Max(Length(), 0.0f);
  const float startClipTime = ClipTime(from);
  // The start counts only for an event at the clip time playback starts from; an event at the end of a
  // looping clip belongs to the end of a loop, not to the start of the first.
  const auto passed = [&](float stateTime, float clipTime) {
    if (stateTime == from) return includeFrom && clipTime == startClipTime;
    return forward ? stateTime > from && stateTime <= to : stateTime < from && stateTime >= to;
  };

  const std::size_t begin = out.size();
  const bool looping = IsLooping() && clipLength > 0.0f;
  const float period = wrapMode == WrapMode::PingPong ? 2.0f * clipLength : clipLength;
  // The stretch to search, cut to the loops nearest to where playback ends.
  float low = Mathf::Min(from, to);
  float high = Mathf::Max(from, to);
  if (looping && forward) low = Mathf::Max(low, high - kMaxLoopsPerStep * period);
  if (looping && !forward) high = Mathf::Min(high, low + kMaxLoopsPerStep * period);
  const float base = looping ? std::floor(low / period) - 1.0f : 0.0f;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const float at = Mathf::Clamp(events[i].time, 0.0f, clipLength);
    if (!looping) {
      if (passed(at, at)) out.push_back({at, i, 0});
      continue;
    }
    // Where in each period the event sits: once per loop, twice per ping-pong cycle (once at its turns).
    const float offsets[2] = {at, period - at};
    const int offsetCount = wrapMode == WrapMode::PingPong && at > 0.0f && at < clipLength ? 2 : 1;
    for (int o = 0; o < offsetCount; ++o) {
      const float first = std::floor((low - offsets[o]) / period);
      const float last = std::ceil((high - offsets[o]) / period);
      // Counted in ints: far along the timeline a float k would stop growing by 1.
      const int count = static_cast<int>(Mathf::Min(last - first, 2.0f * kMaxLoopsPerStep + 2.0f));
      for (int n = 0; n <= count; ++n) {
        const float k = first + static_cast<float>(n);
        const float stateTime = k * period + offsets[o];
        // Counted from the window's start, so it stays small however long the state has played.
        const int loop = static_cast<int>(k - base);
        const int pass = wrapMode == WrapMode::PingPong ? 2 * loop + o : loop;
        if (passed(stateTime, at)) out.push_back({stateTime, i, pass});
      }
    }
  }
  const auto order = [forward](const EventOccurrence& a, const EventOccurrence& b) {
    // At a wrap the end of one pass comes before the start of the next.
    if (a.stateTime != b.stateTime) return forward ? a.stateTime < b.stateTime : a.stateTime > b.stateTime;
    if (a.pass != b.pass) return forward ? a.pass < b.pass : a.pass > b.pass;
    return a.index < b.index;
  };
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end(), order);
}

}  // namespace engine
