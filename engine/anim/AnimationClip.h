#pragma once
// An animation asset: curves that drive properties of an object and its descendants over a length of
// time, a wrap mode saying what happens past the end, and events placed on the timeline.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/CurveBinding.h"
#include "engine/base/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// One pass of an event during a stretch of playback.
struct EventOccurrence {
  float stateTime;    // when on the playing state's own timeline
  std::size_t index;  // into Events()
  int pass = 0;       // which pass over the clip it belongs to (a ping-pong cycle makes two)
};

class AnimationClip : public Object {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name) : Object(std::move(name)) {}

  // The authored length when positive, else the time of the last key of any curve.
  float Length() const;
  void SetLength(float seconds) { length = seconds; }

  // Once, Clamp, ClampForever and Default hold the last pose; Loop starts over; PingPong plays back.
  WrapMode GetWrapMode() const { return wrapMode; }
  void SetWrapMode(WrapMode mode) { wrapMode = mode; }
  bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

  const std::vector<CurveBinding>& Curves() const { return curves; }
  // Adds the curve, or replaces the one already bound to the same target.
  void SetCurve(CurveBinding binding);
  void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  // A curve for one channel (ColorR..ColorA) of a Color field, or for a float field (Float), of the
  // component of type `componentType` on the object at `path`.
  void SetFieldCurve(std::string path, std::string componentType, std::string fieldName,
                     AnimatedProperty property, AnimationCurve curve);
  void ClearCurves() { curves.clear(); }

  const std::vector<AnimationEvent>& Events() const { return events; }
  void AddEvent(AnimationEvent event);
  void ClearEvents() { events.clear(); }

  // Where on the clip a state that has played `stateTime` seconds is, under the wrap mode.
  float ClipTime(float stateTime) const;

  // Appends to `out` every pass of an event while a state's time moves from `from` to `to` (either way):
  // times in (from, to], or [from, to] when `includeFrom` (the state has just started), in the order they
  // are passed. A looping clip passes its events once per loop; a frame that spans more than 64 loops
  // reports the last 64 only.
  void CollectEvents(float from, float to, bool includeFrom, std::vector<EventOccurrence>& out) const;

 private:
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<CurveBinding> curves;
  std::vector<AnimationEvent> events;

  REFLECT_DERIVED(AnimationClip, Object, FIELD(length, attr::SerializeField),
                  FIELD(wrapMode, attr::SerializeField), FIELD(curves, attr::SerializeField),
                  FIELD(events, attr::SerializeField))
};

}  // namespace engine
