/*
 * Converts values between the engine and Java. ToJava fills the jvalue of a static call with raw
 * primitives, ToJavaObject boxes them for a callback's result, and both leave strings, arrays and
 * proxies to Reference. FromJavaObject goes the other way for callback arguments. The objects
 * returned are local references, which the caller's frame has to release, and `owner` only names
 * the class in errors.
 */
#include "engine/java/jni/detail/JniValues.h"

#include <string>

#include "engine/java/JavaError.h"
#include "engine/java/jni/detail/JniProxies.h"
#include "engine/java/jni/detail/JniStrings.h"
#include "engine/java/jni/detail/JniVm.h"

namespace engine::jni {
namespace {

void Check(JNIEnv* env, std::string_view owner) {
  ThrowIfPending(env, owner, "");
}

// Builds the array element by element, checking after each step, because no further JNI call may
// be made with an exception pending.
jobject NewStringArray(JNIEnv* env, const JavaStringArray& items, std::string_view owner) {
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(items.size()), TheVm().stringClass, nullptr);
  Check(env, owner);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;  // the array starts out all null
    jstring item = NewJavaString(env, *items[i]);
    Check(env, owner);
    env->SetObjectArrayElement(array, static_cast<jsize>(i), item);
    // The array now holds the string; dropping the local reference keeps the number in use
    // constant however long the array is.
    env->DeleteLocalRef(item);
    Check(env, owner);
  }
  return array;
}

// Null elements stay nullopt, so they remain distinct from empty strings, as in NewStringArray.
JavaStringArray ReadStringArray(JNIEnv* env, jobjectArray array, std::string_view owner) {
  JavaStringArray items;
  const jsize count = env->GetArrayLength(array);
  items.reserve(static_cast<std::size_t>(count));
  for (jsize i = 0; i < count; ++i) {
    auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    Check(env, owner);
    if (item) {
      items.emplace_back(ReadJavaString(env, item));
      env->DeleteLocalRef(item);
    } else {
      items.emplace_back(std::nullopt);
    }
  }
  return items;
}

// A null value gives a null reference whatever the kind, so the As... calls below only see real
// values. Primitive kinds and Void have no reference form here and throw.
jobject Reference(JNIEnv* env, const JavaValue& value, JavaKind kind, std::string_view owner) {
  if (value.IsNull()) return nullptr;
  switch (kind) {
    case JavaKind::String: {
      jstring text = NewJavaString(env, value.AsString());
      Check(env, owner);
      return text;
    }
    case JavaKind::StringArray:
      return NewStringArray(env, value.AsStringArray(), owner);
    case JavaKind::Proxy:
      return ProxyObject(env, value.AsProxy());
    default:
      throw JavaError(std::string(owner), "", "no Java reference for " + std::string(JavaKindName(kind)));
  }
}

}  // namespace

// `kind` is the parameter's kind, not the value's, and decides which union member is set. It has
// to match the Java signature, since JNI reads that member without checking.
jvalue ToJava(JNIEnv* env, const JavaValue& value, JavaKind kind, std::string_view owner) {
  jvalue converted{};
  switch (kind) {
    case JavaKind::Bool:
      converted.z = value.AsBool() ? JNI_TRUE : JNI_FALSE;
      return converted;
    case JavaKind::Int:
      converted.i = value.AsInt();
      return converted;
    case JavaKind::Long:
      converted.j = value.AsLong();
      return converted;
    default:
      converted.l = Reference(env, value, kind, owner);
      return converted;
  }
}

// A reflective call hands its result back as an Object, so primitives need their wrapper classes.
jobject ToJavaObject(JNIEnv* env, const JavaValue& value, JavaKind kind, std::string_view owner) {
  const Vm& vm = TheVm();
  jobject boxed = nullptr;
  switch (kind) {
    case JavaKind::Bool:
      boxed = env->CallStaticObjectMethod(vm.booleanClass, vm.booleanValueOf,
                                          value.AsBool() ? JNI_TRUE : JNI_FALSE);
      break;
    case JavaKind::Int:
      // The arguments go through a variadic call, which converts nothing to the Java parameter
      // type; the casts here and for Long give them the exact width JNI reads.
      boxed =
          env->CallStaticObjectMethod(vm.integerClass, vm.integerValueOf, static_cast<jint>(value.AsInt()));
      break;
    case JavaKind::Long:
      boxed = env->CallStaticObjectMethod(vm.longClass, vm.longValueOf, static_cast<jlong>(value.AsLong()));
      break;
    default:
      return Reference(env, value, kind, owner);
  }
  Check(env, owner);
  return boxed;
}

// Null is accepted only for the three reference kinds; a null where a primitive is expected
// throws.
JavaValue FromJavaObject(JNIEnv* env, jobject object, JavaKind kind, std::string_view owner) {
  const Vm& vm = TheVm();
  if (!object) {
    if (kind == JavaKind::String || kind == JavaKind::StringArray || kind == JavaKind::Proxy)
      return JavaValue();
    throw JavaError(std::string(owner), "", "null for a " + std::string(JavaKindName(kind)));
  }
  // The helper passes what the interface method declares; a mismatch must not reach a typed JNI call.
  const jclass expected[] = {nullptr,        vm.booleanClass,     vm.integerClass, vm.longClass,
                             vm.stringClass, vm.stringArrayClass, vm.longClass};
  static_assert(static_cast<int>(JavaKind::Proxy) == 6);
  // The table is indexed by JavaKind, so its order must follow the enum; the assertion pins only
  // Proxy's place. Proxy expects a Long, because a proxy argument arrives as its handle. The null
  // first slot makes its kind fail the check below.
  const jclass type = expected[static_cast<int>(kind)];
  if (!type || !env->IsInstanceOf(object, type))
    throw JavaError(std::string(owner), "", "a Java value that is no " + std::string(JavaKindName(kind)));
  switch (kind) {
    case JavaKind::Bool: {
      const bool value = env->CallBooleanMethod(object, vm.booleanValue);
      Check(env, owner);
      return JavaValue(value);
    }
    case JavaKind::Int: {
      const std::int32_t value = env->CallIntMethod(object, vm.intValue);
      Check(env, owner);
      return JavaValue(value);
    }
    case JavaKind::Long: {
      const std::int64_t value = env->CallLongMethod(object, vm.longValue);
      Check(env, owner);
      return JavaValue(value);
    }
    case JavaKind::String:
      return JavaValue(ReadJavaString(env, static_cast<jstring>(object)));
    case JavaKind::StringArray:
      return JavaValue(ReadStringArray(env, static_cast<jobjectArray>(object), owner));
    case JavaKind::Proxy: {
      // The handle leads back to the original JavaProxy, so the receiver gets the same object the
      // engine passed out. A handle already released throws.
      const jlong handle = env->CallLongMethod(object, vm.longValue);
      Check(env, owner);
      return JavaValue(FindProxy(handle));
    }
    default:
      throw JavaError(std::string(owner), "", "no value of kind " + std::string(JavaKindName(kind)));
  }
}

}  // namespace engine::jni
