#pragma once
// Field lookups across a reflected type and its bases, and a marked-field difference between two engine
// objects that SerializedField::ApplyValue replays onto a third.
//
// Every reflected field counts (public, Private and SerializeField ones alike), since reflection lists
// instance fields only; there is no binding-flags parameter. Fields come from the given type's own
// list, so FieldInfo::Address takes an instance of that type.

#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Variant.h"
#include "util/serialization/AttributeKind.h"
#include "util/serialization/SerializedField.h"

namespace tapfit {

class SerializeUtility {
 public:
  SerializeUtility() = delete;

  // The field named `name` in `type`, failing that in its base types, nearest first; nullptr if none has it.
  static const engine::FieldInfo* GetDeepField(const engine::TypeInfo& type, std::string_view name);
  // The fields of `type` and of all its bases, most derived type first (each type's fields in declaration
  // order), without those marked NonSerialized.
  static std::vector<const engine::FieldInfo*> GetDeepFields(const engine::TypeInfo& type);

  // Field name -> current value, for every deep field of the object's runtime type that carries
  // `attributeType` or a kind derived from it. Empty for a null object or attribute type; a field name
  // that a base type uses again keeps the most derived field.
  static engine::VariantDict FindFields(const engine::Object* obj, const AttributeKind* attributeType);

  // For each marked field of `instance` that `reference` has too, in the instance's field order: when the
  // JSON texts of the two values differ, a SerializedField with the name and the instance's text, and the
  // line "name : value" in the debug log.
  static std::vector<SerializedField> DiffFields(const engine::Object* reference,
                                                 const engine::Object* instance,
                                                 const AttributeKind* attributeType);

  // The object as an instance of its runtime reflected type; {} for null, with a log line for an object
  // whose type is not reflected.
  static engine::TypedPointer InstanceOf(const engine::Object* obj);
};

}  // namespace tapfit
