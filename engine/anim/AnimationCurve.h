#pragma once
// A curve through keys sorted by time, with what it does before its first key and after its last.
// Keys in, keys out, compared by value; Evaluate reads the value at any time.

#include <cstddef>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// How a curve continues outside its keys. Clamp is another name for Once.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
REFLECT_ENUM(WrapMode, Default, Once, Clamp, Loop, PingPong, ClampForever)

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // The keys are sorted by time; of keys with equal times the first is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& Keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  std::size_t Length() const { return keys_.size(); }
  // Throws std::out_of_range past the end.
  const Keyframe& operator[](std::size_t index) const { return keys_.at(index); }

  // Inserts the key in time order and returns its index; -1, adding nothing, when a key already sits at
  // that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Throws std::out_of_range past the end.
  void RemoveKey(std::size_t index);

  // The value at `time`: 0 without keys, the key's value with one. Between keys a cubic shaped by the
  // tangents (and, for weighted keys, their weights); an infinite tangent on either side holds the
  // earlier key's value up to the later key. Outside the keys the wrap modes apply: Loop and PingPong
  // repeat the keyed range, every other mode holds the end key's value. NaN reads as the first key.
  float Evaluate(float time) const;

  // A straight line between two keys (tangents set to its slope); equal times give one key.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-shaped curve: flat tangents at both keys; equal times give one key.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Two flat keys with the same value.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  WrapMode PreWrapMode() const { return preWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  WrapMode PostWrapMode() const { return postWrapMode_; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

  bool operator==(const AnimationCurve&) const = default;

  // Declared here, in the public part, where every compiler lets the registry see its aliases.
  REFLECT(AnimationCurve, FIELD(keys_, attr::SerializeField), FIELD(preWrapMode_, attr::SerializeField),
          FIELD(postWrapMode_, attr::SerializeField))

 private:
  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::ClampForever;
  WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace engine
