#pragma once
// Which Java runtime serves the process. A process has one Java VM, so this choice is process-wide: the
// in-process runtime (the desktop plug-in) unless a JNI runtime, or a test's own, was installed.

#include <memory>

#include "engine/java/JavaRuntime.h"

namespace engine {

class JavaInterop {
 public:
  // The runtime in use: the in-process runtime unless another one was installed.
  static JavaRuntime& Runtime();
  // Makes `runtime` the one in use and returns the previous one installed (nullptr for the in-process
  // default); installing nullptr goes back to the default.
  static std::unique_ptr<JavaRuntime> Install(std::unique_ptr<JavaRuntime> runtime);
};

}  // namespace engine
