#pragma once
// Owns every tween of one engine and advances them once a frame, in the engine's tween phase.
//
// The manager makes itself on first use (Instance) and hooks the tween phase of the running engine;
// it goes away when that engine shuts down, so each engine starts with none. Tweens live in pooled
// slots addressed by generation-checked handles. A frame walks a dense list of top-level tweens in the
// order they were made, calling each kind's apply function through a pointer and each ease through the
// ease table: nothing is allocated in a steady frame.
//
// Timing rules:
// - A tween counts the frame's scaled delta, or the unscaled one when set to ignore the time scale;
//   a paused tween counts nothing.
// - A tween made before the tween phase of a frame (in a frame call, say) gets that frame's delta; one
//   made during the phase (by a callback) first advances in the next frame.
// - The start delay runs before the first loop only. Start values are read when the delay is over.
// - Yoyo loops: odd loops play the forward run backwards in time, so the eased curve is mirrored (an
//   OutQuad run out is an InQuad-looking run back) and the two legs retrace the same positions.
// - A tween whose target object has been destroyed dies quietly at its next frame: no further writes
//   and no callbacks.
//
// Game code uses Tween handles, Tweens and the DO* shortcuts; this class is their back end.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/EngineModule.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/detail/TweenSlot.h"

namespace engine {

class TweenManager : public EngineModule {
 public:
  // The manager of the running engine, made on first use; throws InvalidOperationError without one.
  static TweenManager& Instance();
  // The manager if one exists; handles use this, so a stale handle never makes one.
  static TweenManager* Existing();

  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  TweenSettings& Settings() { return settings_; }

  // A new top-level tween, playing, with the default ease; a bad duration is logged and read as 0.
  TweenId Add(const TweenKind& kind, TweenPayload payload, float duration, TweenTarget target);
  TweenId AddSequence();

  // Handle operations; an id that no longer names a live tween does nothing.
  bool IsActive(const TweenId& id) const;
  bool IsPlaying(const TweenId& id) const;
  float Duration(const TweenId& id, bool includeLoops) const;
  void Pause(const TweenId& id);
  void Play(const TweenId& id);
  void Restart(const TweenId& id);
  void Kill(const TweenId& id, bool complete);
  void SetEase(const TweenId& id, Ease ease);
  void SetEase(const TweenId& id, CustomEase ease);
  void SetLoops(const TweenId& id, int count, LoopType type);
  void SetDelay(const TweenId& id, float seconds);
  void SetUpdate(const TweenId& id, bool ignoreTimeScale);
  void SetOnComplete(const TweenId& id, TweenCallback callback);
  void SetTarget(const TweenId& id, TweenTarget target);

  // Sequence building.
  enum class Placement { Append, Join, Insert };
  void SequenceAdd(const TweenId& sequence, const TweenId& tween, Placement placement, float atSeconds);
  void SequenceInterval(const TweenId& sequence, float seconds);
  void SequenceCallback(const TweenId& sequence, float atSeconds, TweenCallback callback, bool append);

  // By target, over top-level tweens; each returns how many tweens it reached.
  int PauseByTarget(const TweenTarget& target);
  int PlayByTarget(const TweenTarget& target);
  int RestartByTarget(const TweenTarget& target);
  int KillByTarget(const TweenTarget& target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const TweenTarget& target, bool alsoPlaying) const;
  int ActiveCount() const;
  int PlayingCount() const;

 private:
  static const TweenKind SequenceKind;
  static constexpr std::uint32_t kChunkShift = 8;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;

  TweenSlot& SlotAt(std::uint32_t index) const {
    return chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
  }
  TweenSlot* Live(const TweenId& id) const;
  TweenSlot* Controllable(const TweenId& id, const char* what);
  const TweenSlot& Root(const TweenSlot& slot) const;
  std::uint32_t AllocateSlot();
  void Release(std::uint32_t index);
  void Compact();

  void OnTweensPhase();
  void Update(float scaledDelta, float unscaledDelta);
  void Advance(TweenSlot& slot, float delta);
  void Start(TweenSlot& slot);
  void ApplyLeg(TweenSlot& slot, std::int64_t leg, float position);
  void RestartSlot(TweenSlot& slot);
  void CompleteSlot(TweenSlot& slot);
  void Finish(TweenSlot& slot);
  void MarkDead(TweenSlot& slot);

  static void ApplySequence(TweenManager& manager, TweenSlot& sequence, float eased);
  void PlaceNested(TweenSlot& sequence, const SequenceItem& item, float time, bool forward);
  void GotoNested(TweenSlot& tween, float localTime);
  void WrapSequence(TweenSlot& sequence);
  void RewindSequence(TweenSlot& sequence);
  SequenceData* EditableSequence(const TweenId& id);

  template <class Op>
  int ForEachByTarget(const TweenTarget& target, Op op);

  Engine* engine_;
  std::uint32_t serial_;  // tells this manager's handles from those of an earlier engine's
  TweenSettings settings_;
  std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;  // top-level tweens in creation order; dead ones until Compact
  bool dirty_ = false;                 // active_ holds entries that Compact drops
};

}  // namespace engine
