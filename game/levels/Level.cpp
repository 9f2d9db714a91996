/*
 * Drives a level as a chain of events. Start prepares the finish animators and calls Restart,
 * which opens an attempt and hands the first object to ProcessCurrentObject. Each success report
 * moves currentObjectIndex on and brings in the next object, until the last one starts
 * FinishRoutine, which leads to FinishAnimationCompleted. A failure only raises Failed and leaves
 * the state alone until Restart is called. The attempt counter and the object index together
 * identify the throw in play, and reports that do not match both are ignored.
 */
#include "game/levels/Level.h"

#include <algorithm>
#include <string>

#include "bridge/appsflyer/ZnAppsflyerManager.h"
#include "core/managers/GameManager.h"
#include "core/statistics/AnalyticsEvents.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/debug/CustomDebug.h"
#include "game/levels/LevelsManager.h"
#include "util/text/FormatUtils.h"

namespace tapfit {

void Level::Start() {
  _leveltStartTime = engine::Time::GameTime();
  // Empty references must go first, because the loop below dereferences every entry unchecked.
  if (std::erase_if(finishAnimations, [](const auto& animator) { return !animator; }) > 0)
    CustomDebug::LogError(
        "Level '" + Name() + "': finishAnimations names animators that are missing; they are left out.",
        this);
  // The animators stay off until FinishRoutine enables them, so no finish clip runs, or fires its
  // event, during play.
  for (auto it = finishAnimations.rbegin(); it != finishAnimations.rend(); ++it)
    (*it)->SetEnabled(false);
  _finalCameraPos = GetComponent<CameraAnchor>();
  if (!_finalCameraPos)
    CustomDebug::LogError("Level '" + Name() + "': no CameraAnchor on its root; the finish keeps the camera.",
                          this);
  // Raised before Restart so that listeners hear of the level ahead of its first OnPlay.
  OnStartPlaying.Raise(*this);
  Restart();
}

void Level::DropMissingMovableObjects() {
  if (std::erase_if(movableObjects, [](const auto& movable) { return !movable; }) > 0)
    CustomDebug::LogError(
        "Level '" + Name() + "': movableObjects names objects that are missing; they are left out.", this);
}

void Level::TryToPutCurrentObject() {
  // Before the first attempt there is no current object, and the tap is simply dropped.
  if (_currentObject) _currentObject->PutIt();
}

void Level::Restart() {
  // Counted before logging, so the first attempt is reported as 1. The new number also makes every
  // Put of earlier attempts stale.
  _attemptCounter += 1;
  LogEvent(AnalyticsEvents::LEVEL_START,
           {{AnalyticsEvents::LEVEL_NUMBER, LevelNumber()}, {AnalyticsEvents::ATTEMPT, Attempt()}});
  currentObjectIndex = 0;
  // Has to precede the loop, which dereferences each entry. It also sets the size that Progress
  // divides by: three authored objects with one missing count as two.
  DropMissingMovableObjects();
  // Objects placed in an earlier attempt vanish.
  for (auto it = movableObjects.rbegin(); it != movableObjects.rend(); ++it)
    (*it)->GetGameObject()->SetActive(false);
  if (movableObjects.empty()) {
    // Nothing to place, so nothing to wait for: finishing keeps the game going.
    CustomDebug::LogError("Level '" + Name() + "' has no movable objects; it goes straight to its finish.",
                          this);
    // Returning from here skips ProcessCurrentObject, which would index an empty vector, and
    // OnPlay, since no object came into play.
    StartCoroutine(FinishRoutine());
    return;
  }
  ProcessCurrentObject();
  OnPlay.Raise(*this);
}

void Level::ProcessCurrentObject() {
  // The old handlers are removed before the two fields are overwritten, because those fields hold
  // what Remove needs. A restart of a one-object level takes the same object again, and its
  // handlers would otherwise pile up.
  if (_currentObject) {
    _currentObject->OnFailEvent.Remove(failHandler_);
    _currentObject->OnSuccessEvent.Remove(successHandler_);
  }
  LogEvent(AnalyticsEvents::MATCH_START,
           {{AnalyticsEvents::MATCH_NUMBER, MatchNumber()}, {AnalyticsEvents::LEVEL_NUMBER, LevelNumber()}});
  // The index must be valid here: Restart calls this only with a non-empty list, and the success
  // handler checks the size first.
  _currentObject = movableObjects[currentObjectIndex];
  _currentObject->GetGameObject()->SetActive(true);
  const Put put{_attemptCounter, currentObjectIndex};
  failHandler_ = [this, put] { MovableObject_OnFailEvent(put); };
  successHandler_ = [this, put] { MovableObject_OnSuccessEvent(put); };
  _currentObject->OnFailEvent.Add(failHandler_);
  _currentObject->OnSuccessEvent.Add(successHandler_);
  if (const auto* anchor = _currentObject->GetComponent<CameraAnchor>()) {
    if (currentObjectIndex == 0)
      anchor->ApplyInstant();
    else
      anchor->ApplySmooth();
  }
  // Comes last, when the object is active and its handlers are attached, so a report raised from
  // here on is heard.
  _currentObject->Restart();
}

bool Level::IsInPlay(const Put& put, const char* report) const {
  // Both parts are needed. A miss thrown in attempt 1 carries {1, 0} and fails on the attempt once
  // Restart has made it 2; a repeated success of object 0 fails on the index, which has moved to
  // 1.
  if (put.attempt == _attemptCounter && put.objectIndex == currentObjectIndex) return true;
  // A miss reports a second after its throw, and a glide may outlive a restart: either way the attempt
  // it belongs to was abandoned.
  CustomDebug::Log("Level '" + Name() + "': the " + report + " of object " +
                       std::to_string(put.objectIndex + 1) + " in abandoned attempt " +
                       std::to_string(put.attempt) + " is not reported.",
                   this);
  return false;
}

void Level::MovableObject_OnFailEvent(Put put) {
  if (!IsInPlay(put, "failure")) return;
  LogEvent(AnalyticsEvents::MATCH_FINISH,
           {{AnalyticsEvents::MATCH_NUMBER, MatchNumber()},
            {AnalyticsEvents::TIME, ElapsedTime()},
            {AnalyticsEvents::STATUS, std::string(AnalyticsEvents::STATUS_FAIL)},
            {AnalyticsEvents::LEVEL_NUMBER, LevelNumber()}});
  LogEvent(AnalyticsEvents::LEVEL_FINISH,
           {{AnalyticsEvents::LEVEL_NUMBER, LevelNumber()},
            {AnalyticsEvents::TIME, ElapsedTime()},
            {AnalyticsEvents::STATUS, std::string(AnalyticsEvents::STATUS_FAIL)},
            {AnalyticsEvents::ATTEMPT, Attempt()}});
  // Raised after both events are logged, since a listener may call Restart at once and change the
  // attempt and match numbers.
  Failed.Raise();
}

void Level::MovableObject_OnSuccessEvent(Put put) {
  if (!IsInPlay(put, "success")) return;
  // Logged before the index moves, so the match number still names the object just placed.
  LogEvent(AnalyticsEvents::MATCH_FINISH,
           {{AnalyticsEvents::MATCH_NUMBER, MatchNumber()},
            {AnalyticsEvents::TIME, ElapsedTime()},
            {AnalyticsEvents::STATUS, std::string(AnalyticsEvents::STATUS_COMPLETE)},
            {AnalyticsEvents::LEVEL_NUMBER, LevelNumber()}});
  // After the last success the index equals the size: with two objects it goes from 1 to 2, the
  // check below fails and the finish starts. Progress then returns 1.
  currentObjectIndex += 1;
  if (currentObjectIndex < static_cast<int>(movableObjects.size())) {
    ProcessCurrentObject();  // the placed objects stay
    return;
  }
  StartCoroutine(FinishRoutine());
}

engine::Coroutine Level::FinishRoutine() {
  if (_finalCameraPos) _finalCameraPos->ApplySmooth();
  co_await engine::WaitForSeconds(kFinishCameraSeconds);
  // Without animations no clip event will come, so the routine completes the level itself.
  if (finishAnimations.empty()) {
    FinishAnimationCompleted();
    co_return;
  }
  // The animations end the level themselves, through their last clip event.
  for (std::size_t i = finishAnimations.size(); i-- > 0;) {
    // The delay is awaited for each animator, from the last in the list to the first. Three
    // animators with 0.2 start about 0.2, 0.4 and 0.6 seconds after the camera wait.
    co_await engine::WaitForSeconds(animationStartDelay);
    engine::Animator* animator = finishAnimations[i].Get();
    if (!animator) continue;  // destroyed while the routine waited
    animator->SetEnabled(true);
    animator->Rebind();
  }
}

void Level::FinishAnimationCompleted() {
  if (completed_) {
    // Each further call would end the level again and skip the next one.
    CustomDebug::LogWarning(
        "Level '" + Name() + "': FinishAnimationCompleted again; the level is completed already.", this);
    return;
  }
  // Set before the events are raised, so a call made from inside a listener is turned away too.
  completed_ = true;
  // Logged ahead of Completed, because a listener that calls LevelsManager::FinishLevel advances
  // the saved index and disposes of this level.
  LogEvent(AnalyticsEvents::LEVEL_FINISH,
           {{AnalyticsEvents::LEVEL_NUMBER, LevelNumber()},
            {AnalyticsEvents::TIME, ElapsedTime()},
            {AnalyticsEvents::STATUS, std::string(AnalyticsEvents::STATUS_COMPLETE)},
            {AnalyticsEvents::ATTEMPT, Attempt()}});
  Completed.Raise();
  OnFinish.Raise(*this);
}

float Level::Progress() const {
  // Avoids a division by zero; a level with nothing to place counts as fully placed.
  if (movableObjects.empty()) return 1.0f;
  return static_cast<float>(currentObjectIndex) / static_cast<float>(movableObjects.size());
}

void Level::LogEvent(std::string_view eventName, Parameters parameters) const {
  ZnAppsflyerManager::Parameters sent;
  // The list and its key views last only for the call, so the keys are copied into owned strings.
  // With a duplicate key the later value wins.
  for (const auto& [key, value] : parameters)
    sent.insert_or_assign(std::string(key), value);
  ZnAppsflyerManager::LogRichEvent(std::string(eventName), &sent);
}

std::string Level::LevelNumber() const {
  // The kind of the level in play, not a count of levels played.
  GameManager* game = GameManager::Instance();
  const LevelsManager* levels = game ? game->Level() : nullptr;
  // Without a manager the index falls back to 0 and is reported as "1".
  return std::to_string((levels ? levels->CurrentLevelIndex() : 0) + 1);
}

std::string Level::MatchNumber() const {
  return std::to_string(currentObjectIndex + 1);
}

std::string Level::Attempt() const {
  return std::to_string(_attemptCounter);
}

std::string Level::ElapsedTime() const {
  // Measured from the level's first frame, not from the match or attempt, so the time reported for
  // a third object includes the first two and any failed attempts.
  return FormatUtils::FormatTime(engine::Time::GameTime() - _leveltStartTime);
}

}  // namespace tapfit
