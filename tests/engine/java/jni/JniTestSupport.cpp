#include "JniTestSupport.h"

#include "engine/java/JavaCallbackQueue.h"

namespace jnitest {

engine::JniOptions TestOptions() {
  // One small, quick VM: the serial collector (System.gc() is a full collection), little heap, no
  // optimising compiler to wait for.
  return {{TAPFIT_JAVA_CLASS_PATH},
          {"-Xcheck:jni", "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1"}};
}

JNIEnv* TestEnv() {
  JavaVM* vm = nullptr;
  jsize count = 0;
  JNI_GetCreatedJavaVMs(&vm, 1, &count);
  JNIEnv* env = nullptr;
  if (count == 0 || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) != JNI_OK) return nullptr;
  return env;
}

SmallLocalFrame::SmallLocalFrame(int capacity) : env_(TestEnv()) {
  env_->PushLocalFrame(capacity);
}

SmallLocalFrame::~SmallLocalFrame() {
  env_->PopLocalFrame(nullptr);
}

JniTest::JniTest() {
  auto runtime = std::make_unique<engine::JniRuntime>(TestOptions());
  runtime_ = runtime.get();
  previous_ = engine::JavaInterop::Install(std::move(runtime));
}

JniTest::~JniTest() {
  engine::JavaCallbackQueue::RunPending();  // nothing a test queued reaches the next one
  engine::JavaInterop::Install(std::move(previous_));
}

void JniTest::TearDown() {
  EXPECT_EQ(VmWarnings(), "");
}

std::string JniTest::VmWarnings() const {
  std::string text;
  for (const engine::LogEntry& entry : log_.Entries()) {
    if (entry.message.starts_with("Java VM:")) text += entry.message + "\n";
  }
  return text;
}

}  // namespace jnitest
