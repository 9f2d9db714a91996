/*
 * Looks up the palette asset for the level's palette type at start and paints the main camera's
 * background with it.
 */
#include "game/palette/LevelPalette.h"

#include <string>

#include "core/content/ContentStorage.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/palette/Palette.h"

namespace tapfit {

void LevelPalette::Start() {
  const engine::Ref<engine::Object> asset = ContentStorage::Instance().OriginalObjectByType(paletteType);
  // The cast gives null for a missing asset and for one of another type, so one check covers both.
  const auto* palette = dynamic_cast<const Palette*>(asset.Get());
  if (!palette) {
    engine::Log::Warning("LevelPalette: no palette " + engine::EnumName(paletteType) +
                         "; the level keeps the colours it has");
    return;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  camera->SetBackgroundColor(palette->BackgroundColor());
}

}  // namespace tapfit
