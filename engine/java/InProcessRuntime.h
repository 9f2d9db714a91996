#pragma once
// The Java runtime without a Java VM: classes written in C++ and registered under their Java names,
// answering static calls in this process. The desktop plug-in is a set of such classes; tests register
// their own. Registration is process-wide and usually made by a static InProcessClassRegistrar, so a
// class is known before any code runs.
//
// Resolution follows Java's rules as far as the bridge needs them: a method is found by name and by the
// arguments fitting its parameter list (null fits any reference); more than one fit is an error, as is
// none. A handler that throws JavaError passes it on; any other exception becomes a JavaError naming the
// class and method, as a Java exception would.
//
// Observers see every call a class receives (the bridge trace), in call order, before it runs.

#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/java/JavaRuntime.h"
#include "engine/java/JavaValue.h"

namespace engine {

struct InProcessMethod {
  std::string name;
  JavaSignature parameters;
  JavaKind result = JavaKind::Void;
  // Empty: the method answers NeutralJavaValue(result).
  std::function<JavaValue(std::span<const JavaValue> args)> body;
};

struct InProcessClass {
  std::string name;  // fully qualified, '$' for a nested class ("android.os.Build$VERSION")
  std::vector<InProcessMethod> methods;
  std::map<std::string, std::string, std::less<>> staticStrings;
};

// One call as a class received it.
struct JavaCallRecord {
  std::string_view className;
  std::string_view method;
  std::span<const JavaValue> args;
};

class InProcessRuntime final : public JavaRuntime {
 public:
  using Observer = std::function<void(const JavaCallRecord& call)>;

  // Adds a class, or replaces the one of the same name (a test swapping a plug-in class).
  static void Register(InProcessClass definition);
  // Removes a class; false when there was none.
  static bool Unregister(std::string_view className);
  static bool IsRegistered(std::string_view className);
  // Every registered class, sorted by name.
  static std::vector<std::string> ClassNames();

  // Observers are process-wide; the handle removes its observer when destroyed.
  class ObserverHandle {
   public:
    ObserverHandle() = default;
    explicit ObserverHandle(int id) : id_(id) {}
    ObserverHandle(ObserverHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    ObserverHandle& operator=(ObserverHandle&& other) noexcept;
    ~ObserverHandle();

   private:
    int id_ = 0;
  };
  [[nodiscard]] static ObserverHandle Observe(Observer observer);

  std::string_view Name() const override { return "in-process"; }
  void FindClass(std::string_view className) override;
  JavaValue CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> args,
                       JavaKind result) override;
  std::string GetStaticString(std::string_view className, std::string_view field) override;
};

// Registers a class from a static initialiser.
struct InProcessClassRegistrar {
  explicit InProcessClassRegistrar(InProcessClass definition) {
    InProcessRuntime::Register(std::move(definition));
  }
};

}  // namespace engine
