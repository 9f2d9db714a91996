/*
 * Ties JavaProxy objects to the Java objects that stand for them, in both directions. ProxyObject
 * registers a JavaProxy under a fresh handle and has the Java helper build an object carrying it;
 * Java's calls come back with that handle through NativeCall to Dispatch, and a collected object's
 * handle comes back through NativeRelease. The table is shared by all threads and its mutex is not
 * recursive, so it is not held while Java code or a receiver runs. RegisterProxyNatives must have
 * bound both entry points before the first proxy is made.
 */
#include "engine/java/jni/detail/JniProxies.h"

#include <exception>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/java/JavaCallbackQueue.h"
#include "engine/java/JavaError.h"
#include "engine/java/jni/detail/JniClasses.h"
#include "engine/java/jni/detail/JniStrings.h"
#include "engine/java/jni/detail/JniValues.h"
#include "engine/java/jni/detail/JniVm.h"
#include "engine/log/Log.h"

namespace engine::jni {
namespace {

// `byHandle` owns: it keeps a JavaProxy alive until its Java object is released. `byProxy`, keyed
// by the proxy's Id, only finds the current Java object again, so that passing one JavaProxy twice
// gives Java the same object.
struct Table {
  std::mutex mutex;
  std::unordered_map<jlong, std::shared_ptr<JavaProxy>> byHandle;
  // The Java object each JavaProxy has now, held weakly so that Java alone decides its lifetime.
  struct Live {
    jlong handle = 0;
    jweak object = nullptr;
  };
  std::unordered_map<std::uint64_t, Live> byProxy;
  // Handles only count up and are not reused, so a late release cannot hit a newer proxy.
  jlong nextHandle = 1;
};

// Never destroyed: the Cleaner thread may release handles while the process exits.
Table& TheTable() {
  alignas(Table) static unsigned char storage[sizeof(Table)];
  static Table* table = std::construct_at(reinterpret_cast<Table*>(storage));
  return *table;
}

// The helper names each parameter type with one letter (see NativeProxy.java).
std::optional<JavaKind> KindOfCode(char code) {
  switch (code) {
    case 'V':
      return JavaKind::Void;
    case 'Z':
      return JavaKind::Bool;
    case 'I':
      return JavaKind::Int;
    case 'J':
      return JavaKind::Long;
    case 'S':
      return JavaKind::String;
    case 'A':
      return JavaKind::StringArray;
    case 'P':
      return JavaKind::Proxy;
    default:
      return std::nullopt;
  }
}

// Checks the whole call before running or queueing it, so a bad signature reaches Java as an
// exception on either thread. Once a call is queued, Java has its return, and a failure in the
// receiver can no longer reach it.
jobject Dispatch(JNIEnv* env, jlong handle, jstring methodName, jstring parameterCodes, jchar resultCode,
                 jobjectArray argArray) {
  LocalFrame frame(env, 16);
  // This copy of the shared_ptr keeps the proxy alive for the call, even if its handle is released
  // meanwhile.
  const std::shared_ptr<JavaProxy> proxy = FindProxy(handle);
  const std::string& owner = proxy->InterfaceName();
  const std::string method = ReadJavaString(env, methodName);
  const std::string codes = ReadJavaString(env, parameterCodes);
  JavaSignature parameters;
  for (char code : codes) {
    auto kind = KindOfCode(code);
    if (!kind || *kind == JavaKind::Void)
      throw JavaError(owner, method, "a parameter type the interop does not carry");
    parameters.push_back(*kind);
  }
  const std::string member = method + JavaSignatureText(parameters);
  // Without the range check the cast could cut a wide character down to a valid code: U+0156 would
  // become 0x56, which is 'V'.
  const auto result = resultCode < 128 ? KindOfCode(static_cast<char>(resultCode)) : std::nullopt;
  if (!result) throw JavaError(owner, member, "a result type the interop does not carry");
  if (!proxy->Implements(method, parameters))
    throw JavaError(owner, member, "the proxy implements no such method");

  JavaArgs args;
  const jsize count = argArray ? env->GetArrayLength(argArray) : 0;
  if (static_cast<std::size_t>(count) != parameters.size())
    throw JavaError(owner, member, "the arguments do not fit the parameter list");
  for (jsize i = 0; i < count; ++i) {
    jobject arg = env->GetObjectArrayElement(argArray, i);
    ThrowIfPending(env, owner, member);
    args.push_back(FromJavaObject(env, arg, parameters[static_cast<std::size_t>(i)], owner));
    env->DeleteLocalRef(arg);
  }

  if (!OnMainThread()) {
    if (*result != JavaKind::Void)
      throw JavaError(owner, member, "a callback with a result must come on the main thread");
    // The queued call owns copies of all it needs. The arguments are already engine values, as
    // local references and `env` must not leave this thread or call.
    JavaCallbackQueue::Post(
        [proxy, method, parameters, args = std::move(args)] { proxy->Invoke(method, parameters, args); });
    return nullptr;
  }
  const JavaValue value = proxy->Invoke(method, parameters, args);
  if (*result == JavaKind::Void) return nullptr;
  if (!value.Fits(*result)) throw JavaError(owner, member, "the receiver answered with another kind");
  // The result is a local reference made inside the frame, so it has to be carried out as the
  // frame is popped.
  return frame.PopKeeping(ToJavaObject(env, value, *result, owner));
}

// Java sees a C++ failure as the exception it can catch; nothing unwinds through its frames.
void ThrowInJava(JNIEnv* env, const char* message) {
  // JNI allows few calls while an exception is pending, and making the string and the new
  // exception are not among them.
  if (env->ExceptionCheck()) env->ExceptionClear();
  const Vm& vm = TheVm();
  jstring text = NewJavaString(env, message);
  if (!text) return;  // out of memory: that error is pending now
  auto failure = static_cast<jthrowable>(env->NewObject(vm.callbackFailure, vm.callbackFailureInit, text));
  env->DeleteLocalRef(text);
  if (!failure) return;
  env->Throw(failure);
  env->DeleteLocalRef(failure);
}

// The boundary to Java: noexcept, with every C++ exception caught and rethrown as a Java one. The
// null returned after a failure is not seen, as Java continues with the exception.
jobject JNICALL NativeCall(JNIEnv* env, jclass, jlong handle, jstring method, jstring parameters,
                           jchar result, jobjectArray args) noexcept {
  try {
    return Dispatch(env, handle, method, parameters, result, args);
  } catch (const std::exception& error) {
    ThrowInJava(env, error.what());
  } catch (...) {
    ThrowInJava(env, "a native callback failed with an unknown exception");
  }
  return nullptr;
}

// Called for a collected Java object, possibly off the main thread. An unknown handle is ignored.
void Release(jlong handle) {
  Table& table = TheTable();
  // Declared outside the locked block, so on the main thread the last owner is destroyed after the
  // mutex is free; a destructor that came back to the table would otherwise deadlock.
  std::shared_ptr<JavaProxy> released;
  {
    std::lock_guard lock(table.mutex);
    auto it = table.byHandle.find(handle);
    if (it == table.byHandle.end()) return;
    released = std::move(it->second);
    table.byHandle.erase(it);
    auto live = table.byProxy.find(released->Id());
    // The entry may already belong to a newer object. If handle 3 was collected and the same proxy
    // went to Java again as handle 4 before this release, `byProxy` holds 4 and must stay; only
    // handle 3's ownership ends.
    if (live != table.byProxy.end() && live->second.handle == handle) {
      Env()->DeleteWeakGlobalRef(live->second.object);
      table.byProxy.erase(live);
    }
  }
  // The JavaProxy's receivers belong to the main thread, and so does their destruction.
  if (!OnMainThread())
    JavaCallbackQueue::Post([released = std::move(released)]() mutable { released.reset(); });
}

void JNICALL NativeRelease(JNIEnv*, jclass, jlong handle) noexcept {
  try {
    Release(handle);
  } catch (const std::exception& error) {
    Log::Error(std::string("Java proxy release failed: ") + error.what());
  } catch (...) {
    Log::Error("Java proxy release failed");
  }
}

}  // namespace

jobject ProxyObject(JNIEnv* env, const std::shared_ptr<JavaProxy>& proxy) {
  Table& table = TheTable();
  {
    std::lock_guard lock(table.mutex);
    if (auto it = table.byProxy.find(proxy->Id()); it != table.byProxy.end()) {
      // A weak reference to a collected object gives null here, and then a new object is made
      // below. Taking a strong local reference also stops Java from collecting it before the
      // caller uses it.
      if (jobject live = env->NewLocalRef(it->second.object)) return live;
    }
  }
  // Outside the lock, since loading a class can run Java code.
  const JniClass& implemented = FindJniClass(env, proxy->InterfaceName());
  if (!implemented.isInterface)
    throw JavaError(implemented.name, "", "not an interface, so no proxy implements it");
  jlong handle;
  {
    std::lock_guard lock(table.mutex);
    handle = table.nextHandle++;
    // Registered before the Java object exists, so the handle already resolves if the object is
    // used at once.
    table.byHandle.emplace(handle, proxy);
  }
  const Vm& vm = TheVm();
  jobject object = env->CallStaticObjectMethod(vm.helperClass, vm.helperCreate, implemented.type, handle);
  // No Java object will release this handle, so the entry is taken back here, or the JavaProxy
  // would stay alive for good.
  if (auto text = TakeException(env)) {
    std::lock_guard lock(table.mutex);
    table.byHandle.erase(handle);
    throw JavaError(implemented.name, "", "no proxy: " + *text);
  }
  jweak weak = env->NewWeakGlobalRef(object);
  std::lock_guard lock(table.mutex);
  Table::Live& live = table.byProxy[proxy->Id()];
  if (live.object)
    env->DeleteWeakGlobalRef(live.object);  // an object Java collected; its release is on the way
  live = {handle, weak};
  return object;
}

// Returns an owning copy, so the caller's proxy outlives a release on another thread.
std::shared_ptr<JavaProxy> FindProxy(jlong handle) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.byHandle.find(handle);
  if (it == table.byHandle.end()) throw JavaError("tapfit.jni.NativeProxy", "", "the proxy was released");
  return it->second;
}

std::size_t LiveProxies() {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  return table.byHandle.size();
}

void RegisterProxyNatives(JNIEnv* env, jclass helper) {
  // The descriptors must match both the helper's native declarations and the C++ parameters after
  // `env` and the class: J is the handle, C the result code. The count passed below must match
  // this array.
  const JNINativeMethod methods[] = {
      {const_cast<char*>("call"),
       const_cast<char*>("(JLjava/lang/String;Ljava/lang/String;C[Ljava/lang/Object;)Ljava/lang/Object;"),
       reinterpret_cast<void*>(&NativeCall)},
      {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&NativeRelease)},
  };
  if (env->RegisterNatives(helper, methods, 2) != 0) {
    ThrowIfPending(env, "tapfit.jni.NativeProxy", "");
    throw JavaError("tapfit.jni.NativeProxy", "", "its native methods could not be bound");
  }
}

}  // namespace engine::jni
