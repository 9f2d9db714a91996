/*
 * Fills a TypeInfo from a C++ type: compile-time traits sort the type into one kind, and Build
 * hands it to the matching builder, which writes the names, the size and lambdas that work through
 * void pointers. TypeOf is the way in; builders call it again for element, key, base and field
 * types, so one request describes everything the type reaches. For a class, a ReflectSink gathers
 * the entries of the REFLECT lists, base classes first, and BuildClass moves them into the
 * TypeInfo. An operation a type cannot support is left unassigned, so callers test the pointer
 * before using it. The lambdas cast without checking: a void pointer handed to them must point to
 * an object of exactly the described type.
 */
#pragma once
// How TypeOf<T>() fills a TypeInfo for each kind of type. Included by Reflect.h; not for direct use.
//
// Recursive types (struct Node { std::vector<Node> children; }) work because each TypeInfo lives in
// its own never-destroyed slot that exists before it is filled: a TypeOf<Node>() met while Node is being
// built returns the same, not yet complete, description. Names come from the C++ types alone, so they
// are right even then.

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeName.h"

namespace engine {
namespace detail {

// Depends on the template parameter, so a static_assert on it in the last branch of an if
// constexpr fires only when that branch is instantiated for a real type.
template <class>
inline constexpr bool kAlwaysFalse = false;

// --- What a type is

template <class T>
struct ListTraits : std::false_type {};
// The allocator is left open, so a vector with a custom allocator is a list too.
template <class E, class A>
struct ListTraits<std::vector<E, A>> : std::true_type {
  using Element = E;
};

template <class T>
struct ArrayTraits : std::false_type {};
template <class E, std::size_t N>
struct ArrayTraits<std::array<E, N>> : std::true_type {
  using Element = E;
  static constexpr std::size_t kLength = N;
};

template <class T>
struct MapTraits : std::false_type {};
template <class K, class V>
struct MapTraits<OrderedMap<K, V>> : std::true_type {
  using Key = K;
  using Value = V;
  // The map types share TypeKind::Map; this prefix keeps their names apart, so an OrderedMap and a
  // std::map of the same key and value do not share one name.
  static constexpr std::string_view kName = "Dictionary";
};
template <class K, class V, class H, class E, class A>
struct MapTraits<std::unordered_map<K, V, H, E, A>> : std::true_type {
  using Key = K;
  using Value = V;
  static constexpr std::string_view kName = "HashMap";
};
template <class K, class V, class C, class A>
struct MapTraits<std::map<K, V, C, A>> : std::true_type {
  using Key = K;
  using Value = V;
  static constexpr std::string_view kName = "SortedMap";
};

template <class T>
struct OptionalTraits : std::false_type {};
template <class E>
struct OptionalTraits<std::optional<E>> : std::true_type {
  using Element = E;
};

template <class T>
struct PointerTraits : std::false_type {};
template <class E>
struct PointerTraits<std::shared_ptr<E>> : std::true_type {
  using Element = E;
  static constexpr std::string_view kName = "Shared";
};
// Matches the default deleter only. A unique_ptr with its own deleter has no traits here and is
// refused by Build, which fits EmplaceValue and EmplaceAs, since they store objects made with
// plain new.
template <class E>
struct PointerTraits<std::unique_ptr<E>> : std::true_type {
  using Element = E;
  static constexpr std::string_view kName = "Unique";
};

template <class T>
struct RefTraits : std::false_type {};
template <class E>
struct RefTraits<Ref<E>> : std::true_type {
  using Element = E;
};

// The null pointer is there for argument-dependent lookup: it finds the function in the
// enumeration's namespace or, for a friend defined in a class body, through the enclosing class.
// The macro has to come before the first use of this concept for the type.
template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires {
  EngineReflectEnum(static_cast<T*>(nullptr));
};

template <class T>
concept ReflectedOpaque = requires {
  EngineReflectOpaque(static_cast<T*>(nullptr));
};

// kIsReflected compares the alias with T itself, so a class that merely inherits REFLECT from its
// base does not count as reflected and needs its own list.
template <class T>
concept ReflectedClass = std::is_class_v<T> && ReflectAccess::kIsReflected<T>;

template <class T>
constexpr bool IsScalar() {
  if constexpr (std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                std::is_same_v<T, char32_t>) {
    return false;  // text is std::string (UTF-8) or char16_t (a UTF-16 unit)
  } else {
    return std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
  }
}

// Integers are sorted by size and sign, not by name, so two distinct 8-byte signed types both give
// Int64. bool and char16_t are tested first because is_integral is true for them as well.
// BuildEnum also calls this for underlying types, where a plain char is accepted although IsScalar
// refuses it.
template <class T>
constexpr TypeKind ScalarKind() {
  if constexpr (std::is_same_v<T, bool>)
    return TypeKind::Bool;
  else if constexpr (std::is_same_v<T, char16_t>)
    return TypeKind::Char;
  else if constexpr (std::is_same_v<T, float>)
    return TypeKind::Float;
  else if constexpr (std::is_same_v<T, double>)
    return TypeKind::Double;
  else if constexpr (std::is_same_v<T, std::string>)
    return TypeKind::String;
  else if constexpr (std::is_integral_v<T>) {
    constexpr bool kSigned = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1)
      return kSigned ? TypeKind::Int8 : TypeKind::UInt8;
    else if constexpr (sizeof(T) == 2)
      return kSigned ? TypeKind::Int16 : TypeKind::UInt16;
    else if constexpr (sizeof(T) == 4)
      return kSigned ? TypeKind::Int32 : TypeKind::UInt32;
    else
      return kSigned ? TypeKind::Int64 : TypeKind::UInt64;
  } else {
    static_assert(kAlwaysFalse<T>, "long double is not a reflected type");
  }
}

// The tests are for exact types, unlike ScalarKind. Where long and long long are both 8 bytes,
// only the one that is std::int64_t is named "long"; the other shares its kind but keeps its C++
// name, so the two descriptions stay distinguishable by name.
template <class T>
constexpr std::string_view ScalarName() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, std::int8_t>)
    return "sbyte";
  else if constexpr (std::is_same_v<T, std::uint8_t>)
    return "byte";
  else if constexpr (std::is_same_v<T, std::int16_t>)
    return "short";
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return "ushort";
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return "int";
  else if constexpr (std::is_same_v<T, std::uint32_t>)
    return "uint";
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return "long";
  else if constexpr (std::is_same_v<T, std::uint64_t>)
    return "ulong";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, double>)
    return "double";
  else if constexpr (std::is_same_v<T, char16_t>)
    return "char";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else
    return TypeName<T>();  // another integer type of a fixed width ("long long int")
}

// --- Copy and equality that the containers do not lie about

template <class T>
struct Copyable : std::bool_constant<std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>> {};
// std::is_copy_constructible is true for std::vector<std::unique_ptr<int>> although copying one
// does not compile. Asking the element instead gives Copyable<std::unique_ptr<int>>, which is
// false, so SetValueOps never instantiates the copy. Nested containers resolve the same way, one
// level at a time.
template <class E, class A>
struct Copyable<std::vector<E, A>> : Copyable<E> {};
template <class E, std::size_t N>
struct Copyable<std::array<E, N>> : Copyable<E> {};
template <class E>
struct Copyable<std::optional<E>> : Copyable<E> {};
template <class K, class V>
struct Copyable<OrderedMap<K, V>> : std::bool_constant<Copyable<K>::value && Copyable<V>::value> {};
template <class K, class V, class H, class E, class A>
struct Copyable<std::unordered_map<K, V, H, E, A>>
    : std::bool_constant<Copyable<K>::value && Copyable<V>::value> {};
template <class K, class V, class C, class A>
struct Copyable<std::map<K, V, C, A>> : std::bool_constant<Copyable<K>::value && Copyable<V>::value> {};

// Containers get their own specialisations for the same reason as Copyable: their == can be
// declared even when the element has none. The map versions ask about the value type only, so a
// key type is expected to bring its own ==.
template <class T>
    struct Comparable : std::bool_constant < requires(const T& a) {
  { a == a } -> std::convertible_to<bool>;
} > {};
template <class E, class A>
struct Comparable<std::vector<E, A>> : Comparable<E> {};
template <class E, std::size_t N>
struct Comparable<std::array<E, N>> : Comparable<E> {};
template <class E>
struct Comparable<std::optional<E>> : Comparable<E> {};
template <class K, class V>
struct Comparable<OrderedMap<K, V>> : Comparable<V> {};
template <class K, class V, class H, class E, class A>
struct Comparable<std::unordered_map<K, V, H, E, A>> : Comparable<V> {};
template <class K, class V, class C, class A>
struct Comparable<std::map<K, V, C, A>> : Comparable<V> {};

// --- Names, from the C++ type alone

struct TypeNames {
  // The name as TypeName gives it; `simple` is the form SimpleTypeName makes from it. Wrappers are
  // applied to both, so the shortening reaches the innermost type and not just the outer one.
  std::string full;
  std::string simple;
};

// Declared ahead because Wrapped and NamesOf call each other, one round per level of nesting.
template <class T>
TypeNames NamesOf();

// For std::vector<std::optional<int>> the inner call returns "Optional<int>", and the prefix
// "List<" with the default suffix makes "List<Optional<int>>".
template <class T>
TypeNames Wrapped(std::string_view prefix, std::string_view suffix = ">") {
  TypeNames inner = NamesOf<T>();
  return {std::string(prefix) + inner.full + std::string(suffix),
          std::string(prefix) + inner.simple + std::string(suffix)};
}

template <class T>
TypeNames NamesOf() {
  if constexpr (IsScalar<T>()) {
    return {std::string(ScalarName<T>()), std::string(ScalarName<T>())};
  } else if constexpr (ListTraits<T>::value) {
    return Wrapped<typename ListTraits<T>::Element>("List<");
  } else if constexpr (ArrayTraits<T>::value) {
    // The length follows the element name: std::array<int, 3> is "int[3]". In nested arrays the
    // inner length comes first, so three arrays of two ints are "int[2][3]".
    return Wrapped<typename ArrayTraits<T>::Element>("", "[" + std::to_string(ArrayTraits<T>::kLength) + "]");
  } else if constexpr (MapTraits<T>::value) {
    TypeNames key = NamesOf<typename MapTraits<T>::Key>();
    TypeNames value = NamesOf<typename MapTraits<T>::Value>();
    const std::string prefix = std::string(MapTraits<T>::kName) + "<";
    // There is no space after the comma: std::map<std::string, int> is "SortedMap<string,int>".
    // Code that looks a type up by name has to spell it the same way.
    return {prefix + key.full + "," + value.full + ">", prefix + key.simple + "," + value.simple + ">"};
  } else if constexpr (OptionalTraits<T>::value) {
    return Wrapped<typename OptionalTraits<T>::Element>("Optional<");
  } else if constexpr (PointerTraits<T>::value) {
    return Wrapped<typename PointerTraits<T>::Element>(std::string(PointerTraits<T>::kName) + "<");
  } else if constexpr (RefTraits<T>::value) {
    return Wrapped<typename RefTraits<T>::Element>("Ref<");
  } else {
    constexpr std::string_view kFull = TypeName<T>();
    return {std::string(kFull), std::string(SimpleTypeName(kFull))};
  }
}

// --- Storage

struct TypeSlot {
  TypeInfo info;
  // Set when filling begins, not when it ends, so true does not mean that `info` is complete.
  bool started = false;
};

// Never destroyed, so values that outlive main (statics) can still reach their type.
template <class T>
TypeSlot& SlotOf() {
  // Raw bytes and a pointer have no destructor to run at exit, which is what keeps the slot alive.
  // Being function statics, they are also set up on first call, whichever source file's registrar
  // runs first at start-up.
  alignas(TypeSlot) static unsigned char storage[sizeof(TypeSlot)];
  static TypeSlot* slot = std::construct_at(reinterpret_cast<TypeSlot*>(storage));
  return *slot;
}

// Declared ahead because TypeOf calls Build while the builders below call TypeOf.
template <class T>
void Build(TypeInfo& info);

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  using U = std::remove_cv_t<T>;
  // Top-level const and volatile are stripped, so const T and T share one slot. That lets code
  // compare types by the address of their TypeInfo, as EmplaceAs does.
  if constexpr (!std::is_same_v<U, T>) {
    return TypeOf<U>();
  } else {
    detail::TypeSlot& slot = detail::SlotOf<T>();
    if (!slot.started) [[unlikely]] {
      // Must come before Build. For a Node with a std::vector<Node> field, Build reaches
      // BuildList, which asks for TypeOf<Node> again; the flag makes that call return the slot at
      // once, where otherwise it would recurse without end. Builders may therefore keep the
      // address of a nested description but must not read its contents yet. The flag is a plain
      // bool, so the first request for a type should finish before other threads ask for it.
      slot.started = true;
      detail::Build<T>(slot.info);
    }
    return slot.info;
  }
}

namespace detail {

// --- Generic operations

template <class T>
T& As(void* p) {
  return *static_cast<T*>(p);
}
template <class T>
const T& As(const void* p) {
  return *static_cast<const T*>(p);
}

// Each operation is assigned only if the type supports it, since merely writing the lambda for an
// unsupported one would not compile. Construct and Destroy work in memory the caller owns;
// NewInstance and CloneInstance allocate and pass ownership to the caller, who gives the pointer
// back to DeleteInstance of the same TypeInfo.
template <class T>
void SetValueOps(TypeInfo& info) {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    // construct_at and make_unique both value-initialise, so a new int is 0 and not left unset.
    info.Construct = [](void* at) { std::construct_at(static_cast<T*>(at)); };
    info.NewInstance = []() -> void* { return std::make_unique<T>().release(); };
  }
  if constexpr (std::is_destructible_v<T>) {
    info.Destroy = [](void* at) { std::destroy_at(static_cast<T*>(at)); };
    info.DeleteInstance = [](void* instance) { std::unique_ptr<T> owned(static_cast<T*>(instance)); };
  }
  if constexpr (Copyable<T>::value) {
    info.CopyAssign = [](void* dst, const void* src) { As<T>(dst) = As<T>(src); };
    info.CloneInstance = [](const void* src) -> void* { return std::make_unique<T>(As<T>(src)).release(); };
  }
  // True for types that can only be copied as well; for those the assignment copies. The source
  // stays a live object and still has to be destroyed.
  if constexpr (std::is_move_assignable_v<T>) {
    info.MoveAssign = [](void* dst, void* src) { As<T>(dst) = std::move(As<T>(src)); };
  }
  if constexpr (Comparable<T>::value) {
    info.Equals = [](const void* a, const void* b) -> bool { return As<T>(a) == As<T>(b); };
  }
}

template <class T>
void SetIdentity(TypeInfo& info, TypeKind kind) {
  TypeNames names = NamesOf<T>();
  info.fullName = std::move(names.full);
  info.name = std::move(names.simple);
  info.kind = kind;
  info.size = sizeof(T);
  info.alignment = alignof(T);
  info.typeIndex = typeid(T);
  // Registered once the name, kind, size and type index are set, but before the operations and
  // members are filled in. The steps that follow may describe further types, so this one is
  // registered ahead of the types it refers to.
  TypeRegistry::Register(info);
}

template <class T>
void BuildValue(TypeInfo& info, TypeKind kind) {
  SetIdentity<T>(info, kind);
  SetValueOps<T>(info);
}

// --- Enum

inline std::string_view TrimmedName(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

template <class E>
void BuildEnum(TypeInfo& info) {
  using U = std::underlying_type_t<E>;
  BuildValue<E>(info, TypeKind::Enum);
  info.underlyingKind = ScalarKind<U>();
  // Both directions pass through the underlying type. An unsigned 64-bit value above the signed
  // maximum becomes negative here and gets its bits back in FromInt64. FromInt64 does not check
  // the range or whether the number has a name: 300 stored in an enumeration over uint8_t becomes
  // 44.
  info.ToInt64 = [](const void* value) { return static_cast<std::int64_t>(static_cast<U>(As<E>(value))); };
  info.FromInt64 = [](void* value, std::int64_t number) {
    As<E>(value) = static_cast<E>(static_cast<U>(number));
  };

  const EnumList<E> list = EngineReflectEnum(static_cast<E*>(nullptr));
  info.isFlags = list.flags;
  if (list.flags) info.attributes.push_back(attr::Flags);
  std::string_view names = list.names;
  for (std::size_t i = 0; i < list.count; ++i) {
    // Takes one name per value. From "None, X, Y" the first round finds the comma at 4, keeps
    // "None" and leaves " X, Y"; the last finds no comma, takes the rest and leaves nothing. Names
    // and values come from the same macro arguments, so they stay in step.
    const std::size_t comma = names.find(',');
    std::string_view name = TrimmedName(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    info.enumEntries.push_back(
        {std::string(name), static_cast<std::int64_t>(static_cast<U>(list.values[i]))});
  }
}

// --- Class

// What a METHOD member takes. The specialisations below cover const and noexcept members.
template <class M>
struct MethodTraits {
  static_assert(kAlwaysFalse<M>, "METHOD takes a member function with no parameter or one parameter");
};
template <class R, class C>
struct MethodTraits<R (C::*)()> {
  using Class = C;
  using Parameter = void;
  using Result = std::remove_cvref_t<R>;
};
// The parameter loses its reference and const, so a method taking const std::string& and one
// taking std::string by value are handled alike.
template <class R, class C, class A>
struct MethodTraits<R (C::*)(A)> {
  using Class = C;
  using Parameter = std::remove_cvref_t<A>;
  using Result = std::remove_cvref_t<R>;
};
// const and noexcept are part of a member function's type, so each combination needs its own
// match. They inherit from the plain form, which keeps Class, Parameter and Result defined in one
// place.
template <class R, class C>
struct MethodTraits<R (C::*)() const> : MethodTraits<R (C::*)()> {};
template <class R, class C, class A>
struct MethodTraits<R (C::*)(A) const> : MethodTraits<R (C::*)(A)> {};
template <class R, class C>
struct MethodTraits<R (C::*)() noexcept> : MethodTraits<R (C::*)()> {};
template <class R, class C, class A>
struct MethodTraits<R (C::*)(A) noexcept> : MethodTraits<R (C::*)(A)> {};
template <class R, class C>
struct MethodTraits<R (C::*)() const noexcept> : MethodTraits<R (C::*)()> {};
template <class R, class C, class A>
struct MethodTraits<R (C::*)(A) const noexcept> : MethodTraits<R (C::*)(A)> {};

// Whether a method's result is kept (MethodInfo::resultType): values a caller can hold in a Variant.
template <class R>
constexpr bool KeepsResult() {
  if constexpr (std::is_void_v<R>) {
    return false;
  } else if constexpr (IsScalar<R>() || ReflectedEnum<R>) {
    return true;
  } else if constexpr (ReflectedClass<R>) {
    // Engine objects are left out because they are not copied, and a value class must be
    // copy-assignable because InvokeForResult assigns into the caller's object.
    return !std::is_base_of_v<Object, R> && std::is_copy_assignable_v<R>;
  } else if constexpr (ListTraits<R>::value) {
    using E = typename ListTraits<R>::Element;
    // BuildList refuses std::vector<bool> with a static_assert, so keeping such a result would
    // stop the build; here it is just dropped. The recursion accepts a list of lists of int and
    // rejects a list of optionals.
    return !std::is_same_v<E, bool> && KeepsResult<E>();
  } else {
    return false;
  }
}

// What a PROPERTY getter is: a member function with no parameter, or a static function.
template <class G>
struct GetterTraits {
  using Traits = MethodTraits<G>;
  static_assert(std::is_void_v<typename Traits::Parameter>, "a PROPERTY getter takes no parameter");
  using Class = typename Traits::Class;
  using Value = typename Traits::Result;
  static constexpr bool kStatic = false;
};
// The address of a static member function is an ordinary function pointer, so it matches here.
// There is no owning class, and AddItem skips its base-class check for it.
template <class R>
struct GetterTraits<R (*)()> {
  using Class = void;
  using Value = std::remove_cvref_t<R>;
  static constexpr bool kStatic = true;
};
template <class R>
struct GetterTraits<R (*)() noexcept> : GetterTraits<R (*)()> {};

// The parameter kind and the type the caller's argument points to.
template <class P>
constexpr MethodParameter MethodParameterOf() {
  if constexpr (std::is_void_v<P>)
    return MethodParameter::None;
  else if constexpr (std::is_same_v<P, float>)
    return MethodParameter::Float;
  else if constexpr (std::is_same_v<P, std::int32_t>)
    return MethodParameter::Int;
  else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
    return MethodParameter::String;
  else
    static_assert(kAlwaysFalse<P>, "a METHOD parameter is a float, an int or a string");
}

// Gives the type the caller's argument pointer must have. It follows the parameter kind, not the
// declared parameter: a method taking std::string_view still receives a pointer to a std::string,
// which converts during the call.
template <MethodParameter Kind>
struct MethodArgument;
template <>
struct MethodArgument<MethodParameter::Float> {
  using Type = float;
};
template <>
struct MethodArgument<MethodParameter::Int> {
  using Type = std::int32_t;
};
template <>
struct MethodArgument<MethodParameter::String> {
  using Type = std::string;
};

// Collects the entries for one class while AppendFields walks its bases. Overload resolution on
// the entry's type picks the AddItem. Throughout, Owner is the class being built and Self the
// class whose list names the member; they differ for inherited entries.
class ReflectSink {
 public:
  template <class Owner, class... Items>
  void Add(Items&&... items) {
    (AddItem<Owner>(std::forward<Items>(items)), ...);
  }

  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<PropertyInfo> properties;
  std::vector<ConstantInfo> constants;
  std::vector<Attribute> attributes;  // of the class being built
  // Index of the first field the built class lists itself. With two inherited fields and three of
  // its own it is 2, and its own fields are 2 to 4.
  std::size_t ownFieldsBegin = 0;
  bool ownLevel = false;  // collecting the built class's own list, not a base's

 private:
  // Splits a member pointer into member type and class. The class can be a base of the one that
  // lists the member, because &Derived::x has type M Base::* when x is inherited.
  template <class MemberPointer>
  struct MemberOf;
  template <class M, class C>
  struct MemberOf<M C::*> {
    using Type = M;
    using Class = C;
  };

  // Instantiated per Owner, so the pointer is always read as the class being built and the
  // compiler adds the offset of the base that holds the member. An inherited field therefore needs
  // no separate cast to its base.
  template <class Owner, auto Member>
  static void* Address(void* owner) {
    return std::addressof(static_cast<Owner*>(owner)->*Member);
  }

  template <class Owner, class Self, auto Member>
  void AddItem(FieldDecl<Self, Member>&& decl) {
    using M = typename MemberOf<decltype(Member)>::Type;
    static_assert(!std::is_const_v<M>, "a const member cannot be a reflected field");
    static_assert(std::is_base_of_v<typename MemberOf<decltype(Member)>::Class, Owner>);
    // The reference stays valid while TypeOf runs below: describing another class fills that
    // class's own sink, not this vector.
    FieldInfo& field = fields.emplace_back();
    field.name = decl.name;
    field.type = &TypeOf<M>();
    field.Address = &Address<Owner, Member>;
    field.declaringType = &TypeOf<Self>();
    field.attributes = std::move(decl.attributes);
    // Visibility follows the markers, not the C++ access level. With no marker a field is public
    // and serialized; Private makes it neither; SerializeField makes it non-public but serialized;
    // NonSerialized turns serialization off whatever else is present. The markers must already be
    // moved into the field, since HasAttribute looks there.
    const bool serializeField = field.HasAttribute(attr::SerializeField.name);
    field.isPublic = !serializeField && !field.HasAttribute(attr::Private.name);
    field.serialized = (field.isPublic || serializeField) && !field.HasAttribute(attr::NonSerialized.name);
  }

  // For a method without a parameter the argument is not read. Otherwise it must point to the type
  // MethodArgument gives for the method's kind. The cast to void drops any result.
  template <class Owner, auto Member>
  static void Invoke(void* owner, [[maybe_unused]] const void* argument) {
    constexpr MethodParameter kKind = MethodParameterOf<typename MethodTraits<decltype(Member)>::Parameter>();
    Owner& self = *static_cast<Owner*>(owner);
    if constexpr (kKind == MethodParameter::None) {
      (void)(self.*Member)();
    } else {
      using Argument = typename MethodArgument<kKind>::Type;
      (void)(self.*Member)(*static_cast<const Argument*>(argument));
    }
  }

  // `result` must point to an already constructed R, the type in resultType, because the value is
  // assigned and not constructed in place.
  template <class Owner, auto Member>
  static void InvokeForResult(void* owner, [[maybe_unused]] const void* argument, void* result) {
    using Traits = MethodTraits<decltype(Member)>;
    using R = typename Traits::Result;
    constexpr MethodParameter kKind = MethodParameterOf<typename Traits::Parameter>();
    Owner& self = *static_cast<Owner*>(owner);
    if constexpr (kKind == MethodParameter::None) {
      *static_cast<R*>(result) = (self.*Member)();
    } else {
      using Argument = typename MethodArgument<kKind>::Type;
      *static_cast<R*>(result) = (self.*Member)(*static_cast<const Argument*>(argument));
    }
  }

  template <class Owner, class Self, auto Member>
  void AddItem(MethodDecl<Self, Member>&& decl) {
    using Traits = MethodTraits<decltype(Member)>;
    static_assert(std::is_base_of_v<typename Traits::Class, Owner>);
    MethodInfo& method = methods.emplace_back();
    method.name = decl.name;
    method.parameter = MethodParameterOf<typename Traits::Parameter>();
    method.declaringType = &TypeOf<Self>();
    method.Invoke = &Invoke<Owner, Member>;
    // resultType and InvokeForResult are set together or not at all, so either one tells whether a
    // result can be fetched.
    if constexpr (KeepsResult<typename Traits::Result>()) {
      method.resultType = &TypeOf<typename Traits::Result>();
      method.InvokeForResult = &InvokeForResult<Owner, Member>;
    }
  }

  // `out` must hold a constructed Value. The owner is read as const, so a member getter has to be
  // a const function; a static getter ignores the owner.
  template <class Owner, auto Getter>
  static void Read([[maybe_unused]] const void* owner, void* out) {
    using Traits = GetterTraits<decltype(Getter)>;
    if constexpr (Traits::kStatic) {
      *static_cast<typename Traits::Value*>(out) = Getter();
    } else {
      *static_cast<typename Traits::Value*>(out) = (static_cast<const Owner*>(owner)->*Getter)();
    }
  }

  template <class Owner, class Self, auto Getter>
  void AddItem(PropertyDecl<Self, Getter>&& decl) {
    using Traits = GetterTraits<decltype(Getter)>;
    using Value = typename Traits::Value;
    static_assert(std::is_copy_assignable_v<Value>, "a PROPERTY's value is copyable");
    if constexpr (!Traits::kStatic) static_assert(std::is_base_of_v<typename Traits::Class, Owner>);
    PropertyInfo& property = properties.emplace_back();
    property.name = decl.name;
    // Unlike a method's result, which can be dropped, a property's value type has to be reflected:
    // otherwise this call does not compile.
    property.type = &TypeOf<Value>();
    property.declaringType = &TypeOf<Self>();
    property.Read = &Read<Owner, Getter>;
  }

  template <class Owner, class Self, auto Address>
  void AddItem(ConstantDecl<Self, Address>&& decl) {
    // The address of a non-static member is a member pointer, not a pointer, so naming an ordinary
    // field fails here.
    static_assert(std::is_pointer_v<decltype(Address)>, "CONSTANT names a static data member");
    ConstantInfo& constant = constants.emplace_back();
    constant.name = decl.name;
    constant.type = &TypeOf<std::remove_cv_t<std::remove_pointer_t<decltype(Address)>>>();
    // Only the address is stored. Types may be described during start-up, before the static itself
    // is initialised, so its value must not be read here.
    constant.value = Address;
    constant.declaringType = &TypeOf<Self>();
  }

  template <class Owner>
  void AddItem(const Attribute& attribute) {
    // Class markers are not inherited: those met while a base's list is replayed are dropped.
    if (ownLevel) attributes.push_back(attribute);
  }
};

// T climbs the base chain while Owner stays the built class, so each base's list is replayed with
// thunks that take an Owner pointer. The recursion comes first, which puts inherited fields ahead
// of own ones.
template <class Owner, class T>
void AppendFields(ReflectSink& sink) {
  using Base = ReflectAccess::BaseOf<T>;
  if constexpr (!std::is_void_v<Base> && ReflectAccess::kIsReflected<Base>) AppendFields<Owner, Base>(sink);
  // Set after the recursion, because the calls for the bases leave it false. Only the outermost
  // call has T equal to Owner, and by then the sink holds exactly the inherited fields, so its
  // size is where the own ones begin.
  sink.ownLevel = std::is_same_v<Owner, T>;
  if (sink.ownLevel) sink.ownFieldsBegin = sink.fields.size();
  ReflectAccess::Describe<Owner, T>(sink);
}

template <class T>
void BuildClass(TypeInfo& info) {
  SetIdentity<T>(info, TypeKind::Class);
  info.isObject = std::is_base_of_v<Object, T>;
  info.isAbstract = std::is_abstract_v<T>;
  info.isPolymorphic = std::is_polymorphic_v<T>;

  using Base = ReflectAccess::BaseOf<T>;
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>, "REFLECT_DERIVED names a class that is not a base");
    info.base = &TypeOf<Base>();
    // The cast through T lets the compiler adjust the address when Base is not at the start of T.
    // Reusing the same void pointer for both types would be wrong there.
    info.ToBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
  }

  ReflectSink sink;
  AppendFields<T, T>(sink);
  info.allFields = std::move(sink.fields);
  info.ownFieldsBegin = sink.ownFieldsBegin;
  info.methods = std::move(sink.methods);
  info.properties = std::move(sink.properties);
  info.constants = std::move(sink.constants);
  info.attributes = std::move(sink.attributes);

  if constexpr (std::is_base_of_v<Object, T>) {
    // Engine objects are made by the engine, never copied or boxed.
    info.FromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    // The void pointer stands for a T, and the cast finds its Object part, which may lie at
    // another address. FromObject goes the other way and returns null when the object is not a T.
    info.ToObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info.CreateObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
  } else {
    SetValueOps<T>(info);
  }
  if constexpr (requires { typename T::EngineBehaviourTag; }) {
    info.behaviourHooks = ReflectAccess::BehaviourHooks<T>();
  }
}

// engine::Object itself: the root of every engine class, with no fields of its own here.
inline void BuildObjectRoot(TypeInfo& info) {
  SetIdentity<Object>(info, TypeKind::Class);
  info.isObject = true;
  info.isPolymorphic = true;
  info.FromObject = [](Object* object) -> void* { return object; };
  info.ToObject = [](void* instance) { return static_cast<Object*>(instance); };
}

// --- Containers

template <class T>
void BuildList(TypeInfo& info) {
  using E = typename ListTraits<T>::Element;
  static_assert(!std::is_same_v<E, bool>,
                "std::vector<bool> has no addressable elements; use a vector of uint8_t");
  BuildValue<T>(info, TypeKind::List);
  info.elementType = &TypeOf<E>();
  info.Size = [](const void* list) -> std::size_t { return As<T>(list).size(); };
  // at() throws std::out_of_range for a bad index. The returned pointer lasts only until the list
  // is resized or cleared in a way that moves or removes the element.
  info.Element = [](void* list, std::size_t index) -> void* { return std::addressof(As<T>(list).at(index)); };
  if constexpr (std::is_default_constructible_v<E>) {
    // Growing adds value-initialised elements. The result is always true here; it exists because
    // an array, which shares this operation, can refuse.
    info.Resize = [](void* list, std::size_t count) {
      As<T>(list).resize(count);
      return true;
    };
  }
  info.Clear = [](void* list) { As<T>(list).clear(); };
}

template <class T>
void BuildArray(TypeInfo& info) {
  using E = typename ArrayTraits<T>::Element;
  BuildValue<T>(info, TypeKind::Array);
  info.elementType = &TypeOf<E>();
  info.arrayLength = ArrayTraits<T>::kLength;
  info.Size = [](const void*) -> std::size_t { return ArrayTraits<T>::kLength; };
  info.Element = [](void* array, std::size_t index) -> void* {
    return std::addressof(As<T>(array).at(index));
  };
  // An array cannot change its length, so this only reports whether the count fits: for three
  // elements, 3 gives true and 2 gives false, and nothing is modified.
  info.Resize = [](void*, std::size_t count) { return count == ArrayTraits<T>::kLength; };
  if constexpr (std::is_default_constructible_v<E> && std::is_move_assignable_v<E>) {
    // Clearing resets each element to a default value and keeps the length.
    info.Clear = [](void* array) {
      for (E& element : As<T>(array))
        element = E();
    };
  }
}

template <class T>
void BuildMap(TypeInfo& info) {
  using K = typename MapTraits<T>::Key;
  using V = typename MapTraits<T>::Value;
  BuildValue<T>(info, TypeKind::Map);
  info.keyType = &TypeOf<K>();
  info.valueType = &TypeOf<V>();
  info.Size = [](const void* map) -> std::size_t { return As<T>(map).size(); };
  info.Clear = [](void* map) { As<T>(map).clear(); };
  // The visitor gets pointers into the map itself and may change the value through the second one.
  // It should not add or erase entries, which can invalidate the running loop.
  info.ForEach = [](void* map, void* context, MapVisitor visit) {
    for (auto& entry : As<T>(map))
      visit(context, std::addressof(entry.first), std::addressof(entry.second));
  };
  info.Find = [](void* map, const void* key) -> void* {
    auto found = As<T>(map).find(As<K>(key));
    return found == As<T>(map).end() ? nullptr : std::addressof(found->second);
  };
  if constexpr (std::is_default_constructible_v<V> && std::is_copy_constructible_v<K>) {
    // try_emplace leaves an existing entry alone: in a std::map holding "a" with 7, asking for "a"
    // returns the address of that 7, while a new key gets a default value, 0 for an int.
    info.Emplace = [](void* map, const void* key) -> void* {
      return std::addressof(As<T>(map).try_emplace(As<K>(key)).first->second);
    };
  }
  info.Erase = [](void* map, const void* key) { return As<T>(map).erase(As<K>(key)) > 0; };
}

template <class T>
void BuildOptional(TypeInfo& info) {
  using E = typename OptionalTraits<T>::Element;
  BuildValue<T>(info, TypeKind::Optional);
  info.innerType = &TypeOf<E>();
  info.HasValue = [](const void* holder) { return As<T>(holder).has_value(); };
  info.Get = [](void* holder) -> void* { return As<T>(holder) ? std::addressof(*As<T>(holder)) : nullptr; };
  if constexpr (std::is_default_constructible_v<E>) {
    // Replaces any held value with a fresh default one, so it does not preserve what was there;
    // Get returns the current value, or null if there is none.
    info.EmplaceValue = [](void* holder) -> void* { return std::addressof(As<T>(holder).emplace()); };
  }
  info.Reset = [](void* holder) { As<T>(holder).reset(); };
}

// The pointer given becomes owned by the result. It is typed as E, so the object is later deleted
// through E even if it is of a derived class.
template <class P, class E>
P OwnerOf(E* object) {
  return P(object);
}

template <class T>
void BuildPointer(TypeInfo& info) {
  using E = typename PointerTraits<T>::Element;
  static_assert(!std::is_const_v<E>, "pointers to const are not reflected");
  BuildValue<T>(info, TypeKind::Pointer);
  info.innerType = &TypeOf<E>();
  info.HasValue = [](const void* holder) { return As<T>(holder) != nullptr; };
  info.Get = [](void* holder) -> void* { return As<T>(holder).get(); };
  if constexpr (std::is_default_constructible_v<E> && !std::is_abstract_v<E>) {
    info.EmplaceValue = [](void* holder) -> void* {
      // Both smart pointers can be built from a unique_ptr, so one line serves them. The new
      // object exists before the old one is released.
      As<T>(holder) = T(std::make_unique<E>());
      return As<T>(holder).get();
    };
  }
  info.Reset = [](void* holder) { As<T>(holder).reset(); };
  info.GetDynamic = [](void* holder) -> TypedPointer {
    E* object = As<T>(holder).get();
    if (!object) return {};
    if constexpr (std::is_polymorphic_v<E>) {
      // typeid gives the most derived type, and dynamic_cast<void*> the start of that whole
      // object, which is the address its TypeInfo expects. A Shape pointer holding a registered
      // Circle yields the Circle's address and description. If the actual type is not in the
      // registry, the result falls back to E with the E pointer.
      const TypeInfo* actual = TypeRegistry::FindByTypeIndex(typeid(*object));
      if (actual && actual != &TypeOf<E>()) return {dynamic_cast<void*>(object), actual};
    }
    return {object, &TypeOf<E>()};
  };
  info.EmplaceAs = [](void* holder, const TypeInfo& type) -> void* {
    const TypeInfo& inner = TypeOf<E>();
    // Without NewInstance, E is abstract, has no default constructor or is an engine object; the
    // answer is then null and the holder is left as it was.
    if (&type == &inner) return inner.NewInstance ? TypeOf<T>().EmplaceValue(holder) : nullptr;
    // The new object will be deleted through E, which is only defined for a derived type when E's
    // destructor is virtual. Otherwise no type but E itself is accepted.
    if constexpr (std::has_virtual_destructor_v<E>) {
      if (!type.NewInstance || !type.IsAssignableTo(inner)) return nullptr;
      void* created = type.NewInstance();
      // CastTo moves the address from the created type to E before it is stored. The caller gets
      // the unadjusted address instead, to be used with the description it passed in.
      As<T>(holder) = OwnerOf<T>(static_cast<E*>(type.CastTo(created, inner)));
      return created;
    }
    return nullptr;
  };
}

template <class T>
void BuildRef(TypeInfo& info) {
  using E = typename RefTraits<T>::Element;
  static_assert(std::is_base_of_v<Object, E>, "engine::Ref refers to engine objects only");
  BuildValue<T>(info, TypeKind::ObjectRef);
  if constexpr (ReflectedClass<E> || std::is_same_v<E, Object>) {
    info.targetType = &TypeOf<E>();
  } else {
    info.targetType = &TypeOf<Object>();  // an unreflected engine class; SetObject still checks for E
  }
  info.GetObject = [](const void* ref) -> Object* { return As<T>(ref).Get(); };
  info.SetObject = [](void* ref, Object* object) {
    // A null object clears the reference and returns true. An object of the wrong type also clears
    // it, since the cast gives null, but returns false, so the former target is lost in both
    // cases.
    E* typed = dynamic_cast<E*>(object);
    As<T>(ref) = T(typed);
    return typed != nullptr || object == nullptr;
  };
}

template <class T>
void Build(TypeInfo& info) {
  // Only the chosen branch is instantiated. The scalar test takes std::string before the class
  // tests, and Object is matched before ReflectedClass so that it gets its own root builder.
  if constexpr (IsScalar<T>()) {
    BuildValue<T>(info, ScalarKind<T>());
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(ReflectedEnum<T>, "enumeration is not reflected: add REFLECT_ENUM after it");
    BuildEnum<T>(info);
  } else if constexpr (ListTraits<T>::value) {
    BuildList<T>(info);
  } else if constexpr (ArrayTraits<T>::value) {
    BuildArray<T>(info);
  } else if constexpr (MapTraits<T>::value) {
    BuildMap<T>(info);
  } else if constexpr (OptionalTraits<T>::value) {
    BuildOptional<T>(info);
  } else if constexpr (PointerTraits<T>::value) {
    BuildPointer<T>(info);
  } else if constexpr (RefTraits<T>::value) {
    BuildRef<T>(info);
  } else if constexpr (std::is_same_v<T, Variant>) {
    // Reflect.h only forward-declares Variant, so code that asks for its TypeInfo must have the
    // full class in view for its size and operations.
    BuildValue<T>(info, TypeKind::Variant);
  } else if constexpr (std::is_same_v<T, Object>) {
    BuildObjectRoot(info);
  } else if constexpr (ReflectedClass<T>) {
    BuildClass<T>(info);
  } else if constexpr (ReflectedOpaque<T>) {
    BuildValue<T>(info, TypeKind::Opaque);
  } else {
    // Whatever no branch above accepts ends here at compile time, for example char, std::set or a
    // class without its own REFLECT.
    static_assert(kAlwaysFalse<T>, "type is not reflected: add REFLECT to the class, or REFLECT_OPAQUE");
  }
}

}  // namespace detail
}  // namespace engine
