#pragma once
// Internal to the tweening library: one pooled tween, and the table of functions that says what a
// kind of tween does. Slots live in fixed chunks that never move, so a slot reference stays good while
// user callbacks add tweens. Game code reaches tweens only through Tween handles.

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/CustomEase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InplaceFunction.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;
class TweenManager;
struct TweenSlot;

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

// What a kind of tween does; one static table per kind, chosen when the tween is made.
struct TweenKind {
  const char* name;
  void (*start)(TweenSlot& slot);  // reads the start values when the tween starts; may be null
  void (*apply)(TweenManager& manager, TweenSlot& slot, float eased);
  bool isSequence = false;
};

template <class T>
struct ValueTweenData {
  InplaceFunction<T()> getter;
  InplaceFunction<void(T)> setter;
  T start{};
  T end{};
};

// Move, local move, per-axis move, scale and Euler rotation: a transform and two vectors.
struct TransformTweenData {
  Ref<Transform> transform;
  Vector3 start;
  Vector3 end;
  int axis = 0;  // per-axis moves: 0 x, 1 y, 2 z
  bool snapping = false;
};

struct RotateTweenData {
  Ref<Transform> transform;
  Quaternion start;
  Quaternion end;
};

// Progress from 0 to 1 read through a curve (Tweens::ToCurve).
struct CurveTweenData {
  InplaceFunction<void(float)> setter;
  std::shared_ptr<const AnimationCurve> curve;
};

struct PathTweenData {
  Ref<Transform> transform;
  std::shared_ptr<const TweenPath> path;
};

// One entry of a sequence's timeline: a nested tween, or a callback (slot is kNoSlot).
struct SequenceItem {
  float start = 0;   // sequence time at which it begins
  float length = 0;  // a nested tween's duration times its loops; 0 for a callback
  std::uint32_t slot = kNoSlot;
  TweenCallback callback;
};

struct SequenceData {
  std::vector<SequenceItem> items;
  float lastTime = -1;  // sequence time applied last; -1 before the start, so items at 0 run
  float lastStart = 0;  // where the last placed tween begins: Join places the next one there
};

using TweenPayload = std::variant<std::monostate, ValueTweenData<float>, ValueTweenData<Vector3>,
                                  ValueTweenData<Color>, ValueTweenData<Quaternion>, TransformTweenData,
                                  RotateTweenData, PathTweenData, CurveTweenData, SequenceData>;

enum class SlotState : std::uint8_t { Free, Alive, Dead };

struct TweenSlot {
  // Identity and state. The generation moves on when the tween dies, so old handles stop matching.
  std::uint32_t generation = 1;
  SlotState state = SlotState::Free;
  bool playing = true;
  bool started = false;  // start values read
  bool unscaled = false;
  LoopType loopType = LoopType::Restart;
  std::uint32_t parent = kNoSlot;  // the sequence that drives it; kNoSlot at top level
  std::uint32_t restarts = 0;      // counts restarts, so a pass notices one made by a callback

  // Timing, in seconds.
  float duration = 0;  // one loop
  float delay = 0;     // before the first loop only
  float delayElapsed = 0;
  float position = 0;      // time into the current loop, 0..duration
  float nestedTime = -1;   // nested: the local time its sequence applied last; -1 before that
  std::int32_t loops = 1;  // -1: endless
  std::int64_t loopIndex = 0;

  EaseFunction curve = nullptr;
  const TweenKind* kind = nullptr;
  TweenTarget target;
  TweenPayload payload;

  // Cold: touched at completion, or only by tweens with a curve of their own.
  CustomEase customEase;
  TweenCallback onComplete;
};

}  // namespace engine
