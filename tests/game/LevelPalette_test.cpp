// Each shipped level takes its sky from its palette when it starts, and a level moved on to takes its own.

#include <gtest/gtest.h>

#include "core/content/ContentStorage.h"
#include "core/content/LevelType.h"
#include "engine/render/Camera.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/palette/LevelPalette.h"
#include "game/palette/Palette.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedGame.h"

namespace level_palette_test {
namespace {

// Starts the shipped game, lets two frames pass and compares the main camera's background with the
// colour of the palette asset that the current level names, then starts Level9 directly and
// compares again. SkyOf looks the expected colour up in the content storage rather than asking the
// camera.
class LevelPaletteTest : public testsupport::EngineTest {
 protected:
  engine::Color SkyOf(const tapfit::Level& level) {
    const auto* own = level.GetGameObject()->GetComponent<tapfit::LevelPalette>();
    if (!own) return engine::Color::Black();
    const auto* palette = dynamic_cast<const tapfit::Palette*>(
        tapfit::ContentStorage::Instance().OriginalObjectByType(own->Type()).Get());
    return palette ? palette->BackgroundColor() : engine::Color::Black();
  }

  // Declared before the game, so the recording Java runtime is in place when the game is built
  // and, destroyed in reverse order, outlasts it.
  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::ShippedGame game{Engine()};
};

TEST_F(LevelPaletteTest, TheSkyFollowsThePaletteOfTheLevelInPlay) {
  ASSERT_TRUE(game.Start());
  game.Step(2);
  ASSERT_NE(game.CurrentLevel(), nullptr);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), SkyOf(*game.CurrentLevel()));

  game.Levels()->StartLevel(tapfit::LevelType::Level9);
  game.Step(2);
  // Read after the start, when CurrentLevel already gives the new level.
  const engine::Color night = SkyOf(*game.CurrentLevel());
  EXPECT_LT(night.b, 0.6f) << "the rocket launches at dusk";
  EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), night);
}

}  // namespace
}  // namespace level_palette_test
