/*
 * Answers static Java calls with C++ functions held in a process-wide registry. CallStatic finds
 * the class, picks the overload, tells the observers, runs the body and checks the kind of its
 * answer. One mutex guards the class map and the observer list, but it is held only to read or
 * swap pointers and entries: bodies and observers run unlocked, on snapshots kept alive by
 * shared_ptr, and may call back into the registry.
 */
#include "engine/java/InProcessRuntime.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/java/JavaError.h"

namespace engine {
namespace {

// With is_transparent here and std::equal_to<> in the map, find accepts a string_view without
// building a std::string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Classes are immutable once registered: a call holds its class alive while it runs, so a handler may
// register or replace classes without pulling the ground from under itself.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<const InProcessClass>, StringHash, std::equal_to<>> classes;
  using Observers = std::vector<std::pair<int, InProcessRuntime::Observer>>;
  // A published list is not modified; adding or removing an observer swaps in a new copy. It
  // starts out non-null, so readers need no check.
  std::shared_ptr<const Observers> observers = std::make_shared<Observers>();
  // Ids start at 1 because 0 marks an empty ObserverHandle.
  int nextObserver = 1;
};

Registry& TheRegistry() {
  // Built on first use, so a registrar in any static initialiser finds it ready.
  static Registry registry;
  return registry;
}

std::shared_ptr<const InProcessClass> Lookup(std::string_view className) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.classes.find(className);
  return it == registry.classes.end() ? nullptr : it->second;
}

std::shared_ptr<const InProcessClass> Require(std::string_view className) {
  auto found = Lookup(className);
  if (!found) throw JavaError(std::string(className), "", "class not found");
  return found;
}

// The result points into type.methods, so the caller must keep the class alive while using it. The
// result kind plays no part in choosing an overload and is checked afterwards.
const InProcessMethod& Resolve(const InProcessClass& type, std::string_view method,
                               std::span<const JavaValue> args, JavaKind result) {
  const InProcessMethod* match = nullptr;
  bool named = false;
  for (const InProcessMethod& candidate : type.methods) {
    if (candidate.name != method) continue;
    named = true;
    if (!JavaArgsFit(args, candidate.parameters)) continue;
    // The loop goes on after a match just to find a second one: a null argument that fits two
    // reference overloads is refused, not given to the first.
    if (match) throw JavaError(type.name, std::string(method), "ambiguous call " + JavaArgsText(args));
    match = &candidate;
  }
  if (!match) {
    throw JavaError(type.name, std::string(method),
                    named ? "no overload takes " + JavaArgsText(args) : "no such static method");
  }
  if (match->result != result) {
    throw JavaError(
        type.name, std::string(method),
        "returns " + std::string(JavaKindName(match->result)) + ", not " + std::string(JavaKindName(result)));
  }
  return *match;
}

void Notify(std::string_view className, std::string_view method, std::span<const JavaValue> args) {
  std::shared_ptr<const Registry::Observers> observers;
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Copying the pointer lets observers run without the lock, so one may add or remove observers
    // without deadlock. An observer removed meanwhile can still get this call from the old list.
    observers = registry.observers;
  }
  for (const auto& [id, observer] : *observers)
    observer(JavaCallRecord{className, method, args});
}

}  // namespace

void InProcessRuntime::Register(InProcessClass definition) {
  Registry& registry = TheRegistry();
  // Copied before the definition is moved from, since the map key needs its own string.
  std::string name = definition.name;
  auto shared = std::make_shared<const InProcessClass>(std::move(definition));
  std::lock_guard lock(registry.mutex);
  registry.classes.insert_or_assign(std::move(name), std::move(shared));
}

bool InProcessRuntime::Unregister(std::string_view className) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.classes.find(className);
  if (it == registry.classes.end()) return false;
  registry.classes.erase(it);
  return true;
}

bool InProcessRuntime::IsRegistered(std::string_view className) {
  return Lookup(className) != nullptr;
}

std::vector<std::string> InProcessRuntime::ClassNames() {
  Registry& registry = TheRegistry();
  std::vector<std::string> names;
  {
    std::lock_guard lock(registry.mutex);
    for (const auto& [name, type] : registry.classes)
      names.push_back(name);
  }
  // The hash map has no useful order, and sorting the copies does not need the lock.
  std::sort(names.begin(), names.end());
  return names;
}

InProcessRuntime::ObserverHandle InProcessRuntime::Observe(Observer observer) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto next = std::make_shared<Registry::Observers>(*registry.observers);
  const int id = registry.nextObserver++;
  next->emplace_back(id, std::move(observer));
  registry.observers = std::move(next);
  return ObserverHandle(id);
}

InProcessRuntime::ObserverHandle& InProcessRuntime::ObserverHandle::operator=(
    ObserverHandle&& other) noexcept {
  if (this != &other) {
    // The temporary takes the old id and its destructor removes that observer. If this holds 3 and
    // other holds 5, this ends with 5, other with 0, and observer 3 is gone.
    ObserverHandle old(std::exchange(id_, std::exchange(other.id_, 0)));
  }
  return *this;
}

InProcessRuntime::ObserverHandle::~ObserverHandle() {
  if (id_ == 0) return;
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto next = std::make_shared<Registry::Observers>(*registry.observers);
  std::erase_if(*next, [this](const auto& entry) { return entry.first == id_; });
  registry.observers = std::move(next);
}

void InProcessRuntime::FindClass(std::string_view className) {
  Require(className);
}

JavaValue InProcessRuntime::CallStatic(std::string_view className, std::string_view method,
                                       std::span<const JavaValue> args, JavaKind result) {
  // Holding the shared_ptr keeps target valid even if the body replaces or unregisters its own
  // class.
  const auto type = Require(className);
  const InProcessMethod& target = Resolve(*type, method, args, result);
  // Comes after Resolve, so calls that match no method are not reported to observers.
  Notify(type->name, target.name, args);
  if (!target.body) return NeutralJavaValue(result);
  try {
    JavaValue value = target.body(args);
    // For a Void call, whatever the body returns is passed on unchecked.
    if (result != JavaKind::Void && !value.Fits(result)) {
      throw JavaError(type->name, target.name, "the plug-in answered with another kind");
    }
    return value;
  } catch (const JavaError&) {
    // Caught ahead of std::exception so that a JavaError, including the mismatch thrown above,
    // leaves with its own text.
    throw;
  } catch (const std::exception& error) {
    throw JavaError(type->name, target.name, std::string("exception: ") + error.what());
  }
}

std::string InProcessRuntime::GetStaticString(std::string_view className, std::string_view field) {
  const auto type = Require(className);
  auto it = type->staticStrings.find(field);
  if (it == type->staticStrings.end())
    throw JavaError(type->name, std::string(field), "no such static field");
  return it->second;
}

}  // namespace engine
