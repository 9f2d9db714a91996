// The game's sounds, heard through the silent device's record while a level is played: a click on every
// stop, the glide after a hit, the buzz when the level fails and the arpeggio when it is completed; and
// the four tones themselves: short, soft at both ends, never past full scale.

#include "game/sound/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/levels/LevelsFixture.h"

namespace levels_test {
namespace {

using Sounds = std::vector<std::string>;

class GameSoundsTest : public LevelsFixture {
 protected:
  GameSoundsTest() { GameObject::Create("Sounds")->AddComponent<tapfit::GameSounds>(); }

  Sounds Heard() const {
    Sounds heard;
    for (const auto& played : engine::Audio::Instance().Recorder()->Record())
      heard.push_back(played.clip);
    return heard;
  }
};

TEST_F(GameSoundsTest, EachStopClicksAndTheLevelsOutcomeSounds) {
  Levels()->StartLevel(tapfit::LevelType::Level2);  // one block
  Step();
  TapOnTarget();
  Step();
  EXPECT_EQ(Heard(), (Sounds{"stop"}));
  ASSERT_TRUE(StepUntil([&] { return Current()->IsCompleted(); }));
  EXPECT_EQ(Heard(), (Sounds{"stop", "success", "win"}));

  Levels()->StartLevel(tapfit::LevelType::Level1);  // three blocks
  engine::Audio::Instance().Recorder()->ClearRecord();
  Step();
  Place();
  TapOffTarget();
  ASSERT_TRUE(StepUntil([&] { return Heard().size() == 3; }, 120));
  EXPECT_EQ(Heard(), (Sounds{"stop", "success", "stop"}));
  Step(70);  // the miss reports a second later
  EXPECT_EQ(Heard(), (Sounds{"stop", "success", "stop", "fail"}));
  const auto& record = engine::Audio::Instance().Recorder()->Record();
  EXPECT_FLOAT_EQ(record[3].volume, 0.5f);

  // A new attempt is played just as the first: its stops click again.
  Current()->Restart();
  Step();
  TapOnTarget();
  Step();
  EXPECT_EQ(Heard().back(), "stop");
  EXPECT_EQ(Heard().size(), 5u);
}

TEST(GameSoundClipsTest, AreShortSoftAtTheirEndsAndWithinFullScale) {
  const std::shared_ptr<const engine::AudioClip> clips[] = {
      tapfit::GameSounds::MakeStopClip(), tapfit::GameSounds::MakeSuccessClip(),
      tapfit::GameSounds::MakeFailClip(), tapfit::GameSounds::MakeWinClip()};
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip->name);
    EXPECT_GT(clip->Seconds(), 0.03f);
    EXPECT_LT(clip->Seconds(), 1.0f);
    EXPECT_LE(clip->Peak(), 1.0f);
    EXPECT_GT(clip->Peak(), 0.2f);
    EXPECT_LT(std::abs(clip->samples.front()), 0.02f);
    EXPECT_LT(std::abs(clip->samples.back()), 0.02f);
  }
}

}  // namespace
}  // namespace levels_test
