/*
 * Keeps a value in step with its JSON text and type name. SetValue derives both from the value;
 * OnAfterDeserialize goes the other way, resolving the type, parsing the text and handing the
 * result to SetValue, which rewrites both stored fields.
 */
#include "util/serialization/JSONSerializedValue.h"

#include <utility>

#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/JSONParser.h"
#include "foundation/json/JSONSerializer.h"
#include "foundation/json/Json.h"

namespace tapfit {

void JSONSerializedValue::SetValue(engine::Variant value) {
  _value = std::move(value);
  const engine::TypeInfo* valueType = _value.Type();
  type = valueType ? valueType->fullName : std::string();
  json = JSONSerializer::Serialize(_value);
}

void JSONSerializedValue::OnBeforeSerialize() {
  // With no value in memory, the stored text may be one that failed to load, so it is kept for the
  // next write instead of being overwritten.
  if (_value.IsNone()) return;
  json = JSONSerializer::Serialize(_value);
}

void JSONSerializedValue::OnAfterDeserialize() {
  if (json.empty()) return;
  // Cleared first, so that each failing exit below leaves no value rather than a stale one.
  _value = {};
  const engine::TypeInfo* valueType = ResolveType(type);
  if (!valueType) {
    CustomDebug::LogError("JSONSerializedValue can't find the type \"" + type + "\"");
    return;
  }
  engine::Variant read;
  try {
    read = Json::Deserialize(json, *valueType);
  } catch (const engine::FormatError& error) {
    CustomDebug::LogError("JSONSerializedValue can't read " + json + " as " + type + ": " + error.what());
    return;
  }
  // A none result keeps the stored text, so that text which did not read is not lost on the next write.
  if (read.IsNone()) {
    if (json != "null") CustomDebug::LogError("JSONSerializedValue can't read " + json + " as " + type);
    return;
  }
  SetValue(std::move(read));
}

const engine::TypeInfo* JSONSerializedValue::ResolveType(std::string_view typeName) {
  if (typeName.empty()) return &JSONParser::objectType();
  return engine::TypeRegistry::FindByName(typeName);
}

}  // namespace tapfit
