/*
 * Reads the reflected fields of engine objects, copies their values and compares two objects.
 * FindFields resolves an object to its reflected instance, takes the fields from GetDeepFields and
 * copies those that carry the wanted marker. DiffFields does this for a reference and an instance
 * and returns the fields whose JSON differs, with the instance's text.
 */
#include "util/serialization/SerializeUtility.h"

#include <string>
#include <typeinfo>

#include "engine/base/Errors.h"
#include "engine/format/Format.h"
#include "engine/reflect/Attribute.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/JSONSerializer.h"

namespace tapfit {
namespace {

// Visits the fields of `type` level by level, most derived first, until `visit` returns true. Each
// type's list holds its bases' fields with accessors for itself, so the levels are told apart by the
// class that declares each field.
template <class F>
void ForEachDeepField(const engine::TypeInfo& type, F&& visit) {
  for (const engine::TypeInfo* level = &type; level; level = level->base) {
    for (const engine::FieldInfo& field : type.AllFields()) {
      if (field.declaringType == level && visit(field)) return;
    }
  }
}

// Scalars, text, enumerations and objects as the formatter shows them; structured values as their JSON.
std::string LogText(const engine::Variant& value, const std::string& json) {
  switch (value.Kind()) {
    case engine::VariantKind::Boxed:
    case engine::VariantKind::List:
    case engine::VariantKind::Dictionary:
      return json;
    default:
      return engine::FormatValue(value);
  }
}

}  // namespace

// The walk starts at the most derived level, so a field that hides a base field of the same name
// is the one found.
const engine::FieldInfo* SerializeUtility::GetDeepField(const engine::TypeInfo& type, std::string_view name) {
  const engine::FieldInfo* found = nullptr;
  ForEachDeepField(type, [&](const engine::FieldInfo& field) {
    if (field.name != name) return false;
    found = &field;
    return true;
  });
  return found;
}

std::vector<const engine::FieldInfo*> SerializeUtility::GetDeepFields(const engine::TypeInfo& type) {
  std::vector<const engine::FieldInfo*> fields;
  ForEachDeepField(type, [&](const engine::FieldInfo& field) {
    if (!field.HasAttribute(engine::attr::NonSerialized.name)) fields.push_back(&field);
    // Returning false keeps the walk going, so hidden base fields are listed too, after the ones
    // that hide them.
    return false;
  });
  return fields;
}

engine::VariantDict SerializeUtility::FindFields(const engine::Object* obj,
                                                 const AttributeKind* attributeType) {
  engine::VariantDict result;
  if (!attributeType) return result;
  const engine::TypedPointer instance = InstanceOf(obj);
  if (!instance.object) return result;
  for (const engine::FieldInfo* field : GetDeepFields(*instance.type)) {
    // Fields come most derived first, so the first marked field of a name keeps it. An unmarked
    // one, or one whose copy failed, leaves the name open for a base field.
    if (!attributeType->IsOn(*field) || result.contains(field->name)) continue;
    try {
      result.try_emplace(field->name,
                         engine::Variant::FromValue(*field->type, field->Address(instance.object)));
    } catch (const engine::InvalidOperationError&) {
      CustomDebug::LogError("SerializeUtility can't copy the field " + field->name + " of " + obj->Name());
    }
  }
  return result;
}

std::vector<SerializedField> SerializeUtility::DiffFields(const engine::Object* reference,
                                                          const engine::Object* instance,
                                                          const AttributeKind* attributeType) {
  std::vector<SerializedField> diff;
  const engine::VariantDict referenceFields = FindFields(reference, attributeType);
  if (referenceFields.empty()) return diff;
  for (const auto& [name, value] : FindFields(instance, attributeType)) {
    auto referenceValue = referenceFields.find(name);
    // Only names found on both sides are compared: a field that just one of the objects has is
    // left out, so the two may differ in type.
    if (referenceValue == referenceFields.end()) continue;
    std::string json = JSONSerializer::Serialize(value);
    // Values are compared as text, so two that serialise alike count as equal, and the same text
    // then becomes the diff entry.
    if (json == JSONSerializer::Serialize(referenceValue->second)) continue;
    if (CustomDebug::Enable()) CustomDebug::Log(name + " : " + LogText(value, json));
    diff.push_back(SerializedField{name, std::move(json)});
  }
  return diff;
}

engine::TypedPointer SerializeUtility::InstanceOf(const engine::Object* obj) {
  if (!obj) return {};
  auto* object = const_cast<engine::Object*>(obj);
  // typeid is applied to the object, not the pointer, to get its dynamic type, so a derived object
  // shows its own fields as well.
  const engine::TypeInfo* type = engine::TypeRegistry::FindByTypeIndex(typeid(*object));
  void* instance = type && type->FromObject ? type->FromObject(object) : nullptr;
  if (!instance) {
    CustomDebug::LogError("SerializeUtility can't see the fields of " + obj->Name() +
                          ": its type is not reflected");
    return {};
  }
  return {instance, type};
}

}  // namespace tapfit
