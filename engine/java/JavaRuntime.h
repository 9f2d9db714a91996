#pragma once
// The Java side as the engine sees it: classes by fully qualified name, static calls and a static
// string field. Two runtimes implement it: the in-process one, which hosts the desktop plug-in, and the
// JNI one over a real Java VM.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/java/JavaValue.h"

namespace engine {

class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;

  // "in-process" or "jni", for logs and traces.
  virtual std::string_view Name() const = 0;
  // Throws JavaError when the class does not exist.
  virtual void FindClass(std::string_view className) = 0;
  // Calls the static method of `className` whose parameters the arguments fit and whose result is
  // `result` (Void for none). Throws JavaError for a missing class or method, arguments that fit no
  // parameter list, a result of another kind, or a Java exception.
  virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                               std::span<const JavaValue> args, JavaKind result) = 0;
  // Throws JavaError for a missing class or field; a null field reads as the empty string.
  virtual std::string GetStaticString(std::string_view className, std::string_view field) = 0;
};

}  // namespace engine
