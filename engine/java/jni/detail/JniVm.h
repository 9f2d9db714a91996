#pragma once
// The process's Java VM as the JNI runtime uses it: the VM itself, the main thread, the classes and
// methods of java.lang the runtime calls, each thread's JNIEnv, local frames and exception text.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/java/jni/JniRuntime.h"

namespace engine::jni {

// Global references, made once when the VM starts and kept for the process.
struct Vm {
  JavaVM* vm = nullptr;
  std::thread::id mainThread;
  std::string classPath;  // as the first runtime asked for it, ':'-separated

  jclass stringClass = nullptr;
  jclass booleanClass = nullptr;
  jclass integerClass = nullptr;
  jclass longClass = nullptr;
  jclass booleanType = nullptr;  // boolean.class and its kin, to classify parameter types
  jclass intType = nullptr;
  jclass longType = nullptr;
  jclass voidType = nullptr;
  jclass stringArrayClass = nullptr;
  jclass helperClass = nullptr;             // tapfit.jni.NativeProxy
  jclass callbackFailure = nullptr;         // tapfit.jni.NativeCallbackException
  jmethodID callbackFailureInit = nullptr;  // its (String) constructor

  jmethodID classTypeName = nullptr;  // Class.getTypeName, for messages
  jmethodID classIsInterface = nullptr;
  jmethodID classGetMethods = nullptr;
  jmethodID methodGetName = nullptr;
  jmethodID methodGetModifiers = nullptr;
  jmethodID methodGetParameterTypes = nullptr;
  jmethodID methodGetReturnType = nullptr;
  jmethodID objectToString = nullptr;
  jmethodID booleanValueOf = nullptr;
  jmethodID booleanValue = nullptr;
  jmethodID integerValueOf = nullptr;
  jmethodID intValue = nullptr;
  jmethodID longValueOf = nullptr;
  jmethodID longValue = nullptr;
  jmethodID helperCreate = nullptr;  // NativeProxy.create(Class, long)
};

// Starts the VM, or checks that the running one has the class path asked for; throws JavaError.
const Vm& StartVm(const JniOptions& options);
// The started VM; only valid after StartVm succeeded.
const Vm& TheVm();
// This thread's JNIEnv; a thread the VM does not know yet is attached (as a daemon) until it ends.
JNIEnv* Env();
bool OnMainThread();

// Clears a pending Java exception and returns its text ("java.lang.IllegalStateException: boom").
std::optional<std::string> TakeException(JNIEnv* env);
// Turns a pending Java exception into a JavaError naming the class and member.
void ThrowIfPending(JNIEnv* env, std::string_view className, std::string_view member);

// "com.example.Outer$Inner" -> "com/example/Outer$Inner".
std::string BinaryName(std::string_view className);

// A local reference frame for the length of a scope: every local reference made inside it goes when
// the scope ends, also when an exception leaves it.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, int capacity);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

  // Ends the frame early, keeping `result` as a reference in the enclosing frame.
  jobject PopKeeping(jobject result);

 private:
  JNIEnv* env_;
  bool popped_ = false;
};

}  // namespace engine::jni
