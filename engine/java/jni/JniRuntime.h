#pragma once
// The Java runtime over a real Java VM, through JNI. A process has one VM: the first JniRuntime starts
// it (or joins one that is already running) and it lives until the process exits; later runtimes use
// the same VM and must ask for the same class path.
//
// Static calls are resolved as the in-process runtime resolves them: by name and by the arguments
// fitting a public static method's parameter list (null fits any reference, a proxy fits an interface
// it implements); no fit or more than one is a JavaError, and so is a Java exception, which is cleared.
// Every call releases the local references it made.
//
// Proxies: a JavaProxy passed as an argument becomes a java.lang.reflect.Proxy whose calls come back to
// it by method name and parameter list. The native side keeps the JavaProxy alive while Java can still
// reach the Java object (the same JavaProxy is the same Java object while that one lives), and lets it
// go on the main thread once Java has collected it. A callback made on the main thread runs at once;
// one made on another Java thread is queued for the main thread (JavaCallbackQueue), so it cannot
// return a result: such a call fails in Java. A C++ exception thrown by a receiver never unwinds through
// Java frames: it becomes a tapfit.jni.NativeCallbackException where Java called in.
//
// The main thread is the one that made the first JniRuntime.

#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaRuntime.h"

namespace engine {

struct JniOptions {
  // Folders and jars the VM loads classes from; it must hold the engine's helper classes
  // (tapfit.jni.*, built into <build>/java/engine).
  std::vector<std::string> classPath;
  // Further VM options ("-Xmx128m", "-Xcheck:jni"). The VM always runs with -Xrs: process signals
  // (quit, interrupt) belong to the engine.
  std::vector<std::string> vmOptions;
};

class JniRuntime final : public JavaRuntime {
 public:
  // Starts or joins the process's VM; throws JavaError when it cannot start, when the helper classes
  // are missing, or when the VM already runs with another class path.
  explicit JniRuntime(const JniOptions& options);

  std::string_view Name() const override { return "jni"; }
  void FindClass(std::string_view className) override;
  JavaValue CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> args,
                       JavaKind result) override;
  std::string GetStaticString(std::string_view className, std::string_view field) override;

  // Proxies whose Java objects Java has not collected yet (for tests and leak checks).
  static std::size_t LiveProxyCount();
};

}  // namespace engine
