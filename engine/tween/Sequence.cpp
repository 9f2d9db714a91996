/*
 * Builds a sequence by passing each placement, with the sequence's id, to the tween manager;
 * nothing is stored in the handle itself. Nested tweens go through one helper, while intervals and
 * callbacks call the manager directly. Without an existing manager a call changes nothing and
 * still returns the sequence, so chains keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/TweenManager.h"

namespace engine {
namespace {

using Placement = TweenManager::Placement;

// Append and Join pass 0 for `at`, since their place follows from what is already in the sequence;
// Insert passes a real time.
void Place(const TweenId& sequence, const Tween& tween, Placement placement, float at) {
  if (TweenManager* manager = TweenManager::Existing())
    manager->SequenceAdd(sequence, tween.Id(), placement, at);
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
  Place(id_, tween, Placement::Append, 0.0f);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  Place(id_, tween, Placement::Join, 0.0f);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  Place(id_, tween, Placement::Insert, atSeconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenManager* manager = TweenManager::Existing()) manager->SequenceInterval(id_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  // The closing flag picks the end of the sequence over the given time, so the 0 here is a filler;
  // InsertCallback passes false with its own time.
  if (TweenManager* manager = TweenManager::Existing())
    manager->SequenceCallback(id_, 0.0f, std::move(callback), true);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
  if (TweenManager* manager = TweenManager::Existing())
    manager->SequenceCallback(id_, atSeconds, std::move(callback), false);
  return *this;
}

}  // namespace engine
