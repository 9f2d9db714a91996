#pragma once
// JavaValue to Java and back. References made here are local: the caller's LocalFrame takes them.

#include <jni.h>

#include <string_view>

#include "engine/java/JavaValue.h"

namespace engine::jni {

// The argument for a parameter of `kind` (the value fits it); throws JavaError naming `owner`.
jvalue ToJava(JNIEnv* env, const JavaValue& value, JavaKind kind, std::string_view owner);
// A boxed form for Object slots (a proxy call's result): Boolean, Integer, Long, String, String[].
jobject ToJavaObject(JNIEnv* env, const JavaValue& value, JavaKind kind, std::string_view owner);
// The value of a Java object handed to native code as `kind` (boxed primitives unboxed); a proxy slot
// carries the native handle of one of the runtime's own proxies, as a Long.
JavaValue FromJavaObject(JNIEnv* env, jobject object, JavaKind kind, std::string_view owner);

}  // namespace engine::jni
