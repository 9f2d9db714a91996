/*
 * Forwards the vertical sync count to and from the running engine's application state, keeping no
 * copy here.
 */
#include "engine/app/QualitySettings.h"

#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"

namespace engine {

int QualitySettings::VSyncCount() {
  return Engine::Current().GetApplication().VSyncCount();
}
void QualitySettings::SetVSyncCount(int count) {
  Engine::Current().GetApplication().SetVSyncCount(count);
}

}  // namespace engine
