#pragma once
// Calls an operation by name on the components of one scene object, so data (animation events,
// templates) can reach game code without knowing its types. Receivers list the operation with METHOD.

#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Component;
class GameObject;

// What a message carries: nothing, or one value.
using MessageArgument = std::variant<std::monostate, float, int, std::string>;

// Calls `name` on every component of `object` whose reflected type (or a base of it) declares it and can
// take `argument`: an operation without a parameter takes any argument (and ignores it), one with a
// parameter only an argument of its kind. Components are called in order, each guarded, so one that throws
// is logged and the rest still run. Returns how many were called; with none, logs the warning
// "SendMessage <name> has no receiver".
int SendMessage(const GameObject& object, std::string_view name, const MessageArgument& argument = {});

// The same for one component: calls `name` on it if its type declares it for `argument`, guarded.
// Returns whether it was called; logs a warning naming the type and the operation when not.
bool SendMessage(Component& component, std::string_view name, const MessageArgument& argument = {});

}  // namespace engine
