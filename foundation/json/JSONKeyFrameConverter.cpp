/*
 * Converts key frames to and from a flat dictionary of seven members, with Serialize and
 * Deserialize only unwrapping and wrapping the variant around the static typed forms.
 */
#include "foundation/json/JSONKeyFrameConverter.h"

#include <cstdint>

namespace tapfit {
namespace {

constexpr std::string_view kTag = "Keyframe";

// Writes `out` only after the conversion succeeds, so the caller's preset value also survives a
// member of the wrong kind.
void ReadFloat(const engine::VariantDict& dict, std::string_view name, float& out) {
  const auto member = dict.find(name);
  double value = 0;
  if (member != dict.end() && member->second.TryToDouble(value)) out = static_cast<float>(value);
}

}  // namespace

bool JSONKeyFrameConverter::IsCanBeDeserialized(const engine::TypeInfo& type) const {
  // Compares descriptor addresses, so only the exact key frame type matches.
  return &type == &engine::TypeOf<engine::Keyframe>();
}

bool JSONKeyFrameConverter::IsCanBeDeserialized(std::string_view typeTag) const {
  // Serialize writes no tag, so its own output is recognised by the target type instead.
  return typeTag == kTag;
}

engine::VariantDict JSONKeyFrameConverter::Serialize(const engine::Variant& obj) const {
  const auto* key = obj.TryGet<engine::Keyframe>();
  return key ? ToDictionary(*key) : engine::VariantDict();
}

engine::Variant JSONKeyFrameConverter::Deserialize(const engine::Variant& obj) const {
  const auto* dict = obj.TryGet<engine::VariantDict>();
  // The parser's ReadConverted sees that this none value is not of the target type and reports a
  // mismatch.
  if (!dict) return {};
  return engine::Variant::From(FromDictionary(*dict));
}

// The names here must stay the same as in FromDictionary, where an unmatched name is silently
// passed over.
engine::VariantDict JSONKeyFrameConverter::ToDictionary(const engine::Keyframe& key) {
  engine::VariantDict dict;
  dict.reserve(7);
  dict.try_emplace("inTangent", key.inTangent);
  dict.try_emplace("outTangent", key.outTangent);
  dict.try_emplace("inWeight", key.inWeight);
  dict.try_emplace("outWeight", key.outWeight);
  dict.try_emplace("weightedMode", static_cast<std::int32_t>(key.weightedMode));
  dict.try_emplace("time", key.time);
  dict.try_emplace("value", key.value);
  return dict;
}

engine::Keyframe JSONKeyFrameConverter::FromDictionary(const engine::VariantDict& dict) {
  engine::Keyframe key;
  ReadFloat(dict, "inTangent", key.inTangent);
  ReadFloat(dict, "outTangent", key.outTangent);
  ReadFloat(dict, "inWeight", key.inWeight);
  ReadFloat(dict, "outWeight", key.outWeight);
  ReadFloat(dict, "time", key.time);
  ReadFloat(dict, "value", key.value);
  // Goes through an integer rather than ReadFloat: a stored 2 becomes the mode whose value is 2.
  const auto mode = dict.find(std::string_view("weightedMode"));
  std::int64_t number = 0;
  if (mode != dict.end() && mode->second.TryToInt64(number))
    key.weightedMode = static_cast<engine::WeightedMode>(static_cast<int>(number));
  return key;
}

}  // namespace tapfit
