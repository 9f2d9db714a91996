/*
 * Writes a value as compact JSON by walking it along its runtime type and appending to one shared
 * string. SerializeValue is the hub: it switches on the type's kind and hands containers to
 * functions that come back to it for their contents, while SerializeVariant does the same for
 * general values by variant kind. Functions that descend into a container call Enter first and
 * then hold a DepthScope, so a cycle ends in null instead of endless recursion. The depth, the
 * too-deep flag and the enum mode belong to one serializer object, which SerializeTo creates for
 * each write.
 */
#include "foundation/json/JSONSerializer.h"

#include <typeinfo>

#include "engine/base/Object.h"
#include "engine/json/JsonText.h"
#include "engine/reflect/ScalarTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Guid.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/Json.h"

namespace tapfit {
namespace {

using engine::TypeInfo;
using engine::TypeKind;

// Nothing checks the cast: the caller must already have matched T against the type's kind or its
// TypeInfo, as the cases of SerializeValue do.
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

// Looks at the outermost layer only: an optional that holds an empty pointer counts as a value, so
// SerializeObject writes that field as null instead of leaving it out.
bool IsNone(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case TypeKind::Optional:
    case TypeKind::Pointer:
      return !type.HasValue(value);
    case TypeKind::ObjectRef:
      return type.GetObject(value) == nullptr;
    case TypeKind::Variant:
      return As<engine::Variant>(value).IsNone();
    default:
      return false;
  }
}

bool IsWritten(const engine::FieldInfo& field) {
  return field.isPublic && (field.attributes.empty() || !field.HasAttribute(engine::attr::JsonIgnore.name));
}

bool IsUnsigned(TypeKind kind) {
  return kind == TypeKind::UInt8 || kind == TypeKind::UInt16 || kind == TypeKind::UInt32 ||
         kind == TypeKind::UInt64;
}

// Restores the depth on every way out of a nested write.
class DepthScope {
 public:
  explicit DepthScope(std::size_t& depth) : depth_(depth) { ++depth_; }
  ~DepthScope() { --depth_; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  std::size_t& depth_;
};

}  // namespace

std::string JSONSerializer::Serialize(const TypeInfo& type, const void* value) {
  std::string out;
  SerializeTo(out, type, value);
  return out;
}

void JSONSerializer::SerializeTo(std::string& out, const TypeInfo& type, const void* value) {
  struct Reset {
    // Runs on every exit, an exception included; otherwise a failed write would leave enum names
    // switched on for the next one.
    ~Reset() { serializeEnumAsString_ = false; }
  } reset;
  out.reserve(out.size() + 64);
  // The enum mode is copied here, so a nested write that resets the static flag would not change
  // this one halfway.
  JSONSerializer serializer(out, serializeEnumAsString_);
  serializer.SerializeValue(type, value);
  // Tested after the whole text is built, so a value with many branches that are too deep logs one
  // line, not one per branch.
  if (serializer.tooDeep_)
    CustomDebug::LogError("JSON: the value nests deeper than " + std::to_string(MaxDepth) +
                          " levels (a cycle?); the deeper parts are written as null.");
}

// Only tests the depth; after a true result the caller raises it with a DepthScope, after a false
// one it must add nothing more. The outermost container sees depth_ 0 and the 512th sees 511, so
// both open; a 513th sees 512 and becomes null.
bool JSONSerializer::Enter() {
  if (depth_ < MaxDepth) return true;
  tooDeep_ = true;
  builder_ += "null";
  return false;
}

void JSONSerializer::SerializeValue(const TypeInfo& type, const void* value) {
  // Converters come before the switch, since the type would otherwise go to SerializeObject or
  // SerializeOpaque. The converter's dictionary then counts towards the depth like any other
  // container.
  if (type.kind == TypeKind::Class || type.kind == TypeKind::Opaque) {
    if (const JSONCustomConverter* converter = Json::ConverterFor(type)) {
      SerializeDictionary(converter->Serialize(engine::Variant::FromValue(type, value)));
      return;
    }
  }
  switch (type.kind) {
    case TypeKind::Bool:
      builder_ += As<bool>(value) ? "true" : "false";
      return;
    case TypeKind::Int8:
    case TypeKind::UInt8:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Double:
      // The sample argument only carries the C++ type that matches the kind; the number itself is
      // read from value.
      engine::WithNumberType(type.kind, [&](auto sample) {
        engine::AppendNumber(builder_, As<decltype(sample)>(value));
        return true;
      });
      return;
    case TypeKind::Char:
      engine::AppendQuoted(builder_, As<char16_t>(value));
      return;
    case TypeKind::String:
      engine::AppendQuoted(builder_, As<std::string>(value));
      return;
    case TypeKind::Enum:
      SerializeEnum(type, type.ToInt64(value));
      return;
    case TypeKind::Class:
      SerializeObject(type, value);
      return;
    case TypeKind::List:
    case TypeKind::Array:
      SerializeArray(type, value);
      return;
    case TypeKind::Map:
      SerializeMap(type, value);
      return;
    case TypeKind::Optional:
      // Breaking out reaches the shared null after the switch, so an empty optional in a list
      // still fills its position.
      if (!type.HasValue(value)) break;
      SerializeValue(*type.innerType, type.Get(const_cast<void*>(value)));
      return;
    case TypeKind::Pointer: {
      // The recursion goes on with the type of the held instance, not the declared one. No depth
      // is taken here: a pointer cycle is counted by the containers it passes through.
      const engine::TypedPointer held = type.GetDynamic(const_cast<void*>(value));
      if (!held.object) break;
      SerializeValue(*held.type, held.object);
      return;
    }
    case TypeKind::ObjectRef:
      SerializeReference(type.GetObject(value));
      return;
    case TypeKind::Variant:
      SerializeVariant(As<engine::Variant>(value));
      return;
    case TypeKind::Opaque:
      SerializeOpaque(type, value);
      return;
  }
  builder_ += "null";
}

void JSONSerializer::SerializeVariant(const engine::Variant& value) {
  // What parsed trees hold, without the detour through the value's type.
  switch (value.Kind()) {
    case engine::VariantKind::None:
      builder_ += "null";
      return;
    case engine::VariantKind::Bool:
      builder_ += value.Get<bool>() ? "true" : "false";
      return;
    case engine::VariantKind::Int64:
      engine::AppendNumber(builder_, value.Get<std::int64_t>());
      return;
    case engine::VariantKind::Double:
      engine::AppendNumber(builder_, value.Get<double>());
      return;
    case engine::VariantKind::String:
      engine::AppendQuoted(builder_, value.Get<std::string>());
      return;
    case engine::VariantKind::List:
      SerializeList(value.Get<engine::VariantList>());
      return;
    case engine::VariantKind::Dictionary:
      SerializeDictionary(value.Get<engine::VariantDict>());
      return;
    case engine::VariantKind::Enum: {
      const engine::EnumValue& held = value.Get<engine::EnumValue>();
      // Without a type there are no names and no underlying kind to consult, so the number is
      // written as signed, even in name mode.
      if (held.type) {
        SerializeEnum(*held.type, held.value);
      } else {
        engine::AppendNumber(builder_, held.value);
      }
      return;
    }
    case engine::VariantKind::Object:
      SerializeReference(value.Get<engine::Ref<engine::Object>>().Get());
      return;
    default:
      // The remaining kinds go back through SerializeValue with their own type, where converters
      // apply.
      SerializeValue(*value.Type(), value.Data());
      return;
  }
}

void JSONSerializer::SerializeObject(const TypeInfo& type, const void* object) {
  if (!Enter()) return;
  DepthScope scope(depth_);
  builder_ += '{';
  // A flag, not an index, decides on the comma, because fields can be skipped: if the first of
  // three is left out, the second must still start without one.
  bool first = true;
  for (const engine::FieldInfo& field : type.allFields) {
    if (!IsWritten(field)) continue;
    const void* place = field.Address(const_cast<void*>(object));
    // None is dropped only for fields; in a list or map it is written as null, which keeps
    // positions and keys.
    if (IsNone(*field.type, place)) continue;
    // Reflected names are C++ identifiers: nothing in them needs an escape.
    if (!first) builder_ += ',';
    first = false;
    builder_ += '"';
    builder_ += field.name;
    builder_.append("\":", 2);
    SerializeValue(*field.type, place);
  }
  builder_ += '}';
}

void JSONSerializer::SerializeArray(const TypeInfo& type, const void* array) {
  if (&type == &engine::TypeOf<engine::VariantList>()) {
    // Same text as below, without a call per element to reach it.
    SerializeList(As<engine::VariantList>(array));
    return;
  }
  if (!Enter()) return;
  DepthScope scope(depth_);
  void* container = const_cast<void*>(array);
  const std::size_t count = type.Size(array);
  const TypeInfo& element = *type.elementType;
  builder_ += '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i) builder_ += ',';
    SerializeValue(element, type.Element(container, i));
  }
  builder_ += ']';
}

void JSONSerializer::SerializeList(const engine::VariantList& list) {
  if (!Enter()) return;
  DepthScope scope(depth_);
  builder_ += '[';
  bool first = true;
  for (const engine::Variant& element : list) {
    if (!first) builder_ += ',';
    first = false;
    SerializeVariant(element);
  }
  builder_ += ']';
}

void JSONSerializer::SerializeMap(const TypeInfo& type, const void* map) {
  if (&type == &engine::TypeOf<engine::VariantDict>()) {
    SerializeDictionary(As<engine::VariantDict>(map));
    return;
  }
  if (!Enter()) return;
  DepthScope scope(depth_);
  builder_ += '{';
  bool first = true;
  engine::ForEachEntry(type, const_cast<void*>(map), [&](const void* key, void* value) {
    if (!first) builder_ += ',';
    first = false;
    // The key takes the same path as a value, so an entry from 7 to true gives 7:true, and an enum
    // key follows the enum mode.
    SerializeValue(*type.keyType, key);
    builder_ += ':';
    SerializeValue(*type.valueType, value);
  });
  builder_ += '}';
}

void JSONSerializer::SerializeDictionary(const engine::VariantDict& dict) {
  if (!Enter()) return;
  DepthScope scope(depth_);
  builder_ += '{';
  bool first = true;
  for (const auto& [key, value] : dict) {
    if (!first) builder_ += ',';
    first = false;
    // Keys here are arbitrary text, unlike the reflected names in SerializeObject, so they cannot
    // be appended raw.
    engine::AppendQuoted(builder_, key);
    builder_ += ':';
    SerializeVariant(value);
  }
  builder_ += '}';
}

void JSONSerializer::SerializeEnum(const TypeInfo& type, std::int64_t value) {
  if (enumAsString_) {
    const std::string_view name = type.ValueName(value);
    if (!name.empty()) {
      engine::AppendQuoted(builder_, name);
      return;
    }
    // A value without a name of its own is written as its number, quoted.
    std::string number;
    if (IsUnsigned(type.underlyingKind)) {
      engine::AppendNumber(number, static_cast<std::uint64_t>(value));
    } else {
      engine::AppendNumber(number, value);
    }
    engine::AppendQuoted(builder_, number);
    return;
  }
  // The value travels as a signed 64-bit integer, so unsigned types need the cast back: a UInt64
  // enum value with all bits set arrives as -1 and is written as 18446744073709551615.
  if (IsUnsigned(type.underlyingKind)) {
    engine::AppendNumber(builder_, static_cast<std::uint64_t>(value));
  } else {
    engine::AppendNumber(builder_, value);
  }
}

// An engine object is written as the public fields of its own reflected type.
void JSONSerializer::SerializeReference(engine::Object* object) {
  if (!object) {
    builder_ += "null";
    return;
  }
  // Dereferencing inside typeid gives the object's dynamic type, and would throw for a null
  // pointer, hence the test above.
  const TypeInfo* type = engine::TypeRegistry::FindByTypeIndex(typeid(*object));
  void* instance = type && type->FromObject ? type->FromObject(object) : nullptr;
  if (!instance) {
    builder_ += "{}";
    return;
  }
  // Goes straight to SerializeObject, so no converter is looked up; its Enter call is what stops a
  // cycle of references.
  SerializeObject(*type, instance);
}

void JSONSerializer::SerializeOpaque(const TypeInfo& type, const void* value) {
  // Types are matched by the address of their TypeInfo, which relies on TypeOf giving the same one
  // each time.
  if (&type == &engine::TypeOf<engine::Guid>()) {
    builder_ += '"';
    As<engine::Guid>(value).AppendTo(builder_);
    builder_ += '"';
    return;
  }
  builder_ += "{}";
}

}  // namespace tapfit
