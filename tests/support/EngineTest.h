#pragma once
// A fresh engine for each test, a log that the test can read, and frame stepping with a fixed delta.
// The engine shuts down after the test body, and its objects still get OnDisable and OnDestroy then:
// a subscriber that captures a local of the test body by reference must be removed before the body
// ends, or capture shared state instead.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "engine/math/Vector2.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit EngineTest(engine::EngineOptions options = {});

  // Options of an engine that reports a release build (diagnostics off).
  static engine::EngineOptions ReleaseBuild() {
    engine::EngineOptions options;
    options.debugBuild = false;
    return options;
  }
  ~EngineTest() override;

  // Runs `frames` frames of `delta` seconds each.
  void Step(int frames = 1, float delta = kFrame);

  // A touch event of `finger` and the frame that delivers it.
  void FingerDown(int finger, engine::Vector2 at);
  void FingerMove(int finger, engine::Vector2 to);
  void FingerUp(int finger, engine::Vector2 at);
  // Down in one frame, up in the next.
  void FingerTap(int finger, engine::Vector2 at);

  engine::Engine& Engine() { return *engine_; }
  engine::MemoryLogSink& LogSink() { return log_; }

 private:
  engine::MemoryLogSink log_;
  engine::ScopedLogSink logScope_{log_};
  bool consoleWas_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
