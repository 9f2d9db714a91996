#include "game/levels/FinishAnimationReceiver.h"

#include "engine/object/GameObject.h"
#include "foundation/debug/CustomDebug.h"
#include "game/levels/Level.h"

namespace tapfit {

void FinishAnimationReceiver::FinishAnimationCompleted() {
  Level* level = GetComponentInParent<Level>(true);
  if (!level) {
    CustomDebug::LogError("FinishAnimationReceiver '" + Name() + "': no Level above it to complete.", this);
    return;
  }
  // On the level's own object the event has reached the Level already.
  if (level->GetGameObject() == GetGameObject()) return;
  level->FinishAnimationCompleted();
}

}  // namespace tapfit
