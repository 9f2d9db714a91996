#pragma once
// The Java VM of the JNI tests: the engine's helper classes and the Java test plug-in on its class path,
// the JNI checker on. The checker's complaints reach the engine log as "Java VM: ..." warnings, and
// JniTest fails a test during which one appeared.

#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>

#include "engine/java/JavaInterop.h"
#include "engine/java/jni/JniRuntime.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"

namespace jnitest {

engine::JniOptions TestOptions();

// This thread's JNIEnv, for tests that speak JNI themselves.
JNIEnv* TestEnv();

// A local frame of `capacity` on this thread for the scope: the checker reports any reference left in
// it beyond the capacity.
class SmallLocalFrame {
 public:
  explicit SmallLocalFrame(int capacity);
  ~SmallLocalFrame();
  SmallLocalFrame(const SmallLocalFrame&) = delete;
  SmallLocalFrame& operator=(const SmallLocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

// Each test has the JNI runtime installed and fails when the VM's checker complained.
class JniTest : public ::testing::Test {
 protected:
  JniTest();
  ~JniTest() override;
  void TearDown() override;

  // The VM's complaints so far in this test.
  std::string VmWarnings() const;

  engine::MemoryLogSink log_;
  engine::ScopedLogSink logScope_{log_};
  engine::JniRuntime* runtime_ = nullptr;

 private:
  std::unique_ptr<engine::JavaRuntime> previous_;
};

}  // namespace jnitest
