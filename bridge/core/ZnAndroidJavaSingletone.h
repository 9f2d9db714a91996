#pragma once
// Static calls into the plug-in's Java class of service T, "com.orvane.{name}.{name}", where the name is
// T's simple type name unless RegisterClassName set another before the first call. The class handle is
// made on the first call and kept for the process.
//
//   using Java = ZnAndroidJavaSingletone<ZnActivity>;
//   Java::CallStatic("ZnActivityShowToast", {text});
//   bool update = Java::CallStatic<bool>("ZnActivityIsNeedToUpdate", {});

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/java/JavaClass.h"
#include "engine/java/JavaValue.h"
#include "engine/reflect/TypeName.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

template <class T>
class ZnAndroidJavaSingletone {
 public:
  // Takes effect only before the first call through T; an empty name means T's simple type name.
  static void RegisterClassName(std::string name) {
    if (instance && name != className) {
      CustomDebug::LogWarning("ZnAndroidJavaSingletone: " + instance->Name() + " is in use already; " +
                              "the class name \"" + name + "\" has no effect");
    }
    className = std::move(name);
  }

  // The static method `methodName` with `args` in its parameter order. A missing class or method, or a
  // Java exception, is an engine::JavaError for the caller.
  static void CallStatic(std::string_view methodName, const engine::JavaArgs& args) {
    Handle().CallStatic(methodName, args);
  }
  // ReturnType is bool, std::int32_t or std::string.
  template <class ReturnType>
  static ReturnType CallStatic(std::string_view methodName, const engine::JavaArgs& args) {
    return Handle().template CallStatic<ReturnType>(methodName, args);
  }

 private:
  static const engine::JavaClass& Handle() {
    if (instance) return *instance;
    if (className.empty()) className = std::string(engine::SimpleTypeName(engine::TypeName<T>()));
    // A class that is not there throws here and leaves no handle, so the next call looks again.
    instance = std::make_unique<engine::JavaClass>("com.orvane." + className + "." + className);
    return *instance;
  }

  static inline std::unique_ptr<const engine::JavaClass> instance;
  static inline std::string className;
};

}  // namespace tapfit
