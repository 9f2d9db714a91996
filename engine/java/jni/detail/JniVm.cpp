/*
 * Brings up the one Java VM of the process, either by creating it or by joining one that already
 * runs, and caches the classes and method ids the runtime needs. StartVm does this under a mutex
 * and fills the shared state step by step, setting its ready flag last, so a failed start can be
 * tried again. Env gives a thread its JNIEnv and relies on StartVm having stored the VM first.
 * Java exceptions are cleared and turned into JavaError, and LocalFrame bounds the lifetime of
 * local references.
 */
#include "engine/java/jni/detail/JniVm.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/java/JavaError.h"
#include "engine/java/jni/detail/JniProxies.h"
#include "engine/java/jni/detail/JniStrings.h"
#include "engine/log/Log.h"

namespace engine::jni {
namespace {

constexpr const char* kVm = "Java VM";

// The output has a mutex of its own because the VM can print while StartVm holds the other one
// inside JNI_CreateJavaVM; with a single mutex that message would block.
struct State {
  std::mutex mutex;
  Vm vm;
  bool ready = false;  // the VM runs and the runtime's classes and natives are in place
  std::mutex outputMutex;
  std::string output;  // the VM's message text that has not ended its line yet
};

// Never destroyed: the VM's threads run on while the process exits.
State& TheState() {
  alignas(State) static unsigned char storage[sizeof(State)];
  static State* state = std::construct_at(reinterpret_cast<State*>(storage));
  return *state;
}

// The VM's own messages (warnings of -Xcheck:jni among them) go to the engine log, a line at a time.
extern "C" jint JNICALL PrintVmMessage(FILE*, const char* format, va_list args) {
  // The arguments are walked twice, first to measure and then to write, and a va_list can't be
  // reused after vsnprintf has consumed it, hence the copy.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return length;
  // One extra character makes room for the terminating zero that vsnprintf writes; pop_back then
  // drops it.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.pop_back();

  State& state = TheState();
  std::vector<std::string> lines;
  {
    std::lock_guard lock(state.outputMutex);
    state.output += text;
    std::size_t end;
    // Text after the last line feed stays for the next call: "a\nb" yields the line "a" and keeps
    // "b" until a later message ends it.
    while ((end = state.output.find('\n')) != std::string::npos) {
      lines.push_back(state.output.substr(0, end));
      state.output.erase(0, end + 1);
    }
  }
  // Logging happens after the lock is released, so outputMutex is never held while the log runs.
  for (const std::string& line : lines) {
    if (!line.empty()) Log::Warning("Java VM: " + line);
  }
  return length;
}

// An empty list gives an empty string, for which CreateVm passes no class path option at all.
std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += ':';
    joined += part;
  }
  return joined;
}

JNIEnv* CreateVm(State& state, const JniOptions& options) {
  std::vector<std::string> texts;
  if (!state.vm.classPath.empty()) texts.push_back("-Djava.class.path=" + state.vm.classPath);
  // Keeps the VM from taking over signals such as SIGINT and SIGTERM, which stay with the process.
  texts.push_back("-Xrs");
  texts.insert(texts.end(), options.vmOptions.begin(), options.vmOptions.end());
  std::vector<JavaVMOption> vmOptions;
  // The options point into the strings of texts, so that vector must be complete before this loop;
  // a later push_back could move the strings and leave the pointers dangling.
  for (std::string& text : texts)
    vmOptions.push_back({text.data(), nullptr});
  vmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&PrintVmMessage)});

  JavaVMInitArgs args{};
  args.version = JNI_VERSION_10;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  // An option the VM doesn't know makes the start fail instead of being dropped silently.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (status != JNI_OK)
    throw JavaError(kVm, "", "could not start (JNI error " + std::to_string(status) + ")");
  state.vm.vm = vm;
  return env;
}

// A VM this runtime did not start (the process was started by Java): use it as it is.
JNIEnv* JoinVm(State& state, JavaVM* vm) {
  // Attaching a thread that is already attached changes nothing and just returns its JNIEnv.
  JNIEnv* env = nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
    throw JavaError(kVm, "", "could not attach the main thread");
  state.vm.vm = vm;
  Log::Info("Java VM: joined a running VM; its own class path applies");
  return env;
}

// FindClass returns a local reference, which ends with its frame; the global one lets the class be
// used later and from other threads. The name has slashes, or is a descriptor for an array.
jclass GlobalClass(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (!local) {
    TakeException(env);
    throw JavaError(kVm, "",
                    std::string("class not found: ") + name +
                        " (the engine's Java helper classes must be on the class path)");
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// The TYPE field of a box class holds the primitive's class, so Integer gives int.class, which is
// a different object from Integer.class.
jclass PrimitiveType(JNIEnv* env, jclass box) {
  jfieldID field = env->GetStaticFieldID(box, "TYPE", "Ljava/lang/Class;");
  jobject local = field ? env->GetStaticObjectField(box, field) : nullptr;
  ThrowIfPending(env, kVm, "TYPE");
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// A failed lookup returns null and leaves a Java exception pending; ThrowIfPending turns it into a
// JavaError, so the id returned is valid.
jmethodID Method(JNIEnv* env, jclass type, const char* name, const char* signature) {
  jmethodID id = env->GetMethodID(type, name, signature);
  ThrowIfPending(env, kVm, name);
  return id;
}

jmethodID StaticMethod(JNIEnv* env, jclass type, const char* name, const char* signature) {
  jmethodID id = env->GetStaticMethodID(type, name, signature);
  ThrowIfPending(env, kVm, name);
  return id;
}

void LoadClasses(JNIEnv* env, Vm& vm) {
  vm.stringClass = GlobalClass(env, "java/lang/String");
  vm.booleanClass = GlobalClass(env, "java/lang/Boolean");
  vm.integerClass = GlobalClass(env, "java/lang/Integer");
  vm.longClass = GlobalClass(env, "java/lang/Long");
  vm.stringArrayClass = GlobalClass(env, "[Ljava/lang/String;");
  jclass voidBox = GlobalClass(env, "java/lang/Void");
  vm.booleanType = PrimitiveType(env, vm.booleanClass);
  vm.intType = PrimitiveType(env, vm.integerClass);
  vm.longType = PrimitiveType(env, vm.longClass);
  vm.voidType = PrimitiveType(env, voidBox);
  // Void was needed only to reach void.class, which has its own global reference by now.
  env->DeleteGlobalRef(voidBox);
  vm.helperClass = GlobalClass(env, "tapfit/jni/NativeProxy");
  vm.callbackFailure = GlobalClass(env, "tapfit/jni/NativeCallbackException");

  jclass classClass = env->FindClass("java/lang/Class");
  jclass methodClass = env->FindClass("java/lang/reflect/Method");
  jclass objectClass = env->FindClass("java/lang/Object");
  ThrowIfPending(env, kVm, "");
  vm.classTypeName = Method(env, classClass, "getTypeName", "()Ljava/lang/String;");
  vm.classIsInterface = Method(env, classClass, "isInterface", "()Z");
  vm.classGetMethods = Method(env, classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
  vm.methodGetName = Method(env, methodClass, "getName", "()Ljava/lang/String;");
  vm.methodGetModifiers = Method(env, methodClass, "getModifiers", "()I");
  vm.methodGetParameterTypes = Method(env, methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
  vm.methodGetReturnType = Method(env, methodClass, "getReturnType", "()Ljava/lang/Class;");
  // Until this id is set, TakeException can only report its general text, so failures of the
  // lookups above carry no Java message.
  vm.objectToString = Method(env, objectClass, "toString", "()Ljava/lang/String;");
  // Method ids stay valid while their class is loaded, and these core classes are never unloaded,
  // so the references can go.
  env->DeleteLocalRef(classClass);
  env->DeleteLocalRef(methodClass);
  env->DeleteLocalRef(objectClass);
  vm.booleanValueOf = StaticMethod(env, vm.booleanClass, "valueOf", "(Z)Ljava/lang/Boolean;");
  vm.booleanValue = Method(env, vm.booleanClass, "booleanValue", "()Z");
  vm.integerValueOf = StaticMethod(env, vm.integerClass, "valueOf", "(I)Ljava/lang/Integer;");
  vm.intValue = Method(env, vm.integerClass, "intValue", "()I");
  vm.longValueOf = StaticMethod(env, vm.longClass, "valueOf", "(J)Ljava/lang/Long;");
  vm.longValue = Method(env, vm.longClass, "longValue", "()J");
  vm.callbackFailureInit = Method(env, vm.callbackFailure, "<init>", "(Ljava/lang/String;)V");
  vm.helperCreate = StaticMethod(env, vm.helperClass, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
}

// Detaches its thread when the thread ends. Only threads that Env itself attached get a vm here.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

}  // namespace

const Vm& StartVm(const JniOptions& options) {
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  const std::string classPath = Join(options.classPath);
  // This comes before the ready check, so a differing class path is refused even when an earlier
  // start got no further than the VM.
  if (state.vm.vm && classPath != state.vm.classPath) {
    throw JavaError(kVm, "", "already running with the class path \"" + state.vm.classPath + "\"");
  }
  if (state.ready) return state.vm;

  JNIEnv* env = nullptr;
  // The VM runs but an earlier call failed while loading classes or natives; only that part is
  // repeated.
  if (state.vm.vm) {
    env = Env();
  } else {
    JavaVM* running = nullptr;
    jsize count = 0;
    // Set before CreateVm, which reads it. For a joined VM it records only what was asked for, and
    // later calls are compared with it.
    state.vm.classPath = classPath;
    // A process can hold only one VM, so a running one has to be looked for before creating.
    if (JNI_GetCreatedJavaVMs(&running, 1, &count) == JNI_OK && count > 0) {
      env = JoinVm(state, running);
    } else {
      env = CreateVm(state, options);
    }
    state.vm.mainThread = std::this_thread::get_id();
  }
  // Drops the local references left over from loading, also when a lookup throws halfway.
  LocalFrame frame(env, 16);
  LoadClasses(env, state.vm);
  RegisterProxyNatives(env, state.vm.helperClass);
  state.ready = true;
  return state.vm;
}

// Takes no lock. TakeException also calls it during the start, when some ids are still null.
const Vm& TheVm() {
  return TheState().vm;
}

JNIEnv* Env() {
  JavaVM* vm = TheVm().vm;
  JNIEnv* env = nullptr;
  const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10);
  if (status == JNI_OK) return env;
  // A daemon thread does not hold up the VM's shutdown.
  if (status != JNI_EDETACHED ||
      vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
    throw JavaError(kVm, "", "could not attach this thread");
  // Constructed only when a thread gets this far, so threads that were attached elsewhere are not
  // detached by it.
  thread_local Attachment attachment;
  attachment.vm = vm;
  return env;
}

// The main thread is the one whose StartVm call created or joined the VM.
bool OnMainThread() {
  return std::this_thread::get_id() == TheVm().mainThread;
}

std::optional<std::string> TakeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return std::nullopt;
  // Cleared before toString is called, since JNI forbids ordinary calls while an exception is
  // pending.
  env->ExceptionClear();
  std::string text = "a Java exception";
  const Vm& vm = TheVm();
  if (vm.objectToString) {
    auto described = static_cast<jstring>(env->CallObjectMethod(thrown, vm.objectToString));
    // If toString itself throws or returns null, the general text stands and nothing remains
    // pending.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else if (described) {
      text = ReadJavaString(env, described);
      env->DeleteLocalRef(described);
    }
  }
  env->DeleteLocalRef(thrown);
  return text;
}

void ThrowIfPending(JNIEnv* env, std::string_view className, std::string_view member) {
  if (auto text = TakeException(env)) {
    throw JavaError(std::string(className), std::string(member), "exception: " + *text);
  }
}

std::string BinaryName(std::string_view className) {
  std::string name(className);
  for (char& c : name) {
    if (c == '.') c = '/';
  }
  return name;
}

LocalFrame::LocalFrame(JNIEnv* env, int capacity) : env_(env) {
  // A failed push leaves an OutOfMemoryError pending. As the constructor throws, the destructor
  // won't run and pop a frame that was never pushed.
  if (env_->PushLocalFrame(capacity) != 0) {
    env_->ExceptionClear();
    throw JavaError(kVm, "", "out of local references");
  }
}

LocalFrame::~LocalFrame() {
  if (!popped_) env_->PopLocalFrame(nullptr);
}

jobject LocalFrame::PopKeeping(jobject result) {
  // Without this flag the destructor would pop a second time and end the caller's frame. The
  // reference passed in dies with the frame; use the returned one.
  popped_ = true;
  return env_->PopLocalFrame(result);
}

}  // namespace engine::jni
