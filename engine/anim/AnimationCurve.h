#pragma once
// A curve through keys sorted by time, with what it does before its first key and after its last.
// Plain data for now: keys in, keys out, compared by value.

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
