#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/log/LogEntry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LogType;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tweentest::ExpectNear;
using tweentest::TweenTest;

struct Sample {
  float time;
  Vector3 position;
};

TEST_F(TweenTest, JoinedAxisMovesRunTogetherUnderTheSequenceEase) {
  Transform* t = Make();
  int completions = 0;
  Vector3 atCompletion;
  // InQuad on the sequence: at real time r the nested tweens are at sequence time r * r.
  Sequence glide = Tweens::CreateSequence().SetEase(Ease::InQuad).OnComplete([&] {
    ++completions;
    atCompletion = t->Position();
  });
  glide.Join(engine::DOMoveX(t, 1, 0.25f))
      .Join(engine::DOMoveY(t, 2, 0.25f))
      .Join(engine::DOMoveZ(t, 3, 1.0f));
  EXPECT_FLOAT_EQ(glide.Duration(), 1.0f);

  // The axis moves keep the default OutQuad on their own time.
  const Sample samples[] = {
      {0.25f, {0.4375f, 0.875f, 0.36328125f}},
      {0.5f, {1, 2, 1.3125f}},
      {1.0f, {1, 2, 3}},
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.time);
    RunTo(sample.time);
    ExpectNear(t->Position(), sample.position);
  }
  EXPECT_EQ(completions, 1);
  ExpectNear(atCompletion, Vector3(1, 2, 3));
  EXPECT_FALSE(glide.IsActive());
}

TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacksOnOneTimeline) {
  Transform* t = Make();
  std::vector<std::string> events;
  Sequence sequence = Tweens::CreateSequence();
  sequence
      .Append(engine::DOMoveX(t, 2, 1).SetEase(Ease::Linear).OnComplete([&] { events.push_back("x done"); }))
      .AppendInterval(0.5f)
      .AppendCallback([&] { events.push_back("callback"); })
      .Append(engine::DOMoveY(t, 1, 0.5f).SetEase(Ease::Linear))
      .Insert(0.25f, engine::DOMoveZ(t, 1, 0.25f).SetEase(Ease::Linear))
      .OnComplete([&] { events.push_back("sequence done"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

  RunTo(0.375f);
  ExpectNear(t->Position(), Vector3(0.75f, 0, 0.5f));
  RunTo(1.25f);
  EXPECT_EQ(events, std::vector<std::string>{"x done"});
  t->SetPosition(Vector3(2, 5, 1));  // the Y move has not been reached, so it starts from here
  RunTo(1.75f);
  EXPECT_EQ(events, (std::vector<std::string>{"x done", "callback"}));
  ExpectNear(t->Position(), Vector3(2, 3, 1));
  RunTo(2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"x done", "callback", "sequence done"}));
}

struct LoopSample {
  float time;
  float x;
};

// Two moves of the same coordinate, 0 -> 1 then 1 -> 3, half a second each, looped twice. Each sample
// is one frame of 5/16 s after the previous one, so the playhead jumps over the boundaries between
// the moves and between the loops, where the order in which nested tweens are applied shows.
class LoopedSequenceTest : public TweenTest {
 protected:
  void Check(LoopType type, const std::vector<float>& xs) {
    Transform* t = Make();
    Sequence sequence = Tweens::CreateSequence().SetLoops(2, type);
    sequence.Append(engine::DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(engine::DOMoveX(t, 3, 0.5f).SetEase(Ease::Linear));
    for (std::size_t frame = 0; frame < xs.size(); ++frame) {
      SCOPED_TRACE(frame);
      Step(1, 0.3125f);
      EXPECT_NEAR(t->Position().x, xs[frame], 1e-4f);
    }
    EXPECT_FALSE(sequence.IsActive());
  }
};

TEST_F(LoopedSequenceTest, ARestartLoopPutsEveryTweenBackToItsStart) {
  // At 1.25 s the second loop is a quarter in: the first move is halfway and the second, not reached
  // again yet, stays out of it.
  Check(LoopType::Restart, {0.625f, 1.5f, 2.75f, 0.5f, 1.25f, 2.5f, 3});
}

TEST_F(LoopedSequenceTest, AYoyoLoopPlaysTheTimelineBackwards) {
  // On the way back the earlier move has the last word over the coordinate they share.
  Check(LoopType::Yoyo, {0.625f, 1.5f, 2.75f, 2, 0.875f, 0.25f, 0});
}

TEST_F(TweenTest, ASequenceNestsInsideAnother) {
  Transform* t = Make();
  Sequence inner = Tweens::CreateSequence();
  inner.Append(engine::DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(engine::DOMoveX(t, 2, 0.5f).SetEase(Ease::Linear));
  Sequence outer = Tweens::CreateSequence();
  outer.Append(inner).Append(engine::DOMoveY(t, 1, 1).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
  RunTo(0.75f);
  ExpectNear(t->Position(), Vector3(1.5f, 0, 0));
  RunTo(1.5f);
  ExpectNear(t->Position(), Vector3(2, 0.5f, 0));
}

// The key object's pattern: a path tween on the transform, paused on a tap; a glide sequence that
// belongs to the key object itself and moves the same transform.
TEST_F(TweenTest, ByTargetOperationsReachTopLevelTweensOnly) {
  Transform* t = Make();
  engine::GameObject* keyObject = t->GetGameObject();
  Tween path = engine::DOPath(t, {{0, 0, 0}, {4, 0, 0}}, 1.0f).SetLoops(-1, LoopType::Yoyo);
  Run(0.25f);
  EXPECT_EQ(Tweens::Pause(t), 1);

  Sequence glide = Tweens::CreateSequence().SetTarget(keyObject);
  glide.Join(engine::DOMoveX(t, 10, 1).SetEase(Ease::Linear));
  EXPECT_EQ(Tweens::Pause(t), 1);  // the nested move follows its sequence, not its target
  Run(0.5f);
  EXPECT_TRUE(glide.IsPlaying());
  EXPECT_FALSE(path.IsPlaying());

  EXPECT_EQ(Tweens::Kill(keyObject), 1);
  EXPECT_FALSE(glide.IsActive());
  EXPECT_TRUE(path.IsActive());
  EXPECT_EQ(Tweens::Restart(t), 1);
  EXPECT_TRUE(path.IsPlaying());
  ExpectNear(t->Position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, ASequenceRefusesWhatItCannotPlay) {
  Transform* t = Make();
  Sequence first = Tweens::CreateSequence();
  Tween move = engine::DOMoveX(t, 1, 1);
  first.Append(move);
  Tweens::CreateSequence().Append(move);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "already in a sequence"));

  move.Pause();
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "inside a sequence"));
  EXPECT_TRUE(move.IsPlaying());

  Sequence endless = Tweens::CreateSequence();
  endless.Append(engine::DOMoveY(t, 1, 0.5f).SetLoops(-1));
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "play once"));
  EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);

  Run(kStep);
  first.Append(engine::DOMoveZ(t, 1, 1));
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "locked"));
  EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

}  // namespace
