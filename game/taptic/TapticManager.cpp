#include "game/taptic/TapticManager.h"

namespace tapfit {

void TapticManager::Play(TapticType /*type*/) {
  // Which pattern each kind plays is not decided; until it is, a request changes nothing.
}

}  // namespace tapfit
