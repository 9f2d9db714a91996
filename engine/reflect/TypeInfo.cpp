/*
 * Answers queries on a type description that has already been filled in: display names for kinds,
 * lookup of members and attributes by name, walks up the base chain, and enum conversions. Nothing
 * here modifies a description. Lookups are linear scans that return pointers or views into its
 * vectors and strings, so results last only as long as those stay unchanged. Member lists hold
 * base entries first, which is why member searches run backwards, while attributes and enum
 * entries are searched forwards.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

const Attribute* FindIn(const std::vector<Attribute>& attributes, std::string_view attributeName) {
  auto found = std::find_if(attributes.begin(), attributes.end(),
                            [&](const Attribute& attribute) { return attribute.name == attributeName; });
  return found == attributes.end() ? nullptr : &*found;
}

}  // namespace

// The table is indexed by the enum's numeric value, so its order must match TypeKind: List is 15
// and picks the sixteenth name. A kind inserted midway without its name here would shift the names
// after it.
std::string_view TypeKindName(TypeKind kind) {
  static constexpr std::array<std::string_view, 23> kNames = {
      "Bool",   "Int8",  "UInt8",    "Int16",   "UInt16",    "Int32",   "UInt32", "Int64",
      "UInt64", "Float", "Double",   "Char",    "String",    "Enum",    "Class",  "List",
      "Array",  "Map",   "Optional", "Pointer", "ObjectRef", "Variant", "Opaque"};
  const auto index = static_cast<std::size_t>(kind);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

bool FieldInfo::HasAttribute(std::string_view attributeName) const {
  return FindIn(attributes, attributeName) != nullptr;
}

const Attribute* FieldInfo::FindAttribute(std::string_view attributeName) const {
  return FindIn(attributes, attributeName);
}

// With five entries and ownFieldsBegin at 3, this yields the last two. The offset must not exceed
// the size of allFields, since subspan does not check it.
std::span<const FieldInfo> TypeInfo::Fields() const {
  return std::span<const FieldInfo>(allFields).subspan(ownFieldsBegin);
}

std::span<const FieldInfo> TypeInfo::AllFields() const {
  return allFields;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // Own fields sit at the end; walking backwards finds a hiding field before the one it hides.
  for (auto field = allFields.rbegin(); field != allFields.rend(); ++field) {
    if (field->name == fieldName) return &*field;
  }
  return nullptr;
}

namespace {

// Own entries sit at the end: the last of that name is the nearest to the type.
template <class Info>
const Info* FindLast(const std::vector<Info>& entries, std::string_view entryName) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->name == entryName) return &*entry;
  }
  return nullptr;
}

}  // namespace

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  return FindLast(methods, methodName);
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view propertyName) const {
  return FindLast(properties, propertyName);
}

const ConstantInfo* TypeInfo::FindConstant(std::string_view constantName) const {
  return FindLast(constants, constantName);
}

bool TypeInfo::HasAttribute(std::string_view attributeName) const {
  return FindIn(attributes, attributeName) != nullptr;
}

const Attribute* TypeInfo::FindAttribute(std::string_view attributeName) const {
  return FindIn(attributes, attributeName);
}

// Compares addresses, not names, so it relies on each type having a single TypeInfo.
bool TypeInfo::IsAssignableTo(const TypeInfo& target) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    if (type == &target) return true;
  }
  return false;
}

void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    if (type == &target) return object;
    if (!type->ToBase) return nullptr;
    // A base subobject may lie at a different address than the derived object, so the pointer is
    // converted at each step, in pace with `type`.
    object = type->ToBase(object);
  }
  return nullptr;
}

// When two entries share a value, the first declared one wins.
std::string_view TypeInfo::ValueName(std::int64_t value) const {
  for (const EnumEntry& entry : enumEntries) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

std::string TypeInfo::ValueNameOrNumber(std::int64_t value) const {
  const std::string_view valueName = ValueName(value);
  if (!valueName.empty()) return std::string(valueName);
  // Entries store unsigned 64-bit values as signed bits: without the cast, the largest one would
  // print as -1 instead of 18446744073709551615.
  if (underlyingKind == TypeKind::UInt64) return std::to_string(static_cast<std::uint64_t>(value));
  return std::to_string(value);
}

std::optional<std::int64_t> TypeInfo::ValueFromName(std::string_view valueName) const {
  for (const EnumEntry& entry : enumEntries) {
    if (entry.name == valueName) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
