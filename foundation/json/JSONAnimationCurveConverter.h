#pragma once
// Animation curves as {"__type":"AnimationCurve","keys":[key frames]}. Reading rebuilds the curve from
// the "keys" list (elements that are not key-frame dictionaries are left out; no list gives an empty
// curve).

#include "foundation/json/JSONCustomConverter.h"

namespace tapfit {

class JSONAnimationCurveConverter : public JSONCustomConverter {
 public:
  bool IsCanBeDeserialized(const engine::TypeInfo& type) const override;
  bool IsCanBeDeserialized(std::string_view typeTag) const override;
  engine::VariantDict Serialize(const engine::Variant& obj) const override;
  engine::Variant Deserialize(const engine::Variant& obj) const override;
};

}  // namespace tapfit
