#pragma once
// A project folder with the game's content as the levels need it: a content storage whose simple managers
// are the levels manager (authored sequence Level1, Level2, Level3 unless a test authors another) and the
// haptics manager, and whose levels storage maps Level1 to the "Tower" fixture (three blocks stacked) and
// Level2, Level3 and Level7 to "Single" (one block), Level8 to a template without a Level and Level9 to
// "Broken", which a test may write; its palettes storage holds one palette, Type_1. The
// level fixtures are the JSON templates beside this file.
//
// Every block's key object travels from x = -2 to x = 2 at y = 4 in a second, back and forth; its target
// ignores Y, so a stop with |x| < 0.5 is a hit. The glide takes 0.3 s and a miss reports after 1 s.
// Analytics reach the recording Java runtime; Analytics() reads them back as one line per event.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/LogEntry.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace levels_test {

class LevelsFixture : public testsupport::EngineTest {
 protected:
  LevelsFixture() {
    engine::Random::InitState(7);  // the thrown copy's spin
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
    folder.Write("assets/Resources/ContentStorage.asset", R"({"$type": "ContentStorage",
        "simpleManagersStorage": {"$asset": "Content/SimpleManagers"},
        "levelsStorage": {"$asset": "Content/Levels"}, "palettesStorage": {"$asset": "Content/Palettes"}})");
    folder.Write("assets/Resources/Content/SimpleManagers.asset",
                 R"({"$type": "SimpleManagersStorage", "prefabs": {)" +
                     Entry("LevelManager", "Managers/Levels") + ", " + Entry("Taptic", "Managers/Taptic") +
                     "}}");
    folder.Write("assets/Resources/Managers/Taptic.prefab",
                 R"({"$type": "GameObject", "name": "Taptic", "components": [{"$type": "TapticManager"}]})");
    folder.Write("assets/Resources/Content/Levels.asset",
                 R"({"$type": "LevelsStorage", "prefabs": {)" + Entry("Level1", "Levels/Tower") + ", " +
                     Entry("Level2", "Levels/Single") + ", " + Entry("Level3", "Levels/Single") + ", " +
                     Entry("Level7", "Levels/Single") + ", " + Entry("Level8", "Managers/Taptic") + ", " +
                     Entry("Level9", "Levels/Broken") + "}}");
    folder.Write(
        "assets/Resources/Content/Palettes.asset",
        R"({"$type": "PalettesStorage", "prefabs": {"Type_1": {"link": {"fullPath": "Assets/Resources/Palettes/Warm.asset"}, "shouldUsePool": false}}})");
    folder.Write("assets/Resources/Palettes/Warm.asset", R"({"$type": "Palette",
        "defaultPlatformColor": [0.9, 0.8, 0.7, 1], "resultPlatformColor": [0.2, 0.6, 0.3, 1],
        "backgroundColor": [1, 0.9, 0.8, 1], "obstaclesColor": [0.5, 0.1, 0.1, 1],
        "ballsColors": [[1, 0, 0, 1], [0, 0, 1, 0.5]]})");
    for (const char* name : {"Tower", "Single"})
      folder.Write(std::string("assets/Resources/Levels/") + name + ".prefab", Fixture(name));
    AuthorSequence({"Level1", "Level2", "Level3"});

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    camera = cameraObject->GetTransform();
    game = GameObject::Create("Game")->AddComponent<tapfit::GameManager>();
  }

  using GameObject = engine::GameObject;

  // The levels manager's authored sequence; takes effect only before the manager is first asked for.
  void AuthorSequence(const std::vector<std::string>& kinds) {
    std::string list;
    for (const std::string& kind : kinds)
      list += (list.empty() ? "\"" : ", \"") + kind + "\"";
    folder.Write(
        "assets/Resources/Managers/Levels.prefab",
        R"({"$type": "GameObject", "name": "Levels", "components": [{"$type": "LevelsManager", "levels": [)" +
            list + "]}]}");
  }

  tapfit::LevelsManager* Levels() { return game->Level(); }
  tapfit::Level* Current() { return Levels()->CurrentLevel(); }
  tapfit::MovableObject* Unit() { return Current()->CurrentObject(); }

  // Steps until `done`; false when it does not happen within `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames && !done(); ++i)
      Step();
    return done();
  }
  bool KeyOnTarget() {
    tapfit::MovableObject* unit = Unit();
    return unit && !unit->movingObject->IsBusy() &&
           unit->targetPoint->CheckHitOnSuccess(unit->movingObject->Position());
  }
  // The player's tap at the right moment, and one that comes at the wrong moment.
  void TapOnTarget() {
    ASSERT_TRUE(StepUntil([&] { return KeyOnTarget(); }));
    Current()->TryToPutCurrentObject();
  }
  void TapOffTarget() {
    ASSERT_TRUE(StepUntil([&] { return Unit() && !Unit()->movingObject->IsBusy() && !KeyOnTarget(); }));
    Current()->TryToPutCurrentObject();
  }
  // Taps on target and waits for the glide to end.
  void Place() {
    const int placed = Current()->CurrentObjectIndex();
    TapOnTarget();
    ASSERT_TRUE(StepUntil([&] { return Current()->CurrentObjectIndex() > placed; }, 60));
  }

  // "event key=value ...", one line per analytics event in the order sent; "time" values read "*" unless
  // asked for.
  std::vector<std::string> Analytics(bool withTime = false) const {
    std::vector<std::string> lines;
    for (const auto& call : java->Calls()) {
      if (call.method != "ZnAppsflyerLogRichEvent") continue;
      std::string line = call.args[0].AsString();
      const auto& keys = call.args[2].AsStringArray();
      const auto& values = call.args[3].AsStringArray();
      EXPECT_EQ(call.args[1].AsInt(), static_cast<int>(keys.size()));
      for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        line += " " + *keys[i] + "=" + (*keys[i] == "time" && !withTime ? "*" : *values[i]);
      lines.push_back(line);
    }
    return lines;
  }

  bool Logged(const std::string& part) {
    for (const engine::LogEntry& entry : LogSink().Entries()) {
      if (entry.message.find(part) != std::string::npos) return true;
    }
    return false;
  }

  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::TempFolder folder;
  engine::Transform* camera = nullptr;
  tapfit::GameManager* game = nullptr;

 private:
  static std::string Entry(const char* key, const char* resource) {
    return std::string("\"") + key + R"(": {"link": {"fullPath": "Assets/Resources/)" + resource +
           R"(.prefab"}, "shouldUsePool": false})";
  }
  static std::string Fixture(const char* name) {
    const std::filesystem::path root = std::filesystem::path(testsupport::ShippedAssetsPath()).parent_path();
    std::ifstream file(root / "tests/game/levels/fixtures" / (std::string(name) + ".prefab"));
    EXPECT_TRUE(file) << "fixture " << name;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

}  // namespace levels_test
