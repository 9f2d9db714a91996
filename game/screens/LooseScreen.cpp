/*
 * Restart does no more than start the animated hide.
 */
#include "game/screens/LooseScreen.h"

namespace tapfit {

void LooseScreen::Restart() {
  Hide(false);
}

}  // namespace tapfit
