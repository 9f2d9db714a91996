/*
 * Moves pooled tweens through time: a frame's delta is added to the playing top-level tweens, the
 * resulting position becomes a loop number and an eased progress, and the tween's kind applies
 * that progress. A sequence is itself such a tween; its apply function places nested tweens on a
 * timeline, so one clock drives the whole tree. Getters, setters and callbacks can call back in
 * and kill, restart or add tweens in the middle of a pass. That is why the code compares state,
 * generation or restart count after running them, and why dead slots are freed only once the pass
 * is over. A sequence has to be filled before it starts or is nested.
 */
#include "engine/tween/detail/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/Guarded.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

std::uint32_t NextSerial() {
  // Function-static, so the count outlives each manager; a counter kept in the manager would start
  // over with the next engine and old handles could match again.
  static std::uint32_t serial = 0;
  return ++serial;
}

// Rejects NaN, infinity and negatives, so durations, delays and timeline positions are finite from
// here on and the divisions and fmod in Advance can rely on it.
float CheckedSeconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Log::Warning(std::string("Tween: ") + what + " of " + std::to_string(seconds) +
               " seconds is not usable; using 0.");
  return 0.0f;
}

// The leg a finished tween rests on: the last loop, or the first for endless loops.
std::int64_t FinalLeg(const TweenSlot& slot) {
  return slot.loops > 0 ? slot.loops - 1 : 0;
}

// Length a tween takes up on a sequence's timeline: a 2 second tween with 3 loops fills 6 seconds.
// Endless loops count as one.
float NestedLength(const TweenSlot& slot) {
  return slot.duration * static_cast<float>(slot.loops > 0 ? slot.loops : 1);
}

}  // namespace

// There is no start function: a sequence has no start values of its own, and its nested tweens
// read theirs when the playhead reaches them.
const TweenKind TweenManager::SequenceKind{"sequence", nullptr, &TweenManager::ApplySequence, true};

// ---- lifetime ------------------------------------------------------------------------------------

TweenManager& TweenManager::Instance() {
  return Engine::Current().Module<TweenManager>();
}

TweenManager* TweenManager::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindModule<TweenManager>() : nullptr;
}

TweenManager::TweenManager(Engine& engine) : engine_(&engine), serial_(NextSerial()) {
  engine.GetFrameLoop().Phase(FramePhase::Tweens).Add(Delegate<void()>(this, &TweenManager::OnTweensPhase));
}

// Builds the same object and method pair as the constructor, so the subscription is taken out
// before the frame loop could call into a destroyed manager.
TweenManager::~TweenManager() {
  engine_->GetFrameLoop()
      .Phase(FramePhase::Tweens)
      .Remove(Delegate<void()>(this, &TweenManager::OnTweensPhase));
}

// ---- storage -------------------------------------------------------------------------------------

std::uint32_t TweenManager::AllocateSlot() {
  // Reuse comes before growth. Release has reset these slots to defaults apart from the
  // generation, which is why Add sets only the fields that differ.
  if (!free_.empty()) {
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  // True exactly when the existing chunks are full: with 256 slots per chunk, slot 256 gives 256
  // >> 8 = 1, which equals the chunk count, so a second chunk is made. Only the vector of pointers
  // may reallocate; slots stay where they are.
  if ((slotCount_ >> kChunkShift) == chunks_.size())
    chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
  return slotCount_++;
}

TweenId TweenManager::Add(const TweenKind& kind, TweenPayload payload, float duration, TweenTarget target) {
  const std::uint32_t index = AllocateSlot();
  TweenSlot& slot = SlotAt(index);
  slot.state = SlotState::Alive;
  slot.kind = &kind;
  slot.payload = std::move(payload);
  slot.duration = CheckedSeconds(duration, "a duration");
  slot.target = std::move(target);
  slot.curve = Easing::Function(kind.isSequence ? settings_.defaultSequenceEase : settings_.defaultEase);
  slot.loopType = settings_.defaultLoopType;
  active_.push_back(index);
  return {index, slot.generation, serial_};
}

TweenId TweenManager::AddSequence() {
  return Add(SequenceKind, SequenceData{}, 0.0f, {});
}

TweenSlot* TweenManager::Live(const TweenId& id) const {
  // The owner is checked first because index and generation mean something only within the manager
  // that issued them; the bound keeps SlotAt inside the allocated chunks.
  if (id.owner != serial_ || id.index >= slotCount_) return nullptr;
  TweenSlot& slot = SlotAt(id.index);
  return slot.generation == id.generation && slot.state == SlotState::Alive ? &slot : nullptr;
}

// For operations that would upset a sequence's timing if done to one of its tweens: they get null
// and a warning. Setters that leave timing alone, such as SetEase and SetOnComplete, use Live
// instead and do reach nested tweens.
TweenSlot* TweenManager::Controllable(const TweenId& id, const char* what) {
  TweenSlot* slot = Live(id);
  if (slot && slot->parent != kNoSlot) {
    Log::Warning(std::string("Tween: ") + what +
                 " ignored on a tween inside a sequence; the sequence drives it.");
    return nullptr;
  }
  return slot;
}

const TweenSlot& TweenManager::Root(const TweenSlot& slot) const {
  const TweenSlot* root = &slot;
  while (root->parent != kNoSlot)
    root = &SlotAt(root->parent);
  return *root;
}

// Ends a tween without freeing it. The payload stays in place, so a pass or callback still running
// from this slot keeps valid data; Compact frees it later. Nested tweens die with their sequence,
// and a second call does nothing.
void TweenManager::MarkDead(TweenSlot& slot) {
  if (slot.state != SlotState::Alive) return;
  slot.state = SlotState::Dead;
  ++slot.generation;
  dirty_ = true;
  if (auto* data = std::get_if<SequenceData>(&slot.payload)) {
    for (const SequenceItem& item : data->items) {
      if (item.slot != kNoSlot) MarkDead(SlotAt(item.slot));
    }
  }
}

void TweenManager::Release(std::uint32_t index) {
  TweenSlot& slot = SlotAt(index);
  if (slot.state == SlotState::Free) return;
  // Children go first, because resetting this slot below destroys the item list that names them.
  if (auto* data = std::get_if<SequenceData>(&slot.payload)) {
    for (const SequenceItem& item : data->items) {
      if (item.slot != kNoSlot) Release(item.slot);
    }
  }
  // A dead slot moved its generation on when it died; a live one (never expected here) does now.
  const std::uint32_t generation = slot.state == SlotState::Alive ? slot.generation + 1 : slot.generation;
  // The reset drops captured callbacks and shared payloads, but would also set the generation back
  // to 1 and let old handles match the next tween, so the generation is put back.
  slot = TweenSlot{};
  slot.generation = generation;
  free_.push_back(index);
}

// Dead tweens keep their slots until the end of a frame, so no slot is reused while a pass or a
// callback may still be looking at it.
void TweenManager::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  // Compacts in place, keeping creation order: survivors move down to the front and the tail is
  // cut off at the end.
  std::size_t kept = 0;
  for (const std::uint32_t index : active_) {
    TweenSlot& slot = SlotAt(index);
    if (slot.parent != kNoSlot) continue;  // nested: its sequence owns it
    if (slot.state == SlotState::Alive) {
      active_[kept++] = index;
    } else if (slot.state == SlotState::Dead) {
      // Also releases a sequence's nested tweens. If one of them still has an entry further along
      // the list, it is then Free with no parent, passes both branches and drops out without being
      // released twice.
      Release(index);
    }
  }
  active_.resize(kept);
}

// ---- the frame -----------------------------------------------------------------------------------

void TweenManager::OnTweensPhase() {
  const Clock& clock = engine_->GetClock();
  Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  // Tweens made by callbacks during the pass land beyond `count` and start next frame.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The list is indexed afresh each time because a callback that adds a tween can reallocate
    // active_; the slot reference itself stays good.
    TweenSlot& slot = SlotAt(active_[i]);
    if (slot.state != SlotState::Alive || slot.parent != kNoSlot) continue;
    if (!slot.target.Alive()) {
      MarkDead(slot);
      continue;
    }
    if (slot.playing) Advance(slot, slot.unscaled ? unscaledDelta : scaledDelta);
  }
  Compact();
}

void TweenManager::Advance(TweenSlot& slot, float delta) {
  if (slot.delayElapsed < slot.delay) {
    slot.delayElapsed += delta;
    if (slot.delayElapsed < slot.delay) return;
    // Time beyond the delay counts toward the first loop. With a delay of 0.5, 0.4 elapsed and a
    // delta of 0.25, elapsed becomes 0.65 and 0.15 is played this frame.
    delta = slot.delayElapsed - slot.delay;
    slot.delayElapsed = slot.delay;
  }
  // Taken before Start, since the getter it runs may restart this tween. A changed count means the
  // position was reset, and carrying on would add this frame's delta to the new run.
  const std::uint32_t restarts = slot.restarts;
  if (!slot.started) Start(slot);
  if (slot.state != SlotState::Alive || slot.restarts != restarts) return;

  slot.position += delta;
  // A tween of zero duration finishes on its first advance, even with endless loops, and so stays
  // clear of the division below.
  bool finished = !(slot.duration > 0.0f);
  if (!finished && slot.position >= slot.duration) {
    // One large delta can cross several loops. With duration 1, 3 loops, loop 0 and position 2.5,
    // two loops pass: 0 + 2 is below 3, so it goes on in loop 2 at 0.5. At position 3.2 three
    // loops pass and it finishes.
    const double passed = std::floor(static_cast<double>(slot.position) / slot.duration);
    if (slot.loops >= 0 && static_cast<double>(slot.loopIndex) + passed >= slot.loops) {
      finished = true;
    } else {
      slot.loopIndex += static_cast<std::int64_t>(passed);
      slot.position = std::fmod(slot.position, slot.duration);
      // Done before the new position is applied, so the callbacks left in the old loop run first
      // and the nested tweens are back at their start. A yoyo needs no rewind, as its next leg
      // starts where the last one ended.
      if (slot.kind->isSequence && slot.loopType == LoopType::Restart) WrapSequence(slot);
      if (slot.state != SlotState::Alive || slot.restarts != restarts) return;
    }
  }
  // Lands on the exact end instead of the overshoot. For a yoyo with 2 loops this is the end of
  // leg 1, which puts the value back at its start.
  if (finished) {
    slot.loopIndex = FinalLeg(slot);
    slot.position = slot.duration;
  }
  ApplyLeg(slot, slot.loopIndex, slot.position);
  // The apply above may have run user code; a tween it killed or restarted must not complete as
  // well.
  if (finished && slot.state == SlotState::Alive && slot.restarts == restarts) Finish(slot);
}

void TweenManager::Start(TweenSlot& slot) {
  slot.started = true;
  if (slot.kind->start) slot.kind->start(slot);
}

// Turns a loop number and a time into the eased progress that the kind applies. Odd yoyo legs
// mirror the progress before easing: a quarter into leg 1, raw is 0.25 and the curve is read at
// 0.75. Zero duration reads the curve at its end.
void TweenManager::ApplyLeg(TweenSlot& slot, std::int64_t leg, float position) {
  const float raw = slot.duration > 0.0f ? position / slot.duration : 1.0f;
  const bool backwards = slot.loopType == LoopType::Yoyo && (leg & 1) != 0;
  const float progress = backwards ? 1.0f - raw : raw;
  const float eased = slot.customEase ? slot.customEase(progress) : slot.curve(progress);
  slot.kind->apply(*this, slot, eased);
}

void TweenManager::Finish(TweenSlot& slot) {
  // Moved out and the slot marked dead before the call, so inside its own OnComplete the tween is
  // already inactive: its handle no longer matches, and a Restart or Kill through it does nothing.
  TweenCallback callback = std::move(slot.onComplete);
  const bool targetAlive = slot.target.Alive();
  MarkDead(slot);
  if (callback && targetAlive) Guarded(nullptr, "Tween OnComplete", callback);
}

// Puts a tween back to its beginning and lets its delay run again. It stays marked as started, so
// the start values read the first time are used again and not read anew.
void TweenManager::RestartSlot(TweenSlot& slot) {
  // Raised before anything else, so a pass or callback further up the call stack sees the change
  // and stops working on the old run.
  ++slot.restarts;
  if (slot.started) {
    if (slot.kind->isSequence) {
      RewindSequence(slot);
    } else {
      ApplyLeg(slot, 0, 0.0f);
    }
  }
  slot.delayElapsed = 0.0f;
  slot.position = 0.0f;
  slot.loopIndex = 0;
  slot.playing = true;
}

// Jumps to the final resting state and completes, also from within the delay, where start values
// must be read first. Endless tweens stop at the end of a first loop. A dead target means no write
// and no callback.
void TweenManager::CompleteSlot(TweenSlot& slot) {
  if (!slot.target.Alive()) {
    MarkDead(slot);
    return;
  }
  if (!slot.started) Start(slot);
  if (slot.state != SlotState::Alive) return;
  const std::uint32_t restarts = slot.restarts;
  slot.delayElapsed = slot.delay;
  slot.loopIndex = FinalLeg(slot);
  slot.position = slot.duration;
  ApplyLeg(slot, slot.loopIndex, slot.position);
  if (slot.state == SlotState::Alive && slot.restarts == restarts) Finish(slot);
}

// ---- sequences -----------------------------------------------------------------------------------

void TweenManager::ApplySequence(TweenManager& manager, TweenSlot& sequence, float eased) {
  auto& data = std::get<SequenceData>(sequence.payload);
  // Eases may overshoot 0 to 1, but the timeline has nothing outside its ends, so the playhead is
  // held within them.
  const float time = Mathf::Clamp01(eased) * sequence.duration;
  const float previous = data.lastTime;
  const bool forward = time >= previous;
  // Stored before the items run: a restart from a callback sets lastTime to -1, and writing it
  // afterwards would undo that.
  data.lastTime = time;
  const std::uint32_t generation = sequence.generation;
  const std::uint32_t restarts = sequence.restarts;
  // Forward, items run in the order they were placed; backward, in reverse, so the earliest tween of
  // a property has the last word when the playhead goes back over it.
  const std::size_t count = data.items.size();
  for (std::size_t k = 0; k < count; ++k) {
    // The reference stays valid through user callbacks because EditableSequence refuses additions
    // once a sequence has started or is nested.
    const SequenceItem& item = data.items[forward ? k : count - 1 - k];
    if (item.slot != kNoSlot) {
      // Callbacks in the other branch run when the playhead crosses them forward, previous
      // excluded and time included. Moving from 0.4 to 1.0 runs one at 1.0; the next pass starts
      // from 1.0 and does not run it again.
      manager.PlaceNested(sequence, item, time, forward);
    } else if (forward && previous < item.start && item.start <= time && item.callback &&
               sequence.target.Alive()) {
      Guarded(nullptr, "Sequence callback", item.callback);
    }
    // A callback may have killed or restarted the sequence; the rest of this pass is then void.
    if (sequence.generation != generation || sequence.restarts != restarts) return;
  }
}

void TweenManager::PlaceNested(TweenSlot& sequence, const SequenceItem& item, float time, bool forward) {
  TweenSlot& tween = SlotAt(item.slot);
  if (tween.state != SlotState::Alive) return;
  const float local = time - item.start;
  // Not reached since the start or the last rewind, which left it at its start values.
  if (local < 0.0f && tween.nestedTime < 0.0f) return;
  // Start values are read when the playhead first arrives, after earlier items have been applied
  // in this pass, so a second move of the same object starts where the first one ended.
  if (!tween.started) {
    if (!forward || !tween.target.Alive()) return;
    Start(tween);
  }
  const float clamped = Mathf::Clamp(local, 0.0f, item.length);
  // A tween resting at its end is not written again. Without this, a finished move would write its
  // end value each frame, against whatever else drives the same property. A tween of zero length
  // still gets through once, as nestedTime is -1 and clamped is 0.
  if (clamped == tween.nestedTime) return;
  const float before = tween.nestedTime;
  tween.nestedTime = clamped;
  if (!tween.target.Alive()) return;
  GotoNested(tween, clamped);
  // Compared with the time before this step, so completion is reported once per forward crossing
  // of the end, and again after a rewind or a backward pass.
  const bool reachedEnd = forward && before < item.length && clamped >= item.length;
  if (!reachedEnd || !tween.onComplete || !sequence.target.Alive()) return;
  // A copy: the callback may replace the tween's own callback while it runs.
  TweenCallback callback = tween.onComplete;
  Guarded(nullptr, "Tween OnComplete", callback);
}

void TweenManager::GotoNested(TweenSlot& tween, float localTime) {
  const std::int64_t loops = tween.loops > 0 ? tween.loops : 1;
  std::int64_t leg = loops - 1;
  float position = tween.duration;
  if (tween.duration > 0.0f) {
    // The cap keeps the exact end in the last loop. With duration 1 and 3 loops, 2.25 is leg 2 at
    // 0.25, while 3.0 is leg 2 at 1.0 and not the start of a fourth.
    leg = std::min<std::int64_t>(static_cast<std::int64_t>(localTime / tween.duration), loops - 1);
    position = Mathf::Min(localTime - static_cast<float>(leg) * tween.duration, tween.duration);
  }
  // Compares with the loop applied last, so it has to come before loopIndex is overwritten. Only
  // forward moves into a later loop wrap; going back does not.
  if (leg > tween.loopIndex && tween.kind->isSequence && tween.loopType == LoopType::Restart)
    WrapSequence(tween);
  tween.loopIndex = leg;
  tween.position = position;
  ApplyLeg(tween, leg, position);
}

// A sequence that starts its next loop from the beginning first plays out the loop it leaves, so the
// callbacks at its end run, then puts its tweens back to their start values.
void TweenManager::WrapSequence(TweenSlot& sequence) {
  const std::uint32_t restarts = sequence.restarts;
  // Goes straight to the end of the timeline, past the sequence's own ease, so the remaining items
  // are reached whatever the curve returns at 1.
  ApplySequence(*this, sequence, 1.0f);
  if (sequence.state == SlotState::Alive && sequence.restarts == restarts) RewindSequence(sequence);
}

void TweenManager::RewindSequence(TweenSlot& sequence) {
  auto& data = std::get<SequenceData>(sequence.payload);
  // Reverse order lets the earliest tween of a property write last. If one tween goes 0 to 5 and
  // the next 5 to 10, the second writes 5, then the first writes 0, which is where the loop began.
  for (auto it = data.items.rbegin(); it != data.items.rend(); ++it) {
    if (it->slot == kNoSlot) continue;
    TweenSlot& tween = SlotAt(it->slot);
    if (tween.state != SlotState::Alive || !tween.started) continue;
    if (tween.target.Alive()) GotoNested(tween, 0.0f);
    tween.loopIndex = 0;
    // Marks the tween as not reached, so PlaceNested leaves it alone until the playhead gets there
    // again. It remains started and keeps its start values.
    tween.nestedTime = -1.0f;
  }
  data.lastTime = -1.0f;
}

// Returns the timeline if it may still change, else warns and returns null. After nesting, the
// parent's item holds a copy of this sequence's length, which later additions would not update.
SequenceData* TweenManager::EditableSequence(const TweenId& id) {
  TweenSlot* sequence = Live(id);
  auto* data = sequence ? std::get_if<SequenceData>(&sequence->payload) : nullptr;
  if (!data) {
    Log::Warning("Sequence: not an active sequence; nothing added.");
    return nullptr;
  }
  if (sequence->started || sequence->parent != kNoSlot) {
    Log::Warning("Sequence: a sequence that has started or sits inside another is locked; nothing added.");
    return nullptr;
  }
  return data;
}

void TweenManager::SequenceAdd(const TweenId& sequenceId, const TweenId& tweenId, Placement placement,
                               float atSeconds) {
  SequenceData* data = EditableSequence(sequenceId);
  if (!data) return;
  TweenSlot& sequence = SlotAt(sequenceId.index);
  // Longer cycles cannot form either: if A sits inside B, A is locked and cannot take B. Root and
  // the recursive walks depend on this to end.
  TweenSlot* tween = Live(tweenId);
  const char* refusal = nullptr;
  if (!tween)
    refusal = "the tween is not active";
  else if (tween == &sequence)
    refusal = "a sequence cannot hold itself";
  else if (tween->parent != kNoSlot)
    refusal = "the tween is already in a sequence";
  else if (tween->started || tween->delayElapsed > 0.0f)
    refusal = "the tween has already started";
  if (refusal) {
    Log::Warning(std::string("Sequence: ") + refusal + "; not added.");
    return;
  }
  if (tween->loops < 0) {
    Log::Warning("Sequence: endless loops inside a sequence play once.");
    tween->loops = 1;
  }
  float start = sequence.duration;
  // Join uses the last placed tween's start as it was before that tween's own delay. In a 2 second
  // sequence, appending a tween with delay 0.5, duration 1 and 2 loops puts it at 2.5 with length
  // 2 and makes the sequence 4.5 long; a Join after it begins at 2.
  if (placement == Placement::Join) start = data->lastStart;
  if (placement == Placement::Insert) start = CheckedSeconds(atSeconds, "an insertion time");
  data->lastStart = start;
  // The tween's own start delay becomes part of its place on the timeline.
  start += tween->delay;
  tween->delay = 0.0f;
  tween->parent = sequenceId.index;
  tween->playing = true;
  const float length = NestedLength(*tween);
  data->items.push_back({start, length, tweenId.index, {}});
  sequence.duration = Mathf::Max(sequence.duration, start + length);
  dirty_ = true;  // its entry in the top-level list goes at the next compaction
}

void TweenManager::SequenceInterval(const TweenId& sequenceId, float seconds) {
  if (!EditableSequence(sequenceId)) return;
  // Only the end moves, so the next Append starts after the gap while a Join still lines up with
  // the last placed tween.
  SlotAt(sequenceId.index).duration += CheckedSeconds(seconds, "an interval");
}

void TweenManager::SequenceCallback(const TweenId& sequenceId, float atSeconds, TweenCallback callback,
                                    bool append) {
  SequenceData* data = EditableSequence(sequenceId);
  if (!data) return;
  TweenSlot& sequence = SlotAt(sequenceId.index);
  const float at = append ? sequence.duration : CheckedSeconds(atSeconds, "a callback time");
  data->items.push_back({at, 0.0f, kNoSlot, std::move(callback)});
  // A callback placed past the end extends the sequence; the playhead stops at the duration and
  // would not reach it otherwise.
  sequence.duration = Mathf::Max(sequence.duration, at);
}

// ---- handle operations ---------------------------------------------------------------------------

bool TweenManager::IsActive(const TweenId& id) const {
  const TweenSlot* slot = Live(id);
  // Checks the targets too, since a tween whose target is gone stays Alive in its slot until the
  // next Update notices.
  return slot && Root(*slot).target.Alive() && slot->target.Alive();
}

bool TweenManager::IsPlaying(const TweenId& id) const {
  // Only the root's flag counts, as a nested tween moves exactly when its sequence does.
  return IsActive(id) && Root(*Live(id)).playing;
}

float TweenManager::Duration(const TweenId& id, bool includeLoops) const {
  const TweenSlot* slot = Live(id);
  if (!slot) return 0.0f;
  if (!includeLoops) return slot->duration;
  if (slot->loops < 0) return std::numeric_limits<float>::infinity();
  // The full run includes the delay once: delay 0.5, duration 1 and 3 loops give 3.5.
  return slot->delay + slot->duration * static_cast<float>(slot->loops);
}

void TweenManager::Pause(const TweenId& id) {
  if (TweenSlot* slot = Controllable(id, "Pause")) slot->playing = false;
}

void TweenManager::Play(const TweenId& id) {
  if (TweenSlot* slot = Controllable(id, "Play")) slot->playing = true;
}

void TweenManager::Restart(const TweenId& id) {
  if (TweenSlot* slot = Controllable(id, "Restart")) RestartSlot(*slot);
}

void TweenManager::Kill(const TweenId& id, bool complete) {
  TweenSlot* slot = Controllable(id, "Kill");
  if (!slot) return;
  if (complete) {
    CompleteSlot(*slot);
  } else {
    MarkDead(*slot);
  }
}

void TweenManager::SetEase(const TweenId& id, Ease ease) {
  if (TweenSlot* slot = Live(id)) {
    slot->curve = Easing::Function(ease);
    // ApplyLeg prefers a custom ease when one is set, so it has to be cleared for the new curve to
    // take effect.
    slot->customEase = {};
  }
}

void TweenManager::SetEase(const TweenId& id, CustomEase ease) {
  TweenSlot* slot = Live(id);
  if (!slot) return;
  if (!ease) {
    Log::Warning("Tween: an empty custom ease was given; the ease stays as it was.");
    return;
  }
  slot->customEase = std::move(ease);
}

void TweenManager::SetLoops(const TweenId& id, int count, LoopType type) {
  TweenSlot* slot = Controllable(id, "SetLoops");
  if (!slot) return;
  // Only -1 may stand for endless; 0 and other negatives become one loop.
  if (count < 1 && count != -1) {
    Log::Warning("Tween: " + std::to_string(count) +
                 " loops is not a loop count (use -1 for endless); using 1.");
    count = 1;
  }
  slot->loops = count;
  slot->loopType = type;
}

void TweenManager::SetDelay(const TweenId& id, float seconds) {
  TweenSlot* slot = Controllable(id, "SetDelay");
  if (!slot) return;
  slot->delay = CheckedSeconds(seconds, "a delay");
  // A tween already past its delay keeps running; the new delay waits for the next restart.
  if (slot->started) slot->delayElapsed = slot->delay;
}

void TweenManager::SetUpdate(const TweenId& id, bool ignoreTimeScale) {
  if (TweenSlot* slot = Controllable(id, "SetUpdate")) slot->unscaled = ignoreTimeScale;
}

void TweenManager::SetOnComplete(const TweenId& id, TweenCallback callback) {
  if (TweenSlot* slot = Live(id)) slot->onComplete = std::move(callback);
}

void TweenManager::SetTarget(const TweenId& id, TweenTarget target) {
  if (TweenSlot* slot = Live(id)) slot->target = std::move(target);
}

// ---- by target -----------------------------------------------------------------------------------

template <class Op>
int TweenManager::ForEachByTarget(const TweenTarget& target, Op op) {
  // A target that is none matches every top-level tween, which KillAll relies on. The public calls
  // by target therefore return early on none, or an empty target would pause or kill everything.
  int reached = 0;
  // By index over the count at the start: callbacks may add tweens, which this call leaves alone.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenSlot& slot = SlotAt(active_[i]);
    if (slot.state != SlotState::Alive || slot.parent != kNoSlot) continue;
    if (!target.IsNone() && !slot.target.Matches(target)) continue;
    op(slot);
    ++reached;
  }
  return reached;
}

int TweenManager::PauseByTarget(const TweenTarget& target) {
  if (target.IsNone()) return 0;
  return ForEachByTarget(target, [](TweenSlot& slot) { slot.playing = false; });
}

int TweenManager::PlayByTarget(const TweenTarget& target) {
  if (target.IsNone()) return 0;
  return ForEachByTarget(target, [](TweenSlot& slot) { slot.playing = true; });
}

int TweenManager::RestartByTarget(const TweenTarget& target) {
  if (target.IsNone()) return 0;
  return ForEachByTarget(target, [this](TweenSlot& slot) { RestartSlot(slot); });
}

int TweenManager::KillByTarget(const TweenTarget& target, bool complete) {
  if (target.IsNone()) return 0;
  return ForEachByTarget(target, [this, complete](TweenSlot& slot) {
    if (complete) {
      CompleteSlot(slot);
    } else {
      MarkDead(slot);
    }
  });
}

int TweenManager::KillAll(bool complete) {
  return ForEachByTarget({}, [this, complete](TweenSlot& slot) {
    if (complete) {
      CompleteSlot(slot);
    } else {
      MarkDead(slot);
    }
  });
}

// Like the counts below, looks only at top-level tweens with a live target, so a sequence is
// judged by its own target and not by those of its nested tweens.
bool TweenManager::IsTweening(const TweenTarget& target, bool alsoPlaying) const {
  if (target.IsNone()) return false;
  for (const std::uint32_t index : active_) {
    const TweenSlot& slot = SlotAt(index);
    if (slot.state == SlotState::Alive && slot.parent == kNoSlot && slot.target.Alive() &&
        slot.target.Matches(target) && (!alsoPlaying || slot.playing))
      return true;
  }
  return false;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const std::uint32_t index : active_) {
    const TweenSlot& slot = SlotAt(index);
    if (slot.state == SlotState::Alive && slot.parent == kNoSlot && slot.target.Alive()) ++count;
  }
  return count;
}

int TweenManager::PlayingCount() const {
  int count = 0;
  for (const std::uint32_t index : active_) {
    const TweenSlot& slot = SlotAt(index);
    if (slot.state == SlotState::Alive && slot.parent == kNoSlot && slot.target.Alive() && slot.playing)
      ++count;
  }
  return count;
}

}  // namespace engine
