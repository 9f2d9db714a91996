/*
 * Looks Java classes up by name, reads their static methods through reflection and keeps the
 * outcome for the life of the process. FindJniClass answers from the cache or has Load build an
 * entry, in which Classify maps each parameter and result type to an interop kind. ArgumentsFit
 * then checks a call's arguments against such an entry, and may itself load the class of a proxy's
 * interface. The mutex guards just the map; a finished entry is const and can be read without it.
 */
#include "engine/java/jni/detail/JniClasses.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/java/JavaError.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/jni/detail/JniStrings.h"
#include "engine/java/jni/detail/JniVm.h"

namespace engine::jni {
namespace {

constexpr jint kStatic = 0x0008;  // java.lang.reflect.Modifier.STATIC

// Together with std::equal_to<>, this lets the map be searched with a string_view without building
// a std::string for each call.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// The unique_ptr keeps each JniClass at a fixed address while the map grows, so references handed
// out earlier stay valid.
struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, std::unique_ptr<const JniClass>, StringHash, std::equal_to<>> classes;
};

// Never destroyed, like the VM the classes live in.
Cache& TheCache() {
  alignas(Cache) static unsigned char storage[sizeof(Cache)];
  static Cache* cache = std::construct_at(reinterpret_cast<Cache*>(storage));
  return *cache;
}

// The text only serves messages, so a failure here is cleared and gives "?" instead of hiding the
// error or type being reported.
std::string TypeName(JNIEnv* env, jclass type) {
  auto name = static_cast<jstring>(env->CallObjectMethod(type, TheVm().classTypeName));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "?";
  }
  std::string text = ReadJavaString(env, name);
  env->DeleteLocalRef(name);
  return text;
}

// Tries the exact types first; what is left becomes a Proxy when it is an interface, and otherwise
// has no kind. Object, a class, thus ends without a kind, while Runnable becomes a Proxy.
JniType Classify(JNIEnv* env, jclass type) {
  const Vm& vm = TheVm();
  const std::pair<jclass, JavaKind> known[] = {
      {vm.booleanType, JavaKind::Bool},   {vm.intType, JavaKind::Int},
      {vm.longType, JavaKind::Long},      {vm.voidType, JavaKind::Void},
      {vm.stringClass, JavaKind::String}, {vm.stringArrayClass, JavaKind::StringArray},
  };
  for (const auto& [candidate, kind] : known) {
    if (env->IsSameObject(type, candidate)) return {kind, nullptr, std::string(JavaKindName(kind))};
  }
  JniType other{std::nullopt, nullptr, TypeName(env, type)};
  const bool isInterface = env->CallBooleanMethod(type, vm.classIsInterface);
  ThrowIfPending(env, other.name, "");
  if (isInterface) {
    other.kind = JavaKind::Proxy;
    // The local reference goes away with the caller's frame, but ArgumentsFit needs the interface
    // for as long as the class is cached.
    other.interfaceType = static_cast<jclass>(env->NewGlobalRef(type));
  }
  return other;
}

// Gives nullopt for an instance method. A static method with a type the interop cannot carry is
// still returned, so that a call to it is told that no overload takes its arguments, not that the
// name is unknown.
std::optional<JniStaticMethod> ReadStaticMethod(JNIEnv* env, jobject method) {
  const Vm& vm = TheVm();
  LocalFrame frame(env, 16);
  const jint modifiers = env->CallIntMethod(method, vm.methodGetModifiers);
  ThrowIfPending(env, "java.lang.reflect.Method", "getModifiers");
  if ((modifiers & kStatic) == 0) return std::nullopt;
  JniStaticMethod read;
  auto name = static_cast<jstring>(env->CallObjectMethod(method, vm.methodGetName));
  ThrowIfPending(env, "java.lang.reflect.Method", "getName");
  read.name = ReadJavaString(env, name);
  auto parameters = static_cast<jobjectArray>(env->CallObjectMethod(method, vm.methodGetParameterTypes));
  ThrowIfPending(env, "java.lang.reflect.Method", "getParameterTypes");
  const jsize count = parameters ? env->GetArrayLength(parameters) : 0;
  for (jsize i = 0; i < count; ++i) {
    auto type = static_cast<jclass>(env->GetObjectArrayElement(parameters, i));
    ThrowIfPending(env, "java.lang.reflect.Method", "getParameterTypes");
    read.parameters.push_back(Classify(env, type));
    // Released in each round, so a long parameter list does not pile up references in the frame.
    env->DeleteLocalRef(type);
  }
  auto result = static_cast<jclass>(env->CallObjectMethod(method, vm.methodGetReturnType));
  ThrowIfPending(env, "java.lang.reflect.Method", "getReturnType");
  read.result = Classify(env, result);
  read.id = env->FromReflectedMethod(method);
  return read;
}

std::unique_ptr<const JniClass> Load(JNIEnv* env, std::string_view className) {
  // An embedded NUL is refused below because c_str() would end there for JNI and look up a shorter
  // name.
  const std::string name(className);
  // The binary name of a nested class uses '$'; a '/' name is JNI's spelling, not ours.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    throw JavaError(name, "", "class not found");
  LocalFrame frame(env, 8);
  jclass local = env->FindClass(BinaryName(name).c_str());
  if (!local) {
    // Clears the pending exception, which would otherwise upset the next JNI call; its text is
    // dropped.
    TakeException(env);
    throw JavaError(name, "", "class not found");
  }
  auto loaded = std::make_unique<JniClass>();
  loaded->name = name;
  loaded->isInterface = env->CallBooleanMethod(local, TheVm().classIsInterface);
  ThrowIfPending(env, name, "");
  auto methods = static_cast<jobjectArray>(env->CallObjectMethod(local, TheVm().classGetMethods));
  ThrowIfPending(env, name, "");
  const jsize count = env->GetArrayLength(methods);
  for (jsize i = 0; i < count; ++i) {
    jobject method = env->GetObjectArrayElement(methods, i);
    ThrowIfPending(env, name, "");
    auto read = ReadStaticMethod(env, method);
    // A class may have far more methods than the frame has room for, so each reference goes at
    // once.
    env->DeleteLocalRef(method);
    if (read) loaded->methods.push_back(std::move(*read));
  }
  // The cached method IDs hold only while the class stays loaded, and this global reference keeps
  // it so.
  loaded->type = static_cast<jclass>(env->NewGlobalRef(local));
  return loaded;
}

}  // namespace

// The returned reference stays valid because entries are never erased. A failed lookup throws
// before the insert, so it is not remembered and a later call tries again.
const JniClass& FindJniClass(JNIEnv* env, std::string_view className) {
  Cache& cache = TheCache();
  {
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.classes.find(className); it != cache.classes.end()) return *it->second;
  }
  // Loaded outside the lock: class loading runs Java code, which may wait on threads that need it.
  auto loaded = Load(env, className);
  std::lock_guard lock(cache.mutex);
  // Another thread may have loaded the same class meanwhile; then the first entry stays and both
  // callers get it.
  auto [it, inserted] = cache.classes.try_emplace(loaded->name, std::move(loaded));
  return *it->second;
}

// Cheap checks come first: the count, then each kind, then the interface. A parameter without a
// kind rules the method out, even for null. A null proxy fits any interface, so it skips the class
// lookup.
bool ArgumentsFit(JNIEnv* env, std::span<const JavaValue> args, const JniStaticMethod& method) {
  if (args.size() != method.parameters.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const JniType& parameter = method.parameters[i];
    if (!parameter.kind || !args[i].Fits(*parameter.kind)) return false;
    if (*parameter.kind != JavaKind::Proxy || args[i].IsNull()) continue;
    // A proxy whose interface class cannot be found makes this throw, rather than answer false.
    const JniClass& implemented = FindJniClass(env, args[i].AsProxy()->InterfaceName());
    if (!env->IsAssignableFrom(implemented.type, parameter.interfaceType)) return false;
  }
  return true;
}

}  // namespace engine::jni
