#pragma once
// A tween made of tweens on one timeline. Tweens are placed at the end (Append), alongside the one
// placed last (Join) or at a given time (Insert); intervals and callbacks take places too. The
// sequence's ease shapes its own time, so a sequence-wide ease bends every nested tween alike.
//
// A sequence can be built until its first frame; after that it is locked and additions are logged and
// ignored. A nested tween must not have started yet, and endless loops inside a sequence play once.
// Nested tweens read their start values when the sequence reaches them; the by-target operations of
// Tweens act on top-level tweens only, so a sequence's tweens follow their sequence, not their targets.
// Callbacks fire when the playhead passes them going forward (not on the return leg of a yoyo).

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : Tween(id) {}

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atSeconds, TweenCallback callback);

  // The fluent controls, keeping the sequence type.
  Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  Sequence& SetEase(CustomEase ease) { return Self(Tween::SetEase(std::move(ease))); }
  Sequence& SetLoops(int count) { return Self(Tween::SetLoops(count)); }
  Sequence& SetLoops(int count, LoopType type) { return Self(Tween::SetLoops(count, type)); }
  Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  Sequence& SetUpdate(bool ignoreTimeScale) { return Self(Tween::SetUpdate(ignoreTimeScale)); }
  Sequence& OnComplete(TweenCallback callback) { return Self(Tween::OnComplete(std::move(callback))); }
  Sequence& SetTarget(TweenTarget target) { return Self(Tween::SetTarget(std::move(target))); }

 private:
  Sequence& Self(Tween&) { return *this; }
};

}  // namespace engine
