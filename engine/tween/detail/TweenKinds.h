#pragma once
// Internal to the tweening library: the kinds of tween that drive a value or a transform.
// Sequences are the manager's own kind (TweenManager::SequenceKind).

#include "engine/log/Log.h"
#include "engine/object/Guarded.h"
#include "engine/tween/detail/TweenSlot.h"

namespace engine {

class TweenKinds {
 public:
  TweenKinds() = delete;

  // Getter/setter tweens of float, Vector3, Color and Quaternion (the shorter arc).
  template <class T>
  static const TweenKind& Value() {
    static const TweenKind kind{"value", &StartValue<T>, &ApplyValue<T>};
    return kind;
  }

  static const TweenKind Move;
  static const TweenKind MoveAxis;
  static const TweenKind LocalMove;
  static const TweenKind Scale;
  static const TweenKind RotateFast;
  static const TweenKind RotateBeyond360;
  static const TweenKind Path;
  static const TweenKind Curve;
  static const TweenKind Timer;  // delayed calls: time passes, nothing is driven

 private:
  static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
  static Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
  static Color Interpolate(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
  static Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
  }

  template <class T>
  static void StartValue(TweenSlot& slot) {
    auto* data = std::get_if<ValueTweenData<T>>(&slot.payload);
    if (data && data->getter) Guarded(nullptr, "Tween getter", [&] { data->start = data->getter(); });
  }

  template <class T>
  static void ApplyValue(TweenManager&, TweenSlot& slot, float eased) {
    auto* data = std::get_if<ValueTweenData<T>>(&slot.payload);
    if (!data || !data->setter) return;
    const T value = Interpolate(data->start, data->end, eased);
    Guarded(nullptr, "Tween setter", [&] { data->setter(value); });
  }
};

}  // namespace engine
