/*
 * Turns level and key object news into sounds through a chain of subscriptions. A level that
 * starts playing is taken up by Listen, which follows its end events and hands its current object
 * to Watch, which follows that object's success. Stops have no event here, so LateUpdate finds
 * them by comparing the object's busy state with the last frame's. Listen and Watch each drop the
 * old source before taking a new one, and both accept null to let go.
 */
#include "game/sound/GameSounds.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/audio/Tone.h"
#include "engine/event/Delegate.h"

namespace tapfit {
namespace {

using engine::ToneSpec;
using engine::Waveform;

// Renders the tones into samples once; the clip is const and shared, so it can be played
// repeatedly without being made again.
std::shared_ptr<const engine::AudioClip> Make(std::string_view name, std::span<const ToneSpec> tones) {
  return std::make_shared<const engine::AudioClip>(engine::Synthesize(std::string(name), tones));
}

}  // namespace

// A short wooden tock: a high sine dropping fast, gone in sixty milliseconds.
std::shared_ptr<const engine::AudioClip> GameSounds::MakeStopClip() {
  const std::array<ToneSpec, 1> tones = {ToneSpec{.startHz = 1250,
                                                  .endHz = 700,
                                                  .seconds = 0.06f,
                                                  .attackSeconds = 0.002f,
                                                  .releaseSeconds = 0.05f,
                                                  .volume = 0.6f}};
  return Make(StopSound, tones);
}

// An octave rising in a quarter second, with a quiet fifth above it for sparkle.
std::shared_ptr<const engine::AudioClip> GameSounds::MakeSuccessClip() {
  // Both tones last equally long and keep the ratio 1.5 from start to end (780 to 520, 1560 to
  // 1040), so the interval stays a fifth throughout the glide.
  const std::array<ToneSpec, 2> tones = {ToneSpec{.startHz = 520,
                                                  .endHz = 1040,
                                                  .seconds = 0.28f,
                                                  .attackSeconds = 0.01f,
                                                  .releaseSeconds = 0.14f,
                                                  .volume = 0.5f},
                                         ToneSpec{.startHz = 780,
                                                  .endHz = 1560,
                                                  .seconds = 0.28f,
                                                  .attackSeconds = 0.02f,
                                                  .releaseSeconds = 0.16f,
                                                  .volume = 0.15f}};
  return Make(SuccessSound, tones);
}

// A reedy buzz falling more than an octave: clearly a miss, never harsh.
std::shared_ptr<const engine::AudioClip> GameSounds::MakeFailClip() {
  // 330 to 140 is a ratio of about 2.4, where an octave is 2.
  const std::array<ToneSpec, 1> tones = {ToneSpec{.startHz = 330,
                                                  .endHz = 140,
                                                  .seconds = 0.4f,
                                                  .attackSeconds = 0.01f,
                                                  .releaseSeconds = 0.22f,
                                                  .volume = 0.45f,
                                                  .waveform = Waveform::SoftSquare}};
  return Make(FailSound, tones);
}

// C major climbing to the octave, each note ringing into the next, the last one held.
std::shared_ptr<const engine::AudioClip> GameSounds::MakeWinClip() {
  constexpr std::array<float, 4> kNotes = {523.25f, 659.25f, 783.99f, 1046.5f};
  std::array<ToneSpec, kNotes.size()> tones{};
  for (std::size_t i = 0; i < kNotes.size(); ++i) {
    // Notes start 0.11 s apart and the first three last 0.24 s, so each overlaps the next by 0.13
    // s. The last starts at 0.33 s and lasts 0.5 s, which makes the whole clip about 0.83 s long.
    const bool last = i + 1 == kNotes.size();
    tones[i] = ToneSpec{.startHz = kNotes[i],
                        .endHz = kNotes[i],
                        .seconds = last ? 0.5f : 0.24f,
                        .attackSeconds = 0.008f,
                        .releaseSeconds = last ? 0.35f : 0.16f,
                        .volume = 0.4f,
                        .waveform = Waveform::Triangle,
                        .startAt = 0.11f * static_cast<float>(i)};
  }
  return Make(WinSound, tones);
}

// All four clips are made up front, so no synthesis is needed in the middle of play.
void GameSounds::Awake() {
  stopClip_ = MakeStopClip();
  successClip_ = MakeSuccessClip();
  failClip_ = MakeFailClip();
  winClip_ = MakeWinClip();
}

void GameSounds::OnEnable() {
  // OnStartPlaying is shared by all levels and passes the one that started, so no level has to be
  // known beforehand.
  Level::OnStartPlaying.Add(engine::Delegate<void(Level&)>(this, &GameSounds::Level_OnStartPlaying));
}

void GameSounds::OnDisable() {
  Level::OnStartPlaying.Remove(engine::Delegate<void(Level&)>(this, &GameSounds::Level_OnStartPlaying));
  // Also drops the handlers on the level and the watched object, which would otherwise keep
  // calling a disabled component.
  Listen(nullptr);
}

void GameSounds::Level_OnStartPlaying(Level& level) {
  Listen(&level);
}

void GameSounds::Listen(Level* level) {
  // The reference reads empty once the level is gone, and then there is nothing to unsubscribe
  // from. When the same level starts again, removing first keeps its sounds from being doubled.
  if (Level* old = level_.Get()) {
    old->Completed.Remove(engine::Delegate<void()>(this, &GameSounds::Level_OnCompleted));
    old->Failed.Remove(engine::Delegate<void()>(this, &GameSounds::Level_OnFailed));
  }
  // Released before the null check below, so Listen(nullptr) lets go of the object as well as the
  // level.
  Watch(nullptr);
  level_ = level;
  if (!level) return;
  level->Completed.Add(engine::Delegate<void()>(this, &GameSounds::Level_OnCompleted));
  level->Failed.Add(engine::Delegate<void()>(this, &GameSounds::Level_OnFailed));
  Watch(level->CurrentObject());
}

void GameSounds::Watch(MovableObject* object) {
  if (MovableObject* old = watched_.Get()) {
    old->OnSuccessEvent.Remove(engine::Delegate<void()>(this, &GameSounds::MovableObject_OnSuccessEvent));
  }
  watched_ = object;
  // Takes over the object's present state, so one that is already busy when it is picked up does
  // not sound like a fresh stop.
  watchedBusy_ = object && object->movingObject && object->movingObject->IsBusy();
  if (object)
    object->OnSuccessEvent.Add(engine::Delegate<void()>(this, &GameSounds::MovableObject_OnSuccessEvent));
}

void GameSounds::LateUpdate() {
  Level* level = level_.Get();
  if (!level) return;
  // The level's current object can change during play, so it is compared each frame. Success
  // sounds come only from the object being watched.
  if (level->CurrentObject() != watched_.Get()) Watch(level->CurrentObject());
  MovableObject* object = watched_.Get();
  const bool busy = object && object->movingObject && object->movingObject->IsBusy();
  // Sounds only on the change from idle to busy: over four frames of idle, busy, busy, idle it
  // plays once, in the second.
  if (busy && !watchedBusy_) Play(stopClip_, stopVolume);
  // Updated every frame, also when idle, so that the object's next stop is heard again.
  watchedBusy_ = busy;
}

void GameSounds::Level_OnCompleted() {
  Play(winClip_, winVolume);
}

void GameSounds::Level_OnFailed() {
  Play(failClip_, failVolume);
}

void GameSounds::MovableObject_OnSuccessEvent() {
  Play(successClip_, successVolume);
}

// The volume is passed at each play, so a changed volume field takes effect from the next sound
// without remaking the clip.
void GameSounds::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) const {
  engine::Audio::Instance().Play(clip, volume);
}

}  // namespace tapfit
