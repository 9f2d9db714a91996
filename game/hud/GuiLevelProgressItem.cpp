/*
 * Switches a marker by walking the whole state map, so a state without an entry leaves all listed
 * objects inactive; entries without an object are skipped.
 */
#include "game/hud/GuiLevelProgressItem.h"

#include "engine/tween/Tweens.h"

namespace tapfit {

void GuiLevelProgressItem::Initialize() {
  KillTweens();
}

void GuiLevelProgressItem::Deinitialize() {
  KillTweens();
}

void GuiLevelProgressItem::KillTweens() {
  engine::Tweens::Kill(this, false);
}

void GuiLevelProgressItem::SetPassed(State newState, bool /*isImmediately*/) {
  for (const auto& [state, shown] : statesSettings) {
    if (engine::GameObject* object = shown.Get()) object->SetActive(state == newState);
  }
}

}  // namespace tapfit
