// The nine shipped levels as a player meets them: small scenes of their kind that the camera frames and
// that get harder level by level, each played to its end with well-timed taps, a miss on its last object
// thrown onto the scene and a restart. Also the other shipped content the levels stand on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/content/ContentStorage.h"
#include "core/content/LevelType.h"
#include "core/content/PaletteType.h"
#include "core/content/SimpleManagerType.h"
#include "core/managers/GameManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/LogEntry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/content/ContentCheck.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "game/palette/Palette.h"
#include "game/path/CameraAnchor.h"
#include "game/path/MovingPath.h"
#include "game/path/TargetPoint.h"
#include "game/taptic/TapticManager.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedAssets.h"

namespace shipped_levels_test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using tapfit::LevelType;

// Checks the shipped level prefabs at rest and then in play. ShippedLevelsTest points the engine
// at the shipped assets and inspects prefabs straight from the content storage, with OnScreen and
// Seen working out what a camera anchor would show. PlayedLevelsTest adds a main camera and a game
// manager and runs each level through the levels manager, where Place waits for a good moment,
// taps, and waits for the level to move on. The order of this list matters: it is compared with
// the manager's sequence, and the difficulty test pairs it by index with the content report.
constexpr LevelType kLevels[] = {LevelType::Level1, LevelType::Level2, LevelType::Level3,
                                 LevelType::Level4, LevelType::Level5, LevelType::Level6,
                                 LevelType::Level7, LevelType::Level8, LevelType::Level9};

// Where `point` lands on a portrait phone screen (9:16, 60 degrees high) seen from `anchor`: -1..1 across
// and up the screen, or none when it is behind the camera.
std::optional<engine::Vector2> OnScreen(const tapfit::CameraAnchor& anchor, Vector3 point) {
  // The inverse takes world points into the anchor's space, where forward is +Z. The projection
  // looks along -Z, hence the flip: a point 5 units ahead has z = 5, then -5, and ends with w = 5.
  const engine::Matrix4x4 view =
      engine::Matrix4x4::Scale(Vector3(1, 1, -1)) *
      engine::Matrix4x4::TRS(anchor.CameraPosition(), anchor.CameraRotation(), Vector3::One()).Inverse();
  const engine::Matrix4x4 projection = engine::Matrix4x4::Perspective(60, 9.0f / 16.0f, 0.3f, 1000);
  const engine::Vector4 clip = projection * (view * engine::Vector4(point.x, point.y, point.z, 1));
  // Dividing by a negative w would mirror a point from behind the camera into the picture, and
  // zero cannot be divided by.
  if (clip.w <= 0) return std::nullopt;
  return engine::Vector2(clip.x / clip.w, clip.y / clip.w);
}

bool Seen(const tapfit::CameraAnchor& anchor, Vector3 point) {
  const std::optional<engine::Vector2> at = OnScreen(anchor, point);
  // The edge of the screen counts as seen. Depth is not tested, so the near and far distances play
  // no part.
  return at && std::abs(at->x) <= 1 && std::abs(at->y) <= 1;
}

class ShippedLevelsTest : public testsupport::EngineTest {
 protected:
  ShippedLevelsTest() {
    engine::Random::InitState(11);  // the thrown copies' spin
    // Both paths have to be set before a test asks the storage for its first prefab.
    Engine().GetApplication().SetDataPath(testsupport::ShippedAssetsPath());
    Engine().GetApplication().SetStreamingAssetsPath(testsupport::ShippedAssetsPath() + "/StreamingAssets");
  }

  static tapfit::ContentStorage& Content() { return tapfit::ContentStorage::Instance(); }
  // The object must carry a Level, because the result is dereferenced unchecked; tests that may
  // lack the prefab assert on it first.
  static tapfit::Level& LevelOf(const engine::Ref<GameObject>& level) {
    return *level->GetComponent<tapfit::Level>();
  }

  testsupport::RecordingJavaRuntime::Scope java;
};

TEST_F(ShippedLevelsTest, EveryLevelIsASmallSceneWithAFloorMovableObjectsAndCameraAnchors) {
  int withFinish = 0;
  for (LevelType type : kLevels) {
    SCOPED_TRACE(engine::EnumName(type));
    const engine::Ref<GameObject> level = Content().PrefabByType(type);
    // A failed ASSERT leaves the whole test, not just this round of the loop, so the levels after
    // it go unchecked. It is used where the following lines would dereference null.
    ASSERT_TRUE(level);
    const Transform* root = level->GetTransform();
    const tapfit::Level& play = LevelOf(level);
    const auto* finalAnchor = level->GetComponent<tapfit::CameraAnchor>();
    ASSERT_NE(finalAnchor, nullptr);
    EXPECT_GE(play.movableObjects.size(), 3u);
    EXPECT_LE(play.movableObjects.size(), 6u);
    withFinish += play.finishAnimations.empty() ? 0 : 1;

    const Transform* floor = nullptr;
    for (int i = 0; i < root->ChildCount(); ++i) {
      // Only direct children of the level are looked at, and with several tagged ones the last is
      // taken.
      if (root->GetChild(i)->GetGameObject()->CompareTag("LevelFloor")) floor = root->GetChild(i);
    }
    ASSERT_NE(floor, nullptr) << "a floor tagged LevelFloor";
    EXPECT_NE(floor->GetGameObject()->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(floor->GetGameObject()->GetComponent<engine::Collider>(), nullptr)
        << "thrown copies land on it";

    for (const engine::Ref<tapfit::MovableObject>& movable : play.movableObjects) {
      SCOPED_TRACE(movable->Name());
      const tapfit::TargetPoint& target = *movable->targetPoint;
      const tapfit::KeyObject& key = *movable->movingObject;
      const std::vector<engine::Ref<tapfit::PathPoint>>& path = movable->path->path;
      EXPECT_GE(path.size(), 2u);
      EXPECT_LE(path.size(), 5u);
      // A hit needs a distance below the radius, so a start exactly on the radius is still a miss.
      EXPECT_GE(target.HitDistance(path[0]->Position()), target.errorRadius)
          << "a tap before the key object has moved misses";
      EXPECT_TRUE(key.rigidBody && key.projection && key.fx);
      EXPECT_FALSE(key.fx->ActiveSelf()) << "the success effect waits for the glide";
      const auto* anchor = movable->GetComponent<tapfit::CameraAnchor>();
      ASSERT_NE(anchor, nullptr);
      EXPECT_TRUE(Seen(*anchor, target.Position())) << "the anchor shows where the object goes";
      for (const engine::Ref<tapfit::PathPoint>& point : path)
        EXPECT_TRUE(Seen(*anchor, point->Position())) << "and the whole route to it";
      EXPECT_TRUE(Seen(*finalAnchor, target.Position())) << "the final view shows the finished scene";
    }

    // Every shape is drawn with a material.
    std::vector<engine::MeshFilter*> shapes;
    // The flag includes inactive objects, since parts such as the success effects are hidden in
    // the prefab.
    level->GetComponentsInChildren(shapes, true);
    EXPECT_GT(shapes.size(), 10u);
    for (const engine::MeshFilter* shape : shapes) {
      const auto* renderer = shape->GetGameObject()->GetComponent<engine::MeshRenderer>();
      EXPECT_TRUE(renderer && renderer->GetMaterial()) << shape->Name();
    }
  }
  EXPECT_GT(withFinish, 0);
  EXPECT_LT(withFinish, 9) << "some levels end without finish animations";
}

TEST_F(ShippedLevelsTest, TheFarmHasPigFiguresMadeOfSeveralShapes) {
  const engine::Ref<GameObject> farm = Content().PrefabByType(LevelType::Level4);
  ASSERT_TRUE(farm);
  std::set<const tapfit::MovableObject*> pigs;
  std::vector<engine::MeshRenderer*> renderers;
  farm->GetComponentsInChildren(renderers, true);
  int pigParts = 0;
  for (const engine::MeshRenderer* renderer : renderers) {
    if (!renderer->CompareTag("Pig")) continue;
    ++pigParts;
    // Each part leads up to the movable object it belongs to, and the set keeps each owner once,
    // so the many shapes of one pig count as one figure.
    if (auto* owner = renderer->GetComponentInParent<tapfit::MovableObject>(true)) pigs.insert(owner);
  }
  EXPECT_EQ(pigs.size(), 2u);
  // The minimum applies to both figures together: ten parts in all.
  EXPECT_GE(pigParts, 2 * 5);
}

// Harder level by level: passes no slower, and the tightest moment to tap no longer.
TEST_F(ShippedLevelsTest, DifficultyRisesWithTheLevelNumber) {
  const tapfit::ContentCheckReport report = tapfit::ContentCheck::Run(testsupport::ShippedAssetsPath());
  ASSERT_EQ(report.levels.size(), 9u);
  // Larger than any real pass, so the first level always meets the comparison.
  float previousPass = 1e9f;
  for (std::size_t i = 0; i < report.levels.size(); ++i) {
    SCOPED_TRACE(report.levels[i].name);
    if (i > 0) {
      EXPECT_LE(report.levels[i].tightestWindow, report.levels[i - 1].tightestWindow);
    }
    const tapfit::Level& level = LevelOf(Content().PrefabByType(kLevels[i]));
    float pass = 0;
    for (const auto& movable : level.movableObjects)
      pass += movable->timePathMoving;
    // The mean over the level's objects is compared, so a single object may be slower than those
    // of the level before: passes of 2, 3 and 4 seconds count as 3.
    pass /= static_cast<float>(level.movableObjects.size());
    EXPECT_LE(pass, previousPass);
    previousPass = pass;
  }
  // Equal neighbours are allowed above, so this demands a real rise overall: if the first level's
  // tightest window were 0.6 s, the last could have at most 0.2 s.
  EXPECT_LE(3 * report.levels.back().tightestWindow, report.levels.front().tightestWindow);
}

TEST_F(ShippedLevelsTest, TheManagersSequenceAndPalettesAreThere) {
  const engine::Ref<GameObject> levels = Content().PrefabByType(tapfit::SimpleManagerType::LevelManager);
  ASSERT_TRUE(levels);
  const auto* manager = levels->GetComponent<tapfit::LevelsManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->levels, std::vector<LevelType>(std::begin(kLevels), std::end(kLevels)));
  const engine::Ref<GameObject> taptic = Content().PrefabByType(tapfit::SimpleManagerType::Taptic);
  ASSERT_TRUE(taptic);
  EXPECT_NE(taptic->GetComponent<tapfit::TapticManager>(), nullptr);
  // The palette types are walked as numbers from 0 to Type_4, so the bound has to move when a type
  // is added after it.
  for (int i = 0; i <= static_cast<int>(tapfit::PaletteType::Type_4); ++i) {
    const auto palette =
        Content().OriginalObjectByType(static_cast<tapfit::PaletteType>(i)).As<tapfit::Palette>();
    ASSERT_TRUE(palette) << i;
    EXPECT_FALSE(palette->BallsColors().empty());
  }
}

// Played through the levels manager, as the game does.
class PlayedLevelsTest : public ShippedLevelsTest {
 protected:
  PlayedLevelsTest() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    game = GameObject::Create("Game")->AddComponent<tapfit::GameManager>();
    // The handlers are members with initialisers, so they are already set when the constructor's
    // body runs.
    Levels()->LevelCompleted.Add(onCompleted);
    Levels()->LevelFailed.Add(onFailed);
  }

  // Despite its name, Level() gives the levels manager; the level in play comes from Current.
  tapfit::LevelsManager* Levels() { return game->Level(); }
  tapfit::Level* Current() { return Levels()->CurrentLevel(); }
  // Looked up anew on each call, because the current object changes with every placement and the
  // level with every start.
  tapfit::MovableObject* Unit() { return Current()->CurrentObject(); }

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 900) {
    for (int i = 0; i < maxFrames && !done(); ++i)
      Step();
    return done();
  }
  // Ask this before OnTarget, which uses Unit without a null check; the conditions below rely on
  // && stopping early.
  bool Ready() { return Unit() && !Unit()->movingObject->IsBusy(); }
  bool OnTarget() { return Unit()->targetPoint->CheckHitOnSuccess(Unit()->movingObject->Position()); }

  // A tap at the right moment, then the glide.
  void Place() {
    // The index before the tap is the yardstick: a successful glide moves the level on to a higher
    // one, also after the last object.
    const int placing = Current()->CurrentObjectIndex();
    // A failed ASSERT here returns from Place only, and the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return Ready() && OnTarget(); })) << Unit()->Name();
    // No frame may pass between the check and the tap, or the object would have moved on from the
    // spot that was tested.
    Current()->TryToPutCurrentObject();
    ASSERT_TRUE(StepUntil([&] { return Current()->CurrentObjectIndex() > placing; }, 120)) << Unit()->Name();
  }

  tapfit::GameManager* game = nullptr;
  int completed = 0;
  int failed = 0;
  engine::Event<>::Handler onCompleted = [this] { ++completed; };
  engine::Event<>::Handler onFailed = [this] { ++failed; };
};

TEST_F(PlayedLevelsTest, EveryLevelPlaysToItsEndAndAMissThrowsTheObjectOntoTheScene) {
  for (LevelType type : kLevels) {
    SCOPED_TRACE(engine::EnumName(type));
    // The handlers count over the whole test, so each level starts again from zero.
    completed = failed = 0;
    Levels()->StartLevel(type);
    Step();
    const int count = static_cast<int>(Current()->movableObjects.size());
    // Stops one short: with four objects, three are placed and the fourth is left for the miss.
    for (int i = 0; i + 1 < count; ++i)
      Place();

    // A miss on the last object: its copy falls onto the scene, and the level fails a second later.
    ASSERT_TRUE(StepUntil([&] { return Ready() && !OnTarget(); }));
    // Taken before the tap, while the unit is still the one about to be thrown.
    tapfit::KeyObject* thrown = Unit()->movingObject->KeyObjectClone();
    Current()->TryToPutCurrentObject();
    ASSERT_TRUE(StepUntil([&] { return failed == 1; }, 120));
    EXPECT_GT(thrown->Position().y, 0.0f) << "it rests on the scene, not below the floor";
    EXPECT_LT(std::abs(thrown->Position().x), 7.0f);
    EXPECT_LT(std::abs(thrown->Position().z), 7.0f);

    // Starts again from the first object, which is why all of them are placed below and the
    // attempt counter ends at 2.
    Current()->Restart();
    Step();
    for (int i = 0; i < count; ++i)
      Place();
    // The finish: the camera's second, then the animations until their last event (every shipped clip
    // lasts more than a second).
    const float placedAt = engine::Time::GameTime();
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 600));
    const float finish = engine::Time::GameTime() - placedAt;
    if (Current()->finishAnimations.empty()) {
      // The event can only be seen at whole frames, hence a tolerance of two of them.
      EXPECT_NEAR(finish, tapfit::Level::kFinishCameraSeconds, 2 * kFrame);
    } else {
      EXPECT_GT(finish, tapfit::Level::kFinishCameraSeconds + 1.0f);
    }
    EXPECT_EQ(Current()->AttemptCounter(), 2);
    EXPECT_EQ(failed, 1);
  }
  // Checked once after all the levels, so an error logged during any of them fails the test.
  for (const engine::LogEntry& entry : LogSink().Entries())
    EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

}  // namespace
}  // namespace shipped_levels_test
