#pragma once
// Java classes as the JNI runtime calls them: found by name once, with their public static methods
// read by reflection and classified into the kinds the interop carries. Kept for the process, as a
// class handle is never released.

#include <jni.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaValue.h"

namespace engine::jni {

// A parameter or result type: a kind the interop carries, or none (double, Object, ...), which makes
// a method that uses it uncallable here.
struct JniType {
  std::optional<JavaKind> kind;
  jclass interfaceType = nullptr;  // for a proxy: the interface it must implement
  std::string name;                // the Java name, for messages
};

struct JniStaticMethod {
  std::string name;
  std::vector<JniType> parameters;
  JniType result;
  jmethodID id = nullptr;
};

struct JniClass {
  std::string name;
  jclass type = nullptr;
  bool isInterface = false;
  std::vector<JniStaticMethod> methods;
};

// The class named `className` (dots, '$' for a nested class); throws JavaError when there is none.
const JniClass& FindJniClass(JNIEnv* env, std::string_view className);

// Whether `args` can be passed to `method`: each fits its kind, a proxy implements the interface.
bool ArgumentsFit(JNIEnv* env, std::span<const JavaValue> args, const JniStaticMethod& method);

}  // namespace engine::jni
