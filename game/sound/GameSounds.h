#pragma once
// The game's sound effects, played on news the game already gives: a click when the player's tap stops
// a key object, a rising glide when it has glided into its target, a falling buzz when the level failed,
// and an arpeggio when the level is completed. It only listens; nothing in the play changes for it.
// One sits in the main scene; the tones are made when it wakes.
//   {"name": "Sounds", "components": [{"$type": "tapfit::GameSounds", "winVolume": 0.7}]}

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "game/levels/Level.h"
#include "game/movable/MovableObject.h"

namespace tapfit {

class GameSounds : public engine::Behaviour {
 public:
  // The clips' names, as the null device records them.
  static constexpr std::string_view StopSound = "stop";
  static constexpr std::string_view SuccessSound = "success";
  static constexpr std::string_view FailSound = "fail";
  static constexpr std::string_view WinSound = "win";

  // Editor data: each effect's volume, 0 to 1.
  float stopVolume = 0.5f;
  float successVolume = 0.6f;
  float failVolume = 0.5f;
  float winVolume = 0.7f;

  // The four effects, as made at start-up.
  static std::shared_ptr<const engine::AudioClip> MakeStopClip();
  static std::shared_ptr<const engine::AudioClip> MakeSuccessClip();
  static std::shared_ptr<const engine::AudioClip> MakeFailClip();
  static std::shared_ptr<const engine::AudioClip> MakeWinClip();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // A stop is the key object in play turning busy: a put that took, whether it hits or misses.
  void LateUpdate() override;

 private:
  void Level_OnStartPlaying(Level& level);
  void Level_OnCompleted();
  void Level_OnFailed();
  void MovableObject_OnSuccessEvent();
  void Listen(Level* level);
  void Watch(MovableObject* object);
  void Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) const;

  std::shared_ptr<const engine::AudioClip> stopClip_;
  std::shared_ptr<const engine::AudioClip> successClip_;
  std::shared_ptr<const engine::AudioClip> failClip_;
  std::shared_ptr<const engine::AudioClip> winClip_;
  engine::Ref<Level> level_;
  engine::Ref<MovableObject> watched_;
  bool watchedBusy_ = false;

  REFLECT_DERIVED(GameSounds, engine::Behaviour, FIELD(stopVolume), FIELD(successVolume), FIELD(failVolume),
                  FIELD(winVolume))
};

}  // namespace tapfit
