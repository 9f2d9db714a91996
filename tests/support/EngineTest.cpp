/*
 * Creates an engine per test and turns finger events into input followed by a frame, so a touch
 * has been delivered when its helper returns.
 */
#include "support/EngineTest.h"

#include "engine/input/InputState.h"
#include "engine/log/Log.h"

namespace testsupport {

EngineTest::EngineTest(engine::EngineOptions options) : consoleWas_(engine::Log::ConsoleEnabled()) {
  // Tests read the log through the memory sink; the console stays quiet unless asked for.
  engine::Log::SetConsoleEnabled(std::getenv("TAPFIT_TEST_LOG") != nullptr);
  // The log sink members are initialised before this body, so they are in place for startup
  // messages.
  engine_ = std::make_unique<engine::Engine>(options);
}

EngineTest::~EngineTest() {
  // The engine shuts down first, while the console setting chosen for the test still applies.
  engine_.reset();
  engine::Log::SetConsoleEnabled(consoleWas_);
}

void EngineTest::Step(int frames, float delta) {
  for (int i = 0; i < frames; ++i)
    engine_->Step(delta);
}

void EngineTest::FingerDown(int finger, engine::Vector2 at) {
  engine_->GetInput().TouchDown(finger, at);
  Step();
}

void EngineTest::FingerMove(int finger, engine::Vector2 to) {
  engine_->GetInput().TouchMove(finger, to);
  Step();
}

void EngineTest::FingerUp(int finger, engine::Vector2 at) {
  engine_->GetInput().TouchUp(finger, at);
  Step();
}

void EngineTest::FingerTap(int finger, engine::Vector2 at) {
  FingerDown(finger, at);
  FingerUp(finger, at);
}

}  // namespace testsupport
