#pragma once
// The runtime description of a C++ type: names, kind, fields in declaration order, enumeration values,
// and type-erased operations, so JSON, templates, instantiation and tools can read and write values
// without knowing their C++ types. Built once per type by the registry (Reflect.h); never copied.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/Attribute.h"

namespace engine {

class Object;
struct TypeInfo;

// The description of T, built on first use (defined in Reflect.h).
template <class T>
const TypeInfo& TypeOf();

enum class TypeKind : std::uint8_t {
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Char,    // one UTF-16 code unit, char16_t
  String,  // std::string, UTF-8
  Enum,
  Class,      // a reflected class or struct
  List,       // std::vector<T>
  Array,      // std::array<T, N>
  Map,        // std::map, std::unordered_map, engine::OrderedMap
  Optional,   // std::optional<T>
  Pointer,    // std::shared_ptr<T>, std::unique_ptr<T>: a nullable owned instance, possibly of a derived type
  ObjectRef,  // engine::Ref<T>
  Variant,    // engine::Variant
  Opaque,     // a value type with no visible structure (date-time, GUID), declared with REFLECT_OPAQUE
};

std::string_view TypeKindName(TypeKind kind);

struct FieldInfo {
  std::string name;
  const TypeInfo* type = nullptr;
  // The field inside `owner`, which points to an instance of the type whose field list holds this entry
  // (inherited fields get their own accessor per derived type, so no cast is ever needed). One
  // indirect call; const owners go through const_cast, the accessor only computes an address.
  void* (*Address)(void* owner) = nullptr;
  const TypeInfo* declaringType = nullptr;  // the reflected class that lists the field
  std::vector<Attribute> attributes;
  bool isPublic = true;    // what the JSON module reads and writes
  bool serialized = true;  // what templates and instantiation copy

  bool HasAttribute(std::string_view attributeName) const;
  const Attribute* FindAttribute(std::string_view attributeName) const;
};

// What a reflected operation takes: nothing, or one value of these kinds.
enum class MethodParameter : std::uint8_t { None, Float, Int, String };

// An operation declared with METHOD, callable by name (animation events, messages).
struct MethodInfo {
  std::string name;
  MethodParameter parameter = MethodParameter::None;
  const TypeInfo* declaringType = nullptr;  // the reflected class that lists the operation
  // Calls the operation on `owner`, an instance of the type whose method list holds this entry (inherited
  // entries get their own invoker per derived type, as fields do). `argument` points to a float, an
  // int32_t or a std::string, as `parameter` says, and is ignored for None. A result is dropped.
  void (*Invoke)(void* owner, const void* argument) = nullptr;
  // The result's type when the registry keeps it (a scalar, string, reflected enumeration or value
  // class, or a list of those); nullptr for void and for results it drops.
  const TypeInfo* resultType = nullptr;
  // As Invoke, and copies the result into `result`, a constructed instance of resultType. Set only
  // when resultType is.
  void (*InvokeForResult)(void* owner, const void* argument, void* result) = nullptr;
};

// A read-only value declared with PROPERTY: a getter with no parameter, a member or a static function.
struct PropertyInfo {
  std::string name;
  const TypeInfo* type = nullptr;  // what the getter returns, references and const removed
  const TypeInfo* declaringType = nullptr;
  // Copies the value into `out`, a constructed instance of `type`. `owner` is an instance of the type
  // whose property list holds this entry; a static getter ignores it.
  void (*Read)(const void* owner, void* out) = nullptr;
};

// A static data member declared with CONSTANT (build lines, method names): found by name on the type
// and its bases, so tools can read what a class declares without knowing the class.
struct ConstantInfo {
  std::string name;
  const TypeInfo* type = nullptr;
  const void* value = nullptr;  // the member itself, an instance of `type`
  const TypeInfo* declaringType = nullptr;
};

struct EnumEntry {
  std::string name;
  std::int64_t value = 0;  // unsigned 64-bit values keep their bits
};

// An object and the type it really is (a Pointer to a base may hold a derived instance).
struct TypedPointer {
  void* object = nullptr;
  const TypeInfo* type = nullptr;
};

using MapVisitor = void (*)(void* context, const void* key, void* value);

struct TypeInfo {
  TypeInfo() = default;
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  // --- Identity
  std::string name;      // "LevelsManagerData", "List<int>"
  std::string fullName;  // "tapfit::LevelsManagerData", "List<tapfit::Item>"; unique in the registry
  TypeKind kind = TypeKind::Opaque;
  std::size_t size = 0;
  std::size_t alignment = 0;
  std::type_index typeIndex = typeid(void);
  std::vector<Attribute> attributes;

  // --- Class
  const TypeInfo* base = nullptr;  // the reflected base class, if any
  bool isObject = false;           // derives from engine::Object
  bool isAbstract = false;
  bool isPolymorphic = false;
  std::uint32_t behaviourHooks = 0;  // filled for behaviours, read by the object layer
  std::vector<FieldInfo> allFields;  // base fields first, then own, each in declaration order
  std::size_t ownFieldsBegin = 0;
  std::vector<MethodInfo> methods;       // base operations first, then own, each in declaration order
  std::vector<PropertyInfo> properties;  // base first, then own, like methods
  std::vector<ConstantInfo> constants;   // base first, then own, like methods

  // --- Element types
  const TypeInfo* elementType = nullptr;  // List, Array
  std::size_t arrayLength = 0;            // Array
  const TypeInfo* keyType = nullptr;      // Map
  const TypeInfo* valueType = nullptr;    // Map
  const TypeInfo* innerType = nullptr;    // Optional, Pointer
  const TypeInfo* targetType = nullptr;   // ObjectRef: the referenced class

  // --- Enum
  TypeKind underlyingKind = TypeKind::Int32;
  std::vector<EnumEntry> enumEntries;  // declaration order
  bool isFlags = false;

  // --- Operations. Each is null where the type does not support it, so `if (type.Equals)` tests for it.
  // Value pointers point to an instance of this type.
  void (*Construct)(void* at) = nullptr;  // default-constructs in place
  void (*Destroy)(void* at) = nullptr;    // destroys in place
  void (*CopyAssign)(void* dst, const void* src) = nullptr;
  void (*MoveAssign)(void* dst, void* src) = nullptr;
  bool (*Equals)(const void* a, const void* b) = nullptr;
  void* (*NewInstance)() = nullptr;                   // a default heap instance; free with DeleteInstance
  void* (*CloneInstance)(const void* src) = nullptr;  // a heap copy
  void (*DeleteInstance)(void* instance) = nullptr;

  // Class: the same object as its base class (for casts along the base chain).
  void* (*ToBase)(void* object) = nullptr;
  // Class deriving from engine::Object: a new instance; null when abstract or not default constructible.
  std::unique_ptr<Object> (*CreateObject)() = nullptr;
  // Class deriving from engine::Object: `object` as an instance of this type, the address field accessors
  // expect (not always the Object's own address); nullptr when it is not one. ToObject goes back.
  void* (*FromObject)(Object* object) = nullptr;
  Object* (*ToObject)(void* instance) = nullptr;

  // List, Array, Map
  std::size_t (*Size)(const void* container) = nullptr;
  void (*Clear)(void* container) = nullptr;  // Array: every element back to its default
  // List, Array: the element at `index`; throws std::out_of_range past the end.
  void* (*Element)(void* container, std::size_t index) = nullptr;
  // List: resizes, new elements default. Array: true only when `count` is its length.
  bool (*Resize)(void* container, std::size_t count) = nullptr;

  // Map. Value pointers stay valid until the next insertion or erasure.
  void (*ForEach)(void* map, void* context, MapVisitor visit) = nullptr;  // in the map's own order
  void* (*Find)(void* map, const void* key) = nullptr;                    // the value, or nullptr
  void* (*Emplace)(void* map, const void* key) = nullptr;  // the value, a default one inserted if absent
  bool (*Erase)(void* map, const void* key) = nullptr;

  // Optional, Pointer
  bool (*HasValue)(const void* holder) = nullptr;
  void* (*Get)(void* holder) = nullptr;           // the inner value (as innerType), or nullptr
  void* (*EmplaceValue)(void* holder) = nullptr;  // a new default inner value; nullptr when it cannot be made
  void (*Reset)(void* holder) = nullptr;
  // Pointer: the held object as its runtime type (its most derived registered type), {} when empty.
  TypedPointer (*GetDynamic)(void* holder) = nullptr;
  // Pointer: replaces the value by a new default instance of `type` (innerType or a class derived from it)
  // and returns it as `type`; nullptr, leaving the pointer as it was, when `type` does not fit.
  void* (*EmplaceAs)(void* holder, const TypeInfo& type) = nullptr;

  // ObjectRef
  Object* (*GetObject)(const void* ref) = nullptr;  // nullptr when empty or destroyed
  // Points the reference at `object`; an object that is not a targetType leaves it empty and returns false.
  bool (*SetObject)(void* ref, Object* object) = nullptr;

  // Enum
  std::int64_t (*ToInt64)(const void* value) = nullptr;
  void (*FromInt64)(void* value, std::int64_t number) = nullptr;

  // --- Queries
  std::span<const FieldInfo> Fields() const;     // own fields only
  std::span<const FieldInfo> AllFields() const;  // base fields first
  // The field of exactly that name, own fields first, then the base's (nearest first).
  const FieldInfo* FindField(std::string_view fieldName) const;
  // The operation of exactly that name, own first, then the base's (nearest first).
  const MethodInfo* FindMethod(std::string_view methodName) const;
  // Likewise for properties and constants.
  const PropertyInfo* FindProperty(std::string_view propertyName) const;
  const ConstantInfo* FindConstant(std::string_view constantName) const;
  bool HasAttribute(std::string_view attributeName) const;
  const Attribute* FindAttribute(std::string_view attributeName) const;

  // This type is `target` or derives from it.
  bool IsAssignableTo(const TypeInfo& target) const;
  // `object` (an instance of this type) as its base `target`; nullptr when `target` is not a base.
  void* CastTo(void* object, const TypeInfo& target) const;

  // Enum: the name of exactly that value (empty when none has it), and the value of a name.
  std::string_view ValueName(std::int64_t value) const;
  std::optional<std::int64_t> ValueFromName(std::string_view valueName) const;
  // Enum: the name of that value, or its number (unsigned for an unsigned underlying type) when none has
  // it, so a log line or a key never comes out empty for a combination of flags or a value from data.
  std::string ValueNameOrNumber(std::int64_t value) const;

  bool IsNumber() const { return kind >= TypeKind::Int8 && kind <= TypeKind::Double; }
  bool IsPrimitive() const { return kind <= TypeKind::String; }
};

inline bool IsAssignableTo(const TypeInfo& type, const TypeInfo& target) {
  return type.IsAssignableTo(target);
}

// Visits every entry of a Map with a callable `visit(const void* key, void* value)`.
template <class F>
void ForEachEntry(const TypeInfo& mapType, void* map, F&& visit) {
  mapType.ForEach(map, &visit, [](void* context, const void* key, void* value) {
    (*static_cast<std::remove_reference_t<F>*>(context))(key, value);
  });
}

}  // namespace engine
