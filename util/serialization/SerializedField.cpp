#include "util/serialization/SerializedField.h"

#include "engine/base/Errors.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/Json.h"
#include "util/serialization/SerializeUtility.h"

namespace tapfit {

void SerializedField::ApplyValue(engine::Object* obj) const {
  if (!obj) return;
  const engine::TypedPointer instance = SerializeUtility::InstanceOf(obj);
  if (instance.object) ApplyValue(*instance.type, instance.object);
}

void SerializedField::ApplyValue(const engine::TypeInfo& type, void* instance) const {
  if (!instance) return;
  const engine::FieldInfo* target = SerializeUtility::GetDeepField(type, field);
  if (!target) return;
  engine::Variant read;
  try {
    read = Json::Deserialize(jsonValue, *target->type);
  } catch (const engine::FormatError& error) {
    CustomDebug::LogError("SerializedField can't read " + jsonValue + " for " + field + ": " + error.what());
    return;
  }
  if (read.IsNone()) return;
  // ToValue writes only a value of exactly the field's type; the value read for another kind is left out.
  (void)read.ToValue(*target->type, target->Address(instance));
}

}  // namespace tapfit
