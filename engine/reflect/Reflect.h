#pragma once
// Declaring types to the registry, and TypeOf<T>() for every supported type.
//
// clang-format off
//   class LevelsManagerData {
//    public:
//     std::vector<int> levels;
//     int currentLevelIndex = 0;
//    private:
//     float secret_ = 1;
//     REFLECT(LevelsManagerData, FIELD(levels), FIELD(currentLevelIndex), FIELD(secret_, attr::Private))
//   };
//   class MovableObject : public engine::Behaviour { ... REFLECT_DERIVED(MovableObject, engine::Behaviour, ...) };
//
//   enum class LevelType { Tutorial, Normal = 5 };
//   REFLECT_ENUM(LevelType, Tutorial, Normal)   // namespace scope, right after the enumeration
//   REFLECT_FLAGS(Axis, None, X, Y, Z)          // an enumeration whose values combine as bits
//   REFLECT_NESTED_ENUM(Token, A, B)            // an enumeration declared inside a class body
//   REFLECT_OPAQUE(DateTime)                    // a value type whose fields stay hidden
// clang-format on
//
// REFLECT goes inside the class body (anywhere; it leaves the access level as it found it), so private
// fields can be listed. FIELD(name, markers...) takes the markers of Attribute.h; items that are not
// fields ("Serializable", attr::X) mark the class itself. METHOD(name) lists a member function that can be
// called by name (TypeInfo::methods): it takes nothing or one float, int or string (by value or const
// reference); a result of a scalar, string, reflected enumeration or value class, or a list of those, is
// kept for InvokeForResult, any other is dropped; METHOD_AS(name, void(int)) picks one of an overloaded
// set. PROPERTY(Name) lists a getter with no parameter (a member or a static function) whose value is a
// reflected, copyable type. CONSTANT(NAME) lists a static data member of a reflected type (a
// `static inline const std::string`), found by name on the class and the classes derived from it. Every
// reflected class and enumeration registers itself at start-up, so TypeRegistry::FindByName knows it before
// any code has used it.
//
// Supported types: bool, the fixed-width integers, float, double, char16_t, std::string, reflected
// enumerations, classes and opaque types, engine::Variant, and, built from those, std::vector,
// std::array, std::map, std::unordered_map, engine::OrderedMap, std::optional, std::shared_ptr,
// std::unique_ptr and engine::Ref. Anything else fails to compile with a message.
//
// Class templates: REFLECT inside a template registers each instantiation when it is first used; or the
// concrete class that derives from an instantiation lists the inherited fields in its own REFLECT.
//
// Copy and equality operations are offered when the C++ type has them. A reflected class holding a
// container of non-copyable elements (std::vector<std::unique_ptr<X>>) must delete its copy operations,
// since the standard containers claim to be copyable whatever their elements.

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/Attribute.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Variant;

namespace detail {

class ReflectSink;

// One FIELD(...) entry: the member, the class that lists it and its markers.
template <class Self, auto Member>
struct FieldDecl {
  const char* name;
  std::vector<Attribute> attributes;
};

template <class Self, auto Member, class... Markers>
FieldDecl<Self, Member> Field(const char* name, const Markers&... markers) {
  return {name, {Attribute(markers)...}};
}

// One METHOD(...) entry: the member function and the class that lists it.
template <class Self, auto Member>
struct MethodDecl {
  const char* name;
};

template <class Self, auto Member>
MethodDecl<Self, Member> Method(const char* name) {
  return {name};
}

// One PROPERTY(...) entry: the getter and the class that lists it.
template <class Self, auto Getter>
struct PropertyDecl {
  const char* name;
};

template <class Self, auto Getter>
PropertyDecl<Self, Getter> Property(const char* name) {
  return {name};
}

// One CONSTANT(...) entry: the static member and the class that lists it.
template <class Self, auto Address>
struct ConstantDecl {
  const char* name;
};

template <class Self, auto Address>
ConstantDecl<Self, Address> Constant(const char* name) {
  return {name};
}

// `Signature C::*`, which the macro cannot spell around a function type.
template <class C, class Signature>
using MemberFunction = Signature C::*;

// What REFLECT_ENUM hands the builder: the enumerator spellings ("A, B, C") and their values.
template <class E>
struct EnumList {
  std::string_view names;
  const E* values;
  std::size_t count;
  bool flags;
};

template <class T>
struct TypeRegistrar {
  TypeRegistrar() { (void)TypeOf<T>(); }
};

}  // namespace detail

// A friend of every reflected class: the registry reads private fields and private overrides through it.
struct ReflectAccess {
  template <class T>
  static constexpr bool kIsReflected = requires {
    requires std::is_same_v<typename T::EngineReflectSelf, T>;
  };

  // A member class, not an alias: access to the class's private alias is checked here, inside the friend.
  template <class T>
  struct BaseOfType {
    using type = typename T::EngineReflectBase;
  };
  template <class T>
  using BaseOf = typename BaseOfType<T>::type;

  template <class Owner, class T>
  static void Describe(detail::ReflectSink& sink) {
    T::template EngineReflectFields<Owner>(sink);
  }

  // Which per-frame hooks behaviour type T overrides; defined by the object layer, called for every
  // reflected class that has `typename T::EngineBehaviourTag`.
  template <class T>
  static constexpr std::uint32_t BehaviourHooks();
};

// A reflected enumeration value's name, or its number when it has none (TypeInfo::ValueNameOrNumber).
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
  return TypeOf<E>().ValueNameOrNumber(
      static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace engine

#define ENGINE_REFLECT_CLASS_(Type, Base, ...)                                        \
  friend struct ::engine::ReflectAccess;                                              \
  using EngineReflectSelf = Type;                                                     \
  using EngineReflectBase = Base;                                                     \
  template <class EngineReflectOwner>                                                 \
  static void EngineReflectFields(::engine::detail::ReflectSink& engineReflectSink) { \
    namespace attr = ::engine::attr;                                                  \
    engineReflectSink.Add<EngineReflectOwner>(__VA_ARGS__);                           \
  }                                                                                   \
  static inline const ::engine::detail::TypeRegistrar<Type> engineReflectRegistrar_{};

#define REFLECT(Type, ...) ENGINE_REFLECT_CLASS_(Type, void, __VA_ARGS__)
#define REFLECT_DERIVED(Type, Base, ...) ENGINE_REFLECT_CLASS_(Type, Base, __VA_ARGS__)
#define FIELD(member, ...) \
  ::engine::detail::Field<EngineReflectSelf, &EngineReflectSelf::member>(#member __VA_OPT__(, ) __VA_ARGS__)
#define METHOD(member) ::engine::detail::Method<EngineReflectSelf, &EngineReflectSelf::member>(#member)
#define PROPERTY(getter) ::engine::detail::Property<EngineReflectSelf, &EngineReflectSelf::getter>(#getter)
#define CONSTANT(member) ::engine::detail::Constant<EngineReflectSelf, &EngineReflectSelf::member>(#member)
#define METHOD_AS(member, Signature)                                                                    \
  ::engine::detail::Method<EngineReflectSelf,                                                           \
                           static_cast<::engine::detail::MemberFunction<EngineReflectSelf, Signature>>( \
                               &EngineReflectSelf::member)>(#member)

// clang-format off
#define ENGINE_REFLECT_ENUM_(Specifier, Type, flags, ...)                                  \
  Specifier ::engine::detail::EnumList<Type> EngineReflectEnum(Type*) {                    \
    using enum Type;                                                                       \
    static constexpr Type engineReflectValues_[] = {__VA_ARGS__};                          \
    return {#__VA_ARGS__, engineReflectValues_, std::size(engineReflectValues_), flags};   \
  }

#define REFLECT_ENUM(Type, ...)                                                            \
  ENGINE_REFLECT_ENUM_(inline, Type, false, __VA_ARGS__)                                   \
  inline const ::engine::detail::TypeRegistrar<Type> engineReflectRegistrar_##Type{};
#define REFLECT_FLAGS(Type, ...)                                                           \
  ENGINE_REFLECT_ENUM_(inline, Type, true, __VA_ARGS__)                                    \
  inline const ::engine::detail::TypeRegistrar<Type> engineReflectRegistrar_##Type{};
#define REFLECT_NESTED_ENUM(Type, ...)                                                     \
  ENGINE_REFLECT_ENUM_(friend, Type, false, __VA_ARGS__)                                   \
  static inline const ::engine::detail::TypeRegistrar<Type> engineReflectRegistrar_##Type{};
#define REFLECT_NESTED_FLAGS(Type, ...)                                                    \
  ENGINE_REFLECT_ENUM_(friend, Type, true, __VA_ARGS__)                                    \
  static inline const ::engine::detail::TypeRegistrar<Type> engineReflectRegistrar_##Type{};

#define REFLECT_OPAQUE(Type)                                                               \
  inline constexpr bool EngineReflectOpaque(Type*) { return true; }                        \
  inline const ::engine::detail::TypeRegistrar<Type> engineReflectRegistrar_##Type{};
// clang-format on

#include "engine/reflect/TypeBuilders.h"
