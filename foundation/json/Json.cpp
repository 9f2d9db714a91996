/*
 * Keeps one set of converters under two indexes, by type for writing and by tag for dictionaries
 * that name their type, and passes typed reads on to JSONParser. Both indexes are built together
 * on first use and hand out pointers to the same converter objects.
 */
#include "foundation/json/Json.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Keyframe.h"
#include "engine/time/DateTime.h"
#include "foundation/json/JSONAnimationCurveConverter.h"
#include "foundation/json/JSONDateTimeConverter.h"
#include "foundation/json/JSONKeyFrameConverter.h"

namespace tapfit {
namespace {

// The maps point at the converters beside them, so an instance must stay where it was built; a
// copy would still point into the original.
struct Registries {
  Registries() {
    byType.try_emplace(&engine::TypeOf<engine::DateTime>(), &dateTime);
    byType.try_emplace(&engine::TypeOf<engine::AnimationCurve>(), &curve);
    byType.try_emplace(&engine::TypeOf<engine::Keyframe>(), &keyFrame);
    byTag.try_emplace("DateTime", &dateTime);
    byTag.try_emplace("AnimationCurve", &curve);
    byTag.try_emplace("Keyframe", &keyFrame);
  }

  JSONDateTimeConverter dateTime;
  JSONAnimationCurveConverter curve;
  JSONKeyFrameConverter keyFrame;
  Json::ConvertersByType byType;
  Json::ConvertersByTag byTag;
};

const Registries& TheRegistries() {
  // A function-local static is built once, even when several threads arrive together.
  static const Registries registries;
  return registries;
}

}  // namespace

const Json::ConvertersByType& Json::JsonConverters() {
  return TheRegistries().byType;
}

const Json::ConvertersByTag& Json::JsonConvertersString() {
  return TheRegistries().byTag;
}

const JSONCustomConverter* Json::ConverterFor(const engine::TypeInfo& type) {
  // Only classes and opaque values have converters; this keeps the check off the hot paths.
  if (type.kind != engine::TypeKind::Class && type.kind != engine::TypeKind::Opaque) return nullptr;
  // Matches the exact TypeInfo address, so a class derived from a converted type finds nothing
  // here.
  for (const auto& [converterType, converter] : JsonConverters()) {
    if (converterType == &type) return converter;
  }
  return nullptr;
}

const JSONCustomConverter* Json::ConverterForTag(std::string_view typeTag) {
  const ConvertersByTag& byTag = JsonConvertersString();
  const auto found = byTag.find(typeTag);
  return found == byTag.end() ? nullptr : found->second;
}

engine::Variant Json::Deserialize(std::string_view json, const engine::TypeInfo& type) {
  if (json.empty()) return {};
  return JSONParser::Parse(json, type);
}

}  // namespace tapfit
