/*
 * Calls static Java methods and reads static string fields in the process's VM. A call takes its
 * class from the class cache, picks the one overload its arguments fit, converts each argument to
 * a jvalue and calls through the cached method ID. JniRuntime adds no fields of its own: classes
 * and proxies sit in process-wide tables, so every runtime object sees the same ones. A Java
 * exception is turned into a JavaError before the value of the failed call is used.
 */
#include "engine/java/jni/JniRuntime.h"

#include <vector>

#include "engine/java/JavaError.h"
#include "engine/java/jni/detail/JniClasses.h"
#include "engine/java/jni/detail/JniProxies.h"
#include "engine/java/jni/detail/JniStrings.h"
#include "engine/java/jni/detail/JniValues.h"
#include "engine/java/jni/detail/JniVm.h"

namespace engine {
namespace {

// Goes through all the overloads even after one fits, because a second fit must be refused instead
// of letting the reflection order decide. With f(String) and f(String[]), a single null fits both,
// so that call is ambiguous. `named` separates a wrong method name from wrong arguments in the
// message.
const jni::JniStaticMethod& Resolve(JNIEnv* env, const jni::JniClass& type, std::string_view method,
                                    std::span<const JavaValue> args, JavaKind result) {
  const jni::JniStaticMethod* match = nullptr;
  bool named = false;
  for (const jni::JniStaticMethod& candidate : type.methods) {
    if (candidate.name != method) continue;
    named = true;
    if (!jni::ArgumentsFit(env, args, candidate)) continue;
    if (match) throw JavaError(type.name, std::string(method), "ambiguous call " + JavaArgsText(args));
    match = &candidate;
  }
  if (!match) {
    throw JavaError(type.name, std::string(method),
                    named ? "no overload takes " + JavaArgsText(args) : "no such static method");
  }
  // A result type the interop does not carry has an empty kind, which equals no JavaKind, so a
  // method returning double is refused here too.
  if (match->result.kind != result) {
    throw JavaError(type.name, std::string(method),
                    "returns " + match->result.name + ", not " + std::string(JavaKindName(result)));
  }
  return *match;
}

// Each kind needs its own JNI call, and `result` must be the method's real result kind, which
// Resolve has checked. The pending exception is looked at before the value is used, since a call
// that threw returns nothing meaningful.
JavaValue Invoke(JNIEnv* env, const jni::JniClass& type, const jni::JniStaticMethod& method,
                 const jvalue* args, JavaKind result) {
  switch (result) {
    case JavaKind::Void:
      env->CallStaticVoidMethodA(type.type, method.id, args);
      jni::ThrowIfPending(env, type.name, method.name);
      return JavaValue();
    case JavaKind::Bool: {
      const bool value = env->CallStaticBooleanMethodA(type.type, method.id, args);
      jni::ThrowIfPending(env, type.name, method.name);
      return JavaValue(value);
    }
    case JavaKind::Int: {
      const std::int32_t value = env->CallStaticIntMethodA(type.type, method.id, args);
      jni::ThrowIfPending(env, type.name, method.name);
      return JavaValue(value);
    }
    case JavaKind::Long: {
      const std::int64_t value = env->CallStaticLongMethodA(type.type, method.id, args);
      jni::ThrowIfPending(env, type.name, method.name);
      return JavaValue(value);
    }
    case JavaKind::String: {
      auto text = static_cast<jstring>(env->CallStaticObjectMethodA(type.type, method.id, args));
      jni::ThrowIfPending(env, type.name, method.name);
      // A null from Java stays a null JavaValue, distinct from an empty string.
      return text ? JavaValue(jni::ReadJavaString(env, text)) : JavaValue();
    }
    // Thrown before anything is called, so the Java method has not run.
    default:
      throw JavaError(type.name, method.name,
                      "a result of kind " + std::string(JavaKindName(result)) + " is not read here");
  }
}

}  // namespace

JniRuntime::JniRuntime(const JniOptions& options) {
  jni::StartVm(options);
}

void JniRuntime::FindClass(std::string_view className) {
  jni::FindJniClass(jni::Env(), className);
}

JavaValue JniRuntime::CallStatic(std::string_view className, std::string_view method,
                                 std::span<const JavaValue> args, JavaKind result) {
  JNIEnv* env = jni::Env();
  const jni::JniClass& type = jni::FindJniClass(env, className);
  // Resolved before any argument is converted, so a refused call creates no Java strings, arrays
  // or proxies.
  const jni::JniStaticMethod& target = Resolve(env, type, method, args, result);
  // One reference per argument, the result and an exception with its text.
  jni::LocalFrame frame(env, static_cast<int>(args.size()) + 8);
  // ArgumentsFit has matched the argument count and required a kind for each parameter, so the
  // index and the dereferenced kind below hold.
  std::vector<jvalue> values;
  values.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i)
    values.push_back(jni::ToJava(env, args[i], *target.parameters[i].kind, type.name));
  return Invoke(env, type, target, values.data(), result);
}

std::string JniRuntime::GetStaticString(std::string_view className, std::string_view field) {
  JNIEnv* env = jni::Env();
  const jni::JniClass& type = jni::FindJniClass(env, className);
  jni::LocalFrame frame(env, 8);
  const std::string name(field);
  // The descriptor is part of the lookup: a static field of another type counts as missing too.
  jfieldID id = env->GetStaticFieldID(type.type, name.c_str(), "Ljava/lang/String;");
  if (!id) {
    // NoSuchFieldError, or the class's initialiser failing on the way.
    auto text = jni::TakeException(env);
    if (text && text->starts_with("java.lang.NoSuchFieldError"))
      throw JavaError(type.name, name, "no such static field");
    throw JavaError(type.name, name, "exception: " + text.value_or("unknown"));
  }
  auto value = static_cast<jstring>(env->GetStaticObjectField(type.type, id));
  jni::ThrowIfPending(env, type.name, name);
  return jni::ReadJavaString(env, value);
}

std::size_t JniRuntime::LiveProxyCount() {
  return jni::LiveProxies();
}

}  // namespace engine
