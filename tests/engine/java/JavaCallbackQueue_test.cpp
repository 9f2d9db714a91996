/*
 * Checks that callbacks posted to the queue wait until the next engine step and then run in order
 * on the main thread, ahead of the delegates of the input phase. A callback that throws is logged
 * and does not stop the ones after it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/java/JavaCallbackQueue.h"
#include "engine/object/FrameLoop.h"
#include "support/EngineTest.h"

namespace {

using engine::JavaCallbackQueue;

class JavaCallbackQueueTest : public testsupport::EngineTest {
 protected:
  std::vector<std::string> seen_;
};

TEST_F(JavaCallbackQueueTest, AnotherThreadsCallbackRunsOnTheMainThreadAtTheFramesInputStage) {
  std::thread::id ranOn;
  std::thread java([&] {
    JavaCallbackQueue::Post([&] {
      ranOn = std::this_thread::get_id();
      seen_.push_back("callback");
    });
  });
  // Joined before the step, so the callback is surely queued; seen_ is still empty because posting
  // does not run it.
  java.join();
  EXPECT_TRUE(seen_.empty());
  engine::Delegate<void()> input([this] { seen_.push_back("input phase"); });
  Engine().GetFrameLoop().Phase(engine::FramePhase::Input).Add(input);
  Step();
  Engine().GetFrameLoop().Phase(engine::FramePhase::Input).Remove(input);
  EXPECT_EQ(seen_, (std::vector<std::string>{"callback", "input phase"}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(JavaCallbackQueueTest, WhatACallbackPostsWaitsForTheNextFrameAndFailuresAreLogged) {
  JavaCallbackQueue::Post([this] {
    seen_.push_back("first");
    // Posted while the queue is being worked through, so it runs in the second step. Otherwise a
    // callback that reposts itself could keep a frame from ending.
    JavaCallbackQueue::Post([this] { seen_.push_back("posted by first"); });
  });
  JavaCallbackQueue::Post([] { throw std::runtime_error("receiver broke"); });
  JavaCallbackQueue::Post([this] { seen_.push_back("after the failure"); });
  Step();
  EXPECT_EQ(seen_, (std::vector<std::string>{"first", "after the failure"}));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "receiver broke"));
  Step();
  EXPECT_EQ(seen_.back(), "posted by first");
  EXPECT_EQ(JavaCallbackQueue::PendingCount(), 0u);
}

}  // namespace
