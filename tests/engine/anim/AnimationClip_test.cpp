/*
 * Checks a clip on its own, with no animator: which events a span of time passes, and where the
 * clip's length comes from. The event test is a table in which each row builds a new one-second
 * clip, asks it for the events between two times and compares the answer as text. State time keeps
 * counting across loops and turns, so in the table 1.5 means the middle of the second pass.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::EventOccurrence;
using engine::WrapMode;

AnimationEvent At(float time, std::string name) {
  AnimationEvent event;
  event.time = time;
  event.functionName = std::move(name);
  return event;
}

// "name@stateTime" for every pass, in order.
std::vector<std::string> Passes(const AnimationClip& clip, float from, float to, bool includeFrom) {
  std::vector<EventOccurrence> occurrences;
  clip.CollectEvents(from, to, includeFrom, occurrences);
  std::vector<std::string> passes;
  for (const EventOccurrence& occurrence : occurrences) {
    char time[16];
    // %g drops trailing zeros, so 1.0 prints as "1" and 0.5 as "0.5", which is how the table
    // spells them.
    std::snprintf(time, sizeof(time), "%g", occurrence.stateTime);
    passes.push_back(clip.Events()[occurrence.index].functionName + "@" + time);
  }
  return passes;
}

struct Case {
  std::string name;
  WrapMode mode;
  float from;
  float to;
  // Whether an event exactly at `from` counts. A first step needs it to report start@0. Later
  // steps leave it off, so the step that ends at 1 reports "end" and the one from 1 to 3 does not
  // repeat it.
  bool includeFrom;
  std::vector<std::string> expected;
};

TEST(AnimationClipTest, EventsFireOncePerPass) {
  const std::vector<Case> cases = {
      {"start includes time 0", WrapMode::Once, 0.0f, 0.25f, true, {"start@0"}},
      {"a later frame does not", WrapMode::Once, 0.25f, 0.5f, false, {"middle@0.5"}},
      {"end reached", WrapMode::Once, 0.75f, 1.0f, false, {"end@1"}},
      {"past the end, nothing more", WrapMode::Once, 1.0f, 3.0f, false, {}},
      {"clamp forever the same", WrapMode::ClampForever, 0.9f, 5.0f, false, {"end@1"}},
      {"loop wrap passes end and start", WrapMode::Loop, 0.75f, 1.25f, false, {"end@1", "start@1"}},
      {"a looping end event is not a start", WrapMode::Loop, 0.0f, 0.25f, true, {"start@0"}},
      {"two loops in one step",
       WrapMode::Loop,
       0.6f,
       2.6f,
       false,
       {"end@1", "start@1", "middle@1.5", "end@2", "start@2", "middle@2.5"}},
      {"ping-pong turns at the end once", WrapMode::PingPong, 0.75f, 1.25f, false, {"end@1"}},
      {"ping-pong passes the middle both ways",
       WrapMode::PingPong,
       0.25f,
       1.75f,
       false,
       {"middle@0.5", "end@1", "middle@1.5"}},
      {"ping-pong turns at the start once", WrapMode::PingPong, 1.75f, 2.25f, false, {"start@2"}},
      {"backwards", WrapMode::Once, 0.75f, 0.25f, false, {"middle@0.5"}},
      {"no time passes", WrapMode::Loop, 0.5f, 0.5f, false, {}},
  };
  for (const Case& c : cases) {
    AnimationClip clip;
    clip.SetLength(1.0f);
    clip.SetWrapMode(c.mode);
    // The events go in out of time order while the expected lists follow the order of passing, so
    // this also checks that the clip does the ordering.
    clip.AddEvent(At(1.0f, "end"));
    clip.AddEvent(At(0.0f, "start"));
    clip.AddEvent(At(0.5f, "middle"));
    EXPECT_EQ(Passes(clip, c.from, c.to, c.includeFrom), c.expected) << c.name;
  }
}

TEST(AnimationClipTest, LengthComesFromTheCurvesUnlessAuthored) {
  AnimationClip clip;
  EXPECT_FLOAT_EQ(clip.Length(), 0.0f);
  clip.SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.5f, 1.0f));
  clip.SetCurve("Child", AnimatedProperty::ScaleY, AnimationCurve::Linear(0.0f, 0.0f, 2.5f, 1.0f));
  EXPECT_FLOAT_EQ(clip.Length(), 2.5f);
  // The same target replaces its curve.
  clip.SetCurve("Child", AnimatedProperty::ScaleY, AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
  EXPECT_EQ(clip.Curves().size(), 2u);
  // The longest curve now ends at 1.5, so the length has to shrink after a replacement, not just
  // grow.
  EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
  // An authored length wins over the curves, even where it runs past the last key.
  clip.SetLength(4.0f);
  EXPECT_FLOAT_EQ(clip.Length(), 4.0f);
}

}  // namespace
