#pragma once
// Animation key frames as {"inTangent","outTangent","inWeight","outWeight","weightedMode","time","value"}
// (numbers; the weighted mode as its integer), with no type tag. Reading takes the members that are
// numbers; a missing one keeps the key frame's default.

#include "engine/anim/Keyframe.h"
#include "foundation/json/JSONCustomConverter.h"

namespace tapfit {

class JSONKeyFrameConverter : public JSONCustomConverter {
 public:
  bool IsCanBeDeserialized(const engine::TypeInfo& type) const override;
  bool IsCanBeDeserialized(std::string_view typeTag) const override;
  engine::VariantDict Serialize(const engine::Variant& obj) const override;
  engine::Variant Deserialize(const engine::Variant& obj) const override;

  // The typed forms the curve converter uses.
  static engine::VariantDict ToDictionary(const engine::Keyframe& key);
  static engine::Keyframe FromDictionary(const engine::VariantDict& dict);
};

}  // namespace tapfit
