// The game's other content from the content storage: the haptics manager and the palettes.

#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "core/content/ContentStorage.h"
#include "core/content/PaletteType.h"
#include "core/content/SimpleManagerType.h"
#include "engine/math/Color.h"
#include "game/palette/Palette.h"
#include "game/taptic/TapticManager.h"

namespace levels_test {
namespace {

using engine::Color;
using GameContentTest = LevelsFixture;

// Asking the game manager for the kind is what creates the haptics manager, from the template the
// fixture wrote, as a child of the game object.
TEST_F(GameContentTest, HapticsManagerIsMadeByTheGameManagerAndNeverReachesThePlatform) {
  auto* taptic = game->GetSimpleManager<tapfit::TapticManager>(tapfit::SimpleManagerType::Taptic);
  ASSERT_NE(taptic, nullptr);
  EXPECT_EQ(taptic->GetTransform()->Parent(), game->GetTransform());
  for (auto type : {tapfit::TapticType::None, tapfit::TapticType::Jump, tapfit::TapticType::LevelComplete})
    taptic->Play(type);
  // The recording runtime keeps each call made to Java, so an empty list covers all three types
  // played above.
  EXPECT_TRUE(java->Calls().empty());
}

// The expected colours are the ones the fixture writes to Warm.asset under Type_1; change both
// together.
TEST_F(GameContentTest, PaletteReadsItsColoursByPaletteType) {
  tapfit::ContentStorage& content = tapfit::ContentStorage::Instance();
  const engine::Ref<tapfit::Palette> palette =
      content.OriginalObjectByType(tapfit::PaletteType::Type_1).As<tapfit::Palette>();
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->DefaultPlatformColor(), Color(0.9f, 0.8f, 0.7f, 1));
  EXPECT_EQ(palette->ResultPlatformColor(), Color(0.2f, 0.6f, 0.3f, 1));
  EXPECT_EQ(palette->BackgroundColor(), Color(1, 0.9f, 0.8f, 1));
  EXPECT_EQ(palette->ObstaclesColor(), Color(0.5f, 0.1f, 0.1f, 1));
  // The second colour's alpha of 0.5 shows that the fourth component is read from the asset and
  // not taken as 1.
  EXPECT_EQ(palette->BallsColors(), (std::vector<Color>{Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f)}));
  // Equal addresses mean the accessor hands out the stored list, so callers do not get a fresh
  // copy each time.
  EXPECT_EQ(&palette->BallsColors(), &palette->BallsColors()) << "the list itself";
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace levels_test
