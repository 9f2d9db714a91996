/*
 * Runs animators through the engine's frame loop in steps of a quarter second and checks what they
 * leave behind: transforms, component fields, state info, event calls and logged warnings. A
 * typical test builds clips, puts them in a controller's states, attaches an animator to an
 * object, then steps and compares. The fixture owns the clips and controllers, while the small
 * behaviours receive events or act on other objects in the middle of a pass. Since most clips move
 * local x by known amounts, the position shows which state is playing and how far it has come.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace animator_test {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::AnimationEventParameter;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorUpdateMode;
using engine::GameObject;
using engine::LogType;
using engine::Ref;
using engine::Vector3;
using engine::WrapMode;

constexpr float kStep = 0.25f;  // exact in binary, so clip times land on known values

// Receives animation events; records each call.
class Listener : public engine::Behaviour {
 public:
  // Holds one entry per call in the order the events arrived, so tests can check order and count
  // together.
  std::vector<std::string> calls;

  void Finished() { calls.push_back("Finished"); }
  void Score(int points) { calls.push_back("Score " + std::to_string(points)); }
  void Say(const std::string& text) { calls.push_back("Say " + text); }
  // Destroys the object this listener sits on, so nothing may touch the listener after this call.
  void Vanish() { engine::DestroyImmediate(GetGameObject()); }

  // An event names its function as text, and this list ties such names to the methods. A new
  // handler has to be added here as well.
  REFLECT_DERIVED(Listener, engine::Behaviour, METHOD(Finished), METHOD(Score), METHOD(Say), METHOD(Vanish))
};

// Acts on other animated objects from an animation event: ends one, starts a new one.
class Director : public engine::Behaviour {
 public:
  // The test fills in the victim and the controller before the event is due, since Act uses both
  // without a check.
  GameObject* victim = nullptr;
  AnimatorController* controller = nullptr;
  // Stays null until Act has run, which lets the test tell that the event fired.
  GameObject* spawned = nullptr;

  // Removes one animator and adds another while the animation pass is still running, the hardest
  // moment for the pass to have its set of animators change.
  void Act() {
    engine::DestroyImmediate(victim);
    spawned = GameObject::Create("Spawned");
    spawned->AddComponent<Animator>()->SetController(controller);
  }

  REFLECT_DERIVED(Director, engine::Behaviour, METHOD(Act))
};

// A component with a colour and a float, as a UI graphic or a material tint has.
class Tint : public engine::Behaviour {
 public:
  // Starts white so that red has a known value of 1 to keep when a clip animates alpha alone.
  engine::Color color = engine::Color::White();
  float glow = 0;

  REFLECT_DERIVED(Tint, engine::Behaviour, FIELD(color), FIELD(glow))
};

AnimationEvent Event(float time, std::string name) {
  AnimationEvent event;
  event.time = time;
  event.functionName = std::move(name);
  return event;
}

// Owns the clips and controllers that tests hand on as plain pointers, so they last as long as the
// test object. Each one sits behind its own unique_ptr, so references returned earlier stay valid
// when the vectors grow.
class AnimatorTest : public testsupport::EngineTest {
 protected:
  AnimationClip& Clip(WrapMode mode = WrapMode::Once, float length = 1.0f) {
    auto& clip = *clips_.emplace_back(std::make_unique<AnimationClip>("clip"));
    clip.SetWrapMode(mode);
    // The length is set outright, so a clip without curves, or with events alone, still lasts this
    // long.
    clip.SetLength(length);
    return clip;
  }
  // A clip that holds local x at `x`.
  AnimationClip& Hold(float x, WrapMode mode = WrapMode::Loop) {
    // Loops by default, so the state has no end of its own and leaves only by a transition or a
    // call.
    AnimationClip& clip = Clip(mode);
    clip.SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Constant(0.0f, 1.0f, x));
    return clip;
  }
  // A clip moving local x from 0 to 1 over one second.
  AnimationClip& Move(WrapMode mode = WrapMode::Once) {
    AnimationClip& clip = Clip(mode);
    // Value equals clip time here, so after three quarter-second steps x reads 0.75.
    clip.SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    return clip;
  }
  AnimatorController& Controller() {
    return *controllers_.emplace_back(std::make_unique<AnimatorController>("controller"));
  }
  // Several objects may be given the same controller, because state, time and parameter values
  // belong to each animator. Tests that care about the starting pose set it before calling this.
  Animator* Play(GameObject* object, AnimatorController& controller) {
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(&controller);
    return animator;
  }
  static float X(const GameObject* object) { return object->GetTransform()->LocalPosition().x; }

 private:
  std::vector<std::unique_ptr<AnimationClip>> clips_;
  std::vector<std::unique_ptr<AnimatorController>> controllers_;
};

TEST_F(AnimatorTest, PlaysAClipAtFixedSteps) {
  struct Case {
    WrapMode mode;
    std::vector<float> expected;  // local x after each step
    GameObject* object = nullptr;
  };
  // The modes part at the fourth step, when time reaches 1. Once holds the last value from there
  // on, Loop already shows the start of the next pass and reads 0 rather than 1, and PingPong
  // shows 1 and then turns back.
  std::vector<Case> cases = {
      {WrapMode::Once, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}},
      {WrapMode::Loop, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f}},
      {WrapMode::PingPong, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f}},
  };
  for (Case& c : cases) {
    c.object = GameObject::Create("Mover");
    // Y and z get values that no curve touches, so the checks below would catch an animator that
    // writes the whole position instead of x alone.
    c.object->GetTransform()->SetLocalPosition({0.0f, 2.0f, 3.0f});
    AnimatorController& controller = Controller();
    controller.AddState("Move", &Move(c.mode));
    Play(c.object, controller);
  }
  for (std::size_t frame = 0; frame < 6; ++frame) {
    Step(1, kStep);
    for (const Case& c : cases) {
      EXPECT_FLOAT_EQ(X(c.object), c.expected[frame])
          << "mode " << static_cast<int>(c.mode) << " frame " << frame;
      EXPECT_EQ(c.object->GetTransform()->LocalPosition(), Vector3(c.expected[frame], 2.0f, 3.0f));
    }
  }
  const auto info = cases[0].object->GetComponent<Animator>()->GetCurrentStateInfo();
  EXPECT_EQ(info.name, "Move");
  // Six steps make 1.5 seconds of a one-second clip. The normalized time goes on counting although
  // the pose stopped at 1.
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
  EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorTest, AnimatesAChildsRotationScaleAndComponentFields) {
  GameObject* root = GameObject::Create("Root");
  GameObject* arm = GameObject::Create("Arm");
  arm->GetTransform()->SetParent(root->GetTransform(), false);
  // This angle is set before the clip plays and has no curve, so turning the arm about z must not
  // lose it.
  arm->GetTransform()->SetLocalEulerAngles({30.0f, 0.0f, 0.0f});
  auto* tint = arm->AddComponent<Tint>();

  AnimationClip& clip = Clip();
  clip.SetCurve("Arm", AnimatedProperty::EulerZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f));
  clip.SetCurve("Arm", AnimatedProperty::ScaleX, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
  clip.SetFieldCurve("Arm", "Tint", "color", AnimatedProperty::ColorA,
                     AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
  clip.SetFieldCurve("Arm", "Tint", "glow", AnimatedProperty::Float,
                     AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
  // This path matches no object, and the curve below names a field that Tint does not have. Both
  // must be skipped with a warning while the good curves in the same clip still play.
  clip.SetCurve("Nobody", AnimatedProperty::PositionX, AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
  clip.SetFieldCurve("Arm", "Tint", "missing", AnimatedProperty::ColorR,
                     AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
  AnimatorController& controller = Controller();
  controller.AddState("Wave", &clip);
  Play(root, controller);
  // Two steps reach the middle of the clip, so each linear curve reads its halfway value: 0 to 90
  // gives 45, 1 to 3 gives 2, 1 to 0 gives 0.5 and 0 to 10 gives 5.
  Step(2, kStep);

  const Vector3 euler = arm->GetTransform()->LocalEulerAngles();
  EXPECT_NEAR(euler.x, 30.0f, 1e-3f);  // the channel the clip leaves alone keeps its angle
  EXPECT_NEAR(euler.z, 45.0f, 1e-3f);
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
  EXPECT_FLOAT_EQ(tint->color.r, 1.0f);
  EXPECT_FLOAT_EQ(tint->glow, 5.0f);
  // Two broken curves over two steps give two warnings, not four, so each is reported once and not
  // on each frame.
  EXPECT_EQ(LogSink().Count(LogType::Warning), 2u);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "nothing to animate at Nobody PositionX"));
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "Arm ColorR of Tint.missing"));
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionAndIsConsumed) {
  AnimatorController& controller = Controller();
  controller.AddParameter("Jump", AnimatorParameterType::Trigger);
  controller.AddParameter("Land", AnimatorParameterType::Trigger);
  controller.AddState("Idle", &Hold(0.0f));
  controller.AddState("Jump", &Hold(1.0f));
  controller.AddTransition("Idle", "Jump").conditions.push_back({"Jump", AnimatorConditionMode::If, 0.0f});
  controller.AddTransition("Jump", "Idle").conditions.push_back({"Land", AnimatorConditionMode::If, 0.0f});
  GameObject* object = GameObject::Create("Jumper");
  Animator* animator = Play(object, controller);

  // Idle has to hold for as long as no trigger is set.
  Step(3, kStep);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
  animator->SetTrigger("Jump");
  // A trigger can be read as a bool while it waits to be used.
  EXPECT_TRUE(animator->GetBool("Jump"));
  Step(1, kStep);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Jump"));
  // The pose belongs to the new state in the same step that took the transition, with no frame of
  // the old pose in between.
  EXPECT_FLOAT_EQ(X(object), 1.0f);
  // Taking the transition clears the trigger. If it stayed set, it would fire again on the next
  // visit to Idle.
  EXPECT_FALSE(animator->GetBool("Jump"));

  // Set and reset with no step between them, so the transition never gets to see the trigger.
  animator->SetTrigger("Land");
  animator->ResetTrigger("Land");
  Step(2, kStep);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Jump"));
}

TEST_F(AnimatorTest, IntegerParameterPicksTheVariant) {
  AnimatorController& controller = Controller();
  controller.AddParameter("AnimationNum", AnimatorParameterType::Int);
  controller.AddState("Start", &Hold(0.0f));
  for (int n = 1; n <= 3; ++n) {
    const std::string name = "Variant" + std::to_string(n);
    controller.AddState(name, &Hold(static_cast<float>(n)));
    controller.AddTransition("Start", name)
        .conditions.push_back({"AnimationNum", AnimatorConditionMode::Equals, static_cast<float>(n)});
  }
  std::vector<Animator*> animators;
  // The four animators share one controller but hold their own number. The one for n = 0 is never
  // written and keeps the default of 0.
  for (int n = 0; n <= 3; ++n) {
    animators.push_back(Play(GameObject::Create("Pig"), controller));
    if (n > 0) animators.back()->SetInteger("AnimationNum", n);
  }
  Step(1, kStep);
  EXPECT_TRUE(animators[0]->GetCurrentStateInfo().IsName("Start"));  // 0 matches no variant
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(animators[n]->GetInteger("AnimationNum"), n);
    EXPECT_EQ(animators[n]->GetCurrentStateInfo().name, "Variant" + std::to_string(n));
    EXPECT_FLOAT_EQ(X(animators[n]->GetGameObject()), static_cast<float>(n));
  }
}

TEST_F(AnimatorTest, ConditionsCompareByParameterType) {
  struct Case {
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;  // written with the setter of the type
    // Whether one step is enough to bring the animator from "From" to "To".
    bool taken;
  };
  // Greater is strict, as 3 against a threshold of 3 is not taken. The bool rows leave the
  // threshold at 0, and the bool's own value decides.
  const std::vector<Case> cases = {
      {AnimatorParameterType::Int, AnimatorConditionMode::Greater, 2.0f, 3.0f, true},
      {AnimatorParameterType::Int, AnimatorConditionMode::Greater, 3.0f, 3.0f, false},
      {AnimatorParameterType::Int, AnimatorConditionMode::Less, 3.0f, 2.0f, true},
      {AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 3.0f, 3.0f, false},
      {AnimatorParameterType::Int, AnimatorConditionMode::Equals, 2.0f, 2.0f, true},
      {AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, 0.6f, true},
      {AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, 0.6f, false},
      {AnimatorParameterType::Bool, AnimatorConditionMode::If, 0.0f, 1.0f, true},
      {AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0.0f, 1.0f, false},
      {AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0.0f, 0.0f, true},
  };
  std::vector<Animator*> animators;
  for (const Case& c : cases) {
    // Each row declares "p" with its own type and condition, so the rows cannot share a
    // controller.
    AnimatorController& controller = Controller();
    controller.AddParameter("p", c.type);
    controller.AddState("From", &Hold(0.0f));
    controller.AddState("To", &Hold(1.0f));
    controller.AddTransition("From", "To").conditions.push_back({"p", c.mode, c.threshold});
    Animator* animator = Play(GameObject::Create("Case"), controller);
    // The value has to go in through the setter of its type, since a mismatched setter is refused
    // with a warning and would leave the default in place.
    if (c.type == AnimatorParameterType::Int) animator->SetInteger("p", static_cast<int>(c.value));
    if (c.type == AnimatorParameterType::Float) animator->SetFloat("p", c.value);
    if (c.type == AnimatorParameterType::Bool) animator->SetBool("p", c.value != 0.0f);
    animators.push_back(animator);
  }
  Step(1, kStep);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(animators[i]->GetCurrentStateInfo().IsName("To"), cases[i].taken) << "case " << i;
}

TEST_F(AnimatorTest, ExitTimeLeavesAOneShotClipAtItsEnd) {
  AnimatorController& controller = Controller();
  AnimationClip& intro = Move();
  // Cuts the clip to half a second, although its curve runs for a whole one. One step is then half
  // of the clip, and the second step reaches its end.
  intro.SetLength(0.5f);
  controller.AddState("Intro", &intro);
  controller.AddState("Idle", &Hold(7.0f));
  // No condition is added, so reaching the end of the clip is all that can set this transition
  // off.
  controller.AddTransition("Intro", "Idle").hasExitTime = true;
  GameObject* object = GameObject::Create("Intro");
  Animator* animator = Play(object, controller);

  Step(1, kStep);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Intro"));
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
  Step(1, kStep);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
  // Idle's value shows in the step that reached the end, so the intro's last pose does not linger
  // for a frame.
  EXPECT_FLOAT_EQ(X(object), 7.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStates) {
  AnimatorController& controller = Controller();
  controller.AddParameter("Go", AnimatorParameterType::Trigger);
  controller.AddState("A", &Hold(0.0f));
  AnimationClip& b = Hold(1.0f);
  // A has no curve for y. This one checks how a fade treats a property that just one of the two
  // states animates.
  b.SetCurve("", AnimatedProperty::PositionY, AnimationCurve::Constant(0.0f, 1.0f, 4.0f));
  controller.AddState("B", &b);
  auto& fade = controller.AddTransition("A", "B");
  fade.conditions.push_back({"Go", AnimatorConditionMode::If, 0.0f});
  // Half a second is two steps, so the blend can be seen at 0, at one half and when done.
  fade.duration = 0.5f;
  GameObject* object = GameObject::Create("Fader");
  object->GetTransform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
  Animator* animator = Play(object, controller);

  Step(1, kStep);
  animator->SetTrigger("Go");
  // This step takes the transition and starts the fade with B at no weight yet, so x still shows
  // A's value.
  Step(1, kStep);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetNextStateInfo().IsName("B"));
  EXPECT_FLOAT_EQ(X(object), 0.0f);
  // A quarter second into a half-second fade gives B a weight of one half: x is halfway from 0 to
  // 1, and y is halfway from 2 to 4.
  Step(1, kStep);
  EXPECT_FLOAT_EQ(X(object), 0.5f);
  // Y only B animates: it blends from where it stood when the fade began.
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().y, 3.0f);
  Step(1, kStep);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("B"));
  // When the fade is over B's values stand alone. Z has no curve in either clip and is still 0.
  EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(1.0f, 4.0f, 0.0f));
}

TEST_F(AnimatorTest, RebindRestoresTheInitialPoseAndState) {
  AnimatorController& controller = Controller();
  controller.AddParameter("AnimationNum", AnimatorParameterType::Int);
  AnimationClip& grow = Move();
  grow.SetCurve("", AnimatedProperty::ScaleY, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
  controller.AddState("Grow", &grow);
  controller.AddState("Away", &Hold(9.0f));
  GameObject* object = GameObject::Create("Pig");
  // The starting position and scale differ from the values the clip has at time 0 (x 0, scale y
  // 1), so a restored pose cannot be mistaken for the clip's first frame.
  object->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
  object->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  Animator* animator = Play(object, controller);
  animator->SetInteger("AnimationNum", 3);

  Step(2, kStep);
  EXPECT_FLOAT_EQ(X(object), 0.5f);
  // Moving to another state first makes Rebind bring back both the state and the pose.
  animator->Play("Away");
  Step(1, kStep);
  EXPECT_FLOAT_EQ(X(object), 9.0f);

  // The pose is back at once, before any further step. Scale y is restored too, although the state
  // playing now does not animate it.
  animator->Rebind();
  EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(5.0f, 0.0f, 0.0f));
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Grow"));
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
  EXPECT_EQ(animator->GetInteger("AnimationNum"), 3);  // parameters are not part of the pose
  Step(1, kStep);
  // Playback starts over from time 0 and writes x again, so one step gives 0.25 and not 5.25:
  // curves set the position and do not add to the initial pose.
  EXPECT_FLOAT_EQ(X(object), 0.25f);
}

TEST_F(AnimatorTest, EventsCallOperationsOnTheSameObjectOncePerPass) {
  AnimationClip& once = Move();
  AnimationEvent hello = Event(0.0f, "Say");
  hello.parameter = AnimationEventParameter::String;
  hello.stringParameter = "hello";
  AnimationEvent score = Event(0.5f, "Score");
  score.parameter = AnimationEventParameter::Int;
  score.intParameter = 7;
  // Added last event first, while the calls are expected in time order.
  once.AddEvent(Event(1.0f, "Finished"));
  once.AddEvent(score);
  once.AddEvent(hello);
  AnimatorController& oneShot = Controller();
  oneShot.AddState("Finish", &once);

  AnimationClip& loop = Move(WrapMode::Loop);
  loop.AddEvent(Event(1.0f, "Finished"));
  AnimatorController& looping = Controller();
  looping.AddState("Loop", &loop);

  GameObject* a = GameObject::Create("OneShot");
  auto* oneShotListener = a->AddComponent<Listener>();
  Play(a, oneShot);
  GameObject* b = GameObject::Create("Looping");
  auto* loopListener = b->AddComponent<Listener>();
  Play(b, looping);

  // Ten steps are 2.5 seconds. The one-shot clip passes each event once and then rests at its end,
  // while the loop passes its end at 1 and at 2, so "Finished" comes twice.
  Step(10, kStep);
  EXPECT_EQ(oneShotListener->calls, (std::vector<std::string>{"Say hello", "Score 7", "Finished"}));
  EXPECT_EQ(loopListener->calls, (std::vector<std::string>{"Finished", "Finished"}));
  // Each event found its method and its parameter suited it, as otherwise a warning would be
  // expected here.
  EXPECT_EQ(LogSink().Count(LogType::Warning), 0u);
}

TEST_F(AnimatorTest, StartEventsFireAgainOnlyWhenTimeHasPassed) {
  AnimationClip& clip = Move();
  clip.AddEvent(Event(0.0f, "Finished"));
  AnimatorController& controller = Controller();
  controller.AddState("Start", &clip);
  GameObject* object = GameObject::Create("Restarter");
  auto* listener = object->AddComponent<Listener>();
  Animator* animator = Play(object, controller);

  animator->Play("Start");  // already there, at time 0
  Step(1, kStep);
  // The animator's own start and the extra Play count as a single start, because no time lay
  // between them.
  EXPECT_EQ(listener->calls.size(), 1u);
  animator->Play("Start");  // time has passed: a restart
  animator->Play("Start");  // the same place again: nothing new
  Step(1, kStep);
  EXPECT_EQ(listener->calls.size(), 2u);

  // From here steps pass no game time. The next Play still counts as a restart, because the clip
  // had moved on to 0.25 by then, and its event at time 0 has to fire even in a step of zero
  // length.
  engine::Time::SetTimeScale(0.0f);
  animator->Play("Start");
  Step(1, kStep);
  EXPECT_EQ(listener->calls.size(), 3u);
  animator->Play("Start");  // still at time 0: no time passed since the last start
  Step(1, kStep);
  EXPECT_EQ(listener->calls.size(), 3u);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvanceUntilEnabledAndRebound) {
  AnimationClip& clip = Move();
  clip.AddEvent(Event(1.0f, "Finished"));
  AnimatorController& controller = Controller();
  controller.AddState("Finish", &clip);
  GameObject* object = GameObject::Create("Finisher");
  object->GetTransform()->SetLocalPosition({-3.0f, 0.0f, 0.0f});
  auto* listener = object->AddComponent<Listener>();
  Animator* animator = Play(object, controller);
  // Disabled before the first step, so the clip never gets to write its first frame either.
  animator->SetEnabled(false);

  // Eight steps are two seconds, twice the length of the clip, so a running animator would have
  // finished and called the listener by now.
  Step(8, kStep);
  EXPECT_FLOAT_EQ(X(object), -3.0f);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
  EXPECT_TRUE(listener->calls.empty());

  animator->SetEnabled(true);
  animator->Rebind();
  // The whole clip plays after enabling, which shows that the time spent disabled was not counted
  // or caught up.
  Step(8, kStep);
  EXPECT_FLOAT_EQ(X(object), 1.0f);
  EXPECT_EQ(listener->calls, std::vector<std::string>{"Finished"});
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
  AnimatorController& controller = Controller();
  // A default other than 0 tells a kept value apart from one that was reset or never set.
  controller.AddParameter("AnimationNum", AnimatorParameterType::Int).defaultInt = 1;
  controller.AddState("Idle", &Hold(0.0f));
  Animator* animator = Play(GameObject::Create("Pig"), controller);

  animator->SetInteger("Missing", 3);
  // The same unknown name a second time must not log again, or a call made each frame would flood
  // the log.
  animator->SetInteger("Missing", 4);
  // Reading an unknown parameter gives 0.
  EXPECT_EQ(animator->GetInteger("Missing"), 0);
  // A setter of the wrong type is refused and does not convert, so the integer stays 1 and does
  // not become 2.
  animator->SetFloat("AnimationNum", 2.0f);
  animator->Play("Nowhere");
  Step(1, kStep);

  EXPECT_EQ(animator->GetInteger("AnimationNum"), 1);
  EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
  // One warning each for the missing parameter, the wrong type and the missing state.
  EXPECT_EQ(LogSink().Count(LogType::Warning), 3u);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "Animator has no parameter 'Missing'"));
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "'AnimationNum' is an Int, not a Float"));
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "Animator has no state 'Nowhere'"));

  // Without a controller every name is unknown.
  Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
  bare->SetTrigger("Go");
  // An animator without a controller still takes part in the frame and has to get through it with
  // nothing to play.
  Step(1, kStep);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "Animator has no parameter 'Go'"));
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheGameIsPaused) {
  AnimatorController& controller = Controller();
  controller.AddState("Move", &Move());
  GameObject* scaled = GameObject::Create("Scaled");
  GameObject* unscaled = GameObject::Create("Unscaled");
  Play(scaled, controller);
  // The mode is set before the first step, so this animator never runs on game time.
  Play(unscaled, controller)->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);

  // A time scale of 0 stops game time, but the frame still lasts a quarter second of unscaled
  // time, which is what the second animator moves by.
  engine::Time::SetTimeScale(0.0f);
  Step(1, kStep);
  EXPECT_FLOAT_EQ(X(scaled), 0.0f);
  EXPECT_FLOAT_EQ(X(unscaled), 0.25f);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimatedObject) {
  AnimationClip& clip = Move();
  // Both events fall due in the same step, so one may still be waiting when the other has
  // destroyed the listener, the animator and their object.
  clip.AddEvent(Event(0.5f, "Vanish"));
  clip.AddEvent(Event(0.5f, "Finished"));
  AnimatorController& controller = Controller();
  controller.AddState("Vanish", &clip);
  GameObject* object = GameObject::Create("Ghost");
  object->AddComponent<Listener>();
  // Held as a Ref, which reads false once its target is destroyed. A plain pointer would dangle
  // here and could not be tested.
  const Ref<Animator> animator = Play(object, controller);

  Step(4, kStep);
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, AnInstantiatedCopyPlaysOnItsOwn) {
  AnimatorController& controller = Controller();
  controller.AddState("Move", &Move());
  GameObject* original = GameObject::Create("Original");
  Play(original, controller);
  // Brings the original to 0.5 so that the copy is made in the middle of playback.
  Step(2, kStep);

  GameObject* copy = engine::Instantiate(original);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  // The copy refers to the same controller object and does not get a duplicate of it.
  EXPECT_EQ(copied->Controller().Get(), &controller);
  Step(1, kStep);
  EXPECT_FLOAT_EQ(X(original), 0.75f);
  // The copy begins its state at time 0 and does not take over the original's progress, which
  // would have put it at 0.75.
  EXPECT_FLOAT_EQ(X(copy), 0.25f);
}

TEST_F(AnimatorTest, ManyAnimatorsAdvanceFromOneHandlerAndMayComeAndGoMidPass) {
  AnimatorController& cells = Controller();
  cells.AddState("Loop", &Move(WrapMode::Loop));
  AnimationClip& cue = Clip(WrapMode::Once);
  // At 0.4 the event lies between the first step (to 0.25) and the second (to 0.5), so it fires in
  // the second pass.
  cue.AddEvent(Event(0.4f, "Act"));
  AnimatorController& cueController = Controller();
  cueController.AddState("Cue", &cue);

  // First made, so first in each pass: what it does lands in the middle of the pass.
  GameObject* directorObject = GameObject::Create("Director");
  auto* director = directorObject->AddComponent<Director>();
  director->controller = &cells;
  Play(directorObject, cueController);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 300; ++i)
    Play(objects.emplace_back(GameObject::Create("Cell")), cells);
  // The last cell made is the victim. It leaves the list now, so that no later check follows a
  // pointer to a destroyed object.
  director->victim = objects.back();
  objects.pop_back();
  // With 301 animators alive, the phase still has a single handler, so the cost of registering
  // does not grow with the number of animators.
  EXPECT_EQ(Engine().GetFrameLoop().Phase(engine::FramePhase::Animation).Count(), 1u);
  EXPECT_EQ(Engine().GetFrameLoop().Phase(engine::FramePhase::Tweens).Count(), 0u);

  Step(1, kStep);
  EXPECT_FLOAT_EQ(X(objects.front()), 0.25f);
  // Still alive and moving after the first pass, so the next pass does have it waiting for its
  // turn when the cue comes.
  EXPECT_FLOAT_EQ(X(director->victim), 0.25f);
  Step(1, kStep);  // the cue: the last cell goes before its turn, a new one waits for the next pass
  // Stops the test if the cue never fired, because the lines below follow this pointer.
  ASSERT_NE(director->spawned, nullptr);
  // This cell's turn comes just before the victim's, so its 0.5 shows that removing a neighbour
  // during the pass neither skipped it nor moved it twice.
  EXPECT_FLOAT_EQ(X(objects.back()), 0.5f);
  EXPECT_FLOAT_EQ(X(director->spawned), 0.0f);
  Step(1, kStep);
  EXPECT_FLOAT_EQ(X(objects.front()), 0.75f);
  EXPECT_FLOAT_EQ(X(director->spawned), 0.25f);

  // An inactive object keeps its pose at 0.75, while the next cell goes on to 1, where a loop
  // reads 0.
  objects[7]->SetActive(false);
  Step(1, kStep);
  EXPECT_FLOAT_EQ(X(objects[7]), 0.75f);
  EXPECT_FLOAT_EQ(X(objects[8]), 0.0f);  // looped round
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

}  // namespace animator_test
