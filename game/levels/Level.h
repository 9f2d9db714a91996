#pragma once
// The root component of a level's template. It plays the level's movable objects one after another,
// points the camera at each, forwards the player's tap, counts attempts, reports level and match events
// to analytics, and after the last success plays the finish: the camera to the level's own anchor, then
// its finish animations, whose last clip event calls FinishAnimationCompleted. Completed and Failed tell
// the levels manager.
//
//   {"$type": "GameObject", "name": "Level1",
//    "components": [{"$type": "Level", "movableObjects": [{"$ref": "Block1"}, {"$ref": "Block2"}],
//                    "finishAnimations": [{"$ref": "Pig"}], "animationStartDelay": 0.2},
//                   {"$type": "CameraAnchor", "cameraPosition": [0, 4, -10]}],
//    "children": [...]}

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Coroutine.h"
#include "engine/reflect/Reflect.h"
#include "game/movable/MovableObject.h"
#include "game/path/CameraAnchor.h"

namespace tapfit {

class Level : public engine::Behaviour {
 public:
  // Seconds the finish waits for the camera before the animations start.
  static constexpr float kFinishCameraSeconds = 1.0f;

  // The level is done.
  engine::Event<> Completed;
  // A movable object failed; the level waits for Restart.
  engine::Event<> Failed;

  // Class-wide, with the level that raises them: its first frame (OnStartPlaying), every attempt once its
  // first object is in play (OnPlay), and completion right after Completed (OnFinish). Nothing in the
  // game listens yet; they are there for tools and effects that follow every level.
  static inline engine::Event<Level&> OnStartPlaying;
  static inline engine::Event<Level&> OnPlay;
  static inline engine::Event<Level&> OnFinish;

  // Editor data.
  std::vector<engine::Ref<MovableObject>> movableObjects;       // in order of play; at least one
  std::vector<engine::Ref<engine::Animator>> finishAnimations;  // may be empty
  float animationStartDelay = 0.0f;                             // seconds before each one starts

  // The player's tap, for the movable object in play.
  void TryToPutCurrentObject();
  // A new attempt from the first movable object: the others hidden, the camera at once on the first.
  void Restart();
  // Ends the level as completed; the finish animations call it from their last clip event. Only the
  // first call counts.
  void FinishAnimationCompleted();

  // Placed objects over all objects: 0 at the start of an attempt, 1 when all are placed.
  float Progress() const;
  int CurrentObjectIndex() const { return currentObjectIndex; }
  int AttemptCounter() const { return _attemptCounter; }
  MovableObject* CurrentObject() const { return _currentObject.Get(); }
  bool IsCompleted() const { return completed_; }

 protected:
  void Start() override;

 private:
  using Parameters = std::initializer_list<std::pair<std::string_view, std::string>>;

  // Which put a report is about: the attempt and the object in play when its handlers were made.
  struct Put {
    int attempt = 0;
    int objectIndex = 0;
  };

  // Before every attempt, so a Restart ahead of the first frame is safe too.
  void DropMissingMovableObjects();
  void ProcessCurrentObject();
  void MovableObject_OnFailEvent(Put put);
  void MovableObject_OnSuccessEvent(Put put);
  // Whether the report is about the object in play now; a report from an abandoned attempt is logged.
  bool IsInPlay(const Put& put, const char* report) const;
  engine::Coroutine FinishRoutine();

  void LogEvent(std::string_view eventName, Parameters parameters) const;
  std::string LevelNumber() const;
  std::string MatchNumber() const;
  std::string Attempt() const;
  std::string ElapsedTime() const;

  int currentObjectIndex = 0;
  engine::Ref<MovableObject> _currentObject;
  engine::Ref<CameraAnchor> _finalCameraPos;
  int _attemptCounter = 0;
  float _leveltStartTime = 0.0f;  // game time of the first frame; restarts keep it
  // The handlers on the object in play. A put tells the handlers of its moment, so a report can arrive
  // after a restart; each handler carries its put, and a report of an older one is dropped.
  engine::Event<>::Handler failHandler_;
  engine::Event<>::Handler successHandler_;
  bool completed_ = false;

  REFLECT_DERIVED(Level, engine::Behaviour, FIELD(movableObjects), FIELD(finishAnimations),
                  FIELD(animationStartDelay), METHOD(FinishAnimationCompleted))
};

}  // namespace tapfit
