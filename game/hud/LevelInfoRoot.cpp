#include "game/hud/LevelInfoRoot.h"

namespace tapfit {

// The row of markers is not designed yet; until it is, every step leaves the HUD as authored.

void LevelInfoRoot::OnEnable() {}

void LevelInfoRoot::OnDisable() {}

void LevelInfoRoot::UpdateVisual(bool /*isImmediately*/, int /*currentHolderIndex*/) {}

void LevelInfoRoot::LevelSpawned() {}

void LevelInfoRoot::LevelFinished(bool /*isSuccess*/) {}

void LevelInfoRoot::ObstaclePassed() {}

}  // namespace tapfit
