/*
 * Finds an operation by name in a component's reflected type and invokes it with an untyped
 * pointer to the argument. Both overloads match with KindOf and FindReceiver, take the pointer
 * from ValueOf and call inside Guarded. That pointer leads into the caller's variant, so it is
 * good only while the call lasts.
 */
#include "engine/object/SendMessage.h"

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

MethodParameter KindOf(const MessageArgument& argument) {
  // Order must follow the alternatives of MessageArgument: a float has index 1 and so maps to
  // Float.
  static constexpr MethodParameter kKinds[] = {MethodParameter::None, MethodParameter::Float,
                                               MethodParameter::Int, MethodParameter::String};
  return kKinds[argument.index()];
}

const void* ValueOf(const MessageArgument& argument) {
  return std::visit(
      [](const auto& value) -> const void* {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
          return nullptr;
        else
          return &value;
      },
      argument);
}

// The nearest operation of that name that can take an argument of `kind`.
const MethodInfo* FindReceiver(const TypeInfo& type, std::string_view name, MethodParameter kind) {
  // Goes from the back, so a later entry hides an earlier one of the same name, but only if it
  // fits: with an int version last and a parameterless one before it, a float message reaches the
  // parameterless one.
  for (auto method = type.methods.rbegin(); method != type.methods.rend(); ++method) {
    if (method->name != name) continue;
    if (method->parameter == MethodParameter::None || method->parameter == kind) return &*method;
  }
  return nullptr;
}

}  // namespace

int SendMessage(const GameObject& object, std::string_view name, const MessageArgument& argument) {
  const MethodParameter kind = KindOf(argument);
  const void* value = ValueOf(argument);
  // A receiver may add or destroy components, or destroy the object; walk a list that cannot move.
  const Ref<const GameObject> owner(&object);
  std::vector<Ref<Component>> components;
  components.reserve(object.Components().size());
  // Components added by a receiver are not in this list and miss the message.
  for (const auto& component : object.Components())
    components.emplace_back(component.get());

  int called = 0;
  for (const Ref<Component>& ref : components) {
    Component* component = ref.Get();
    // The Ref is empty if an earlier receiver destroyed this component.
    if (!component || !component->Type()) continue;
    const TypeInfo& type = *component->Type();
    const MethodInfo* method = FindReceiver(type, name, kind);
    if (!method) continue;
    void* instance = type.FromObject ? type.FromObject(component) : nullptr;
    if (!instance) continue;
    // Counted before the call, so a receiver that throws still counts as called.
    ++called;
    Guarded(component, "SendMessage", [&] { method->Invoke(instance, value); });
  }
  if (called == 0) Log::Warning("SendMessage " + std::string(name) + " has no receiver", owner.Get());
  return called;
}

bool SendMessage(Component& component, std::string_view name, const MessageArgument& argument) {
  const TypeInfo* type = component.Type();
  const MethodInfo* method = type ? FindReceiver(*type, name, KindOf(argument)) : nullptr;
  // A missing type, operation or converter all end as a null instance and share one warning.
  void* instance = method && type->FromObject ? type->FromObject(&component) : nullptr;
  if (!instance) {
    Log::Warning((type ? type->name : std::string("Component")) + "." + std::string(name) +
                     " is not an operation that takes this argument",
                 &component);
    return false;
  }
  Guarded(&component, "SendMessage", [&] { method->Invoke(instance, ValueOf(argument)); });
  return true;
}

}  // namespace engine
