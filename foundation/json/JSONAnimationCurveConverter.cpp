/*
 * Converts animation curves to tagged dictionaries and back, leaving the form of each key to
 * JSONKeyFrameConverter. Input of the wrong kind is answered with an empty dictionary when writing
 * and an empty variant when reading.
 */
#include "foundation/json/JSONAnimationCurveConverter.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "foundation/json/JSONKeyFrameConverter.h"

namespace tapfit {
namespace {

constexpr std::string_view kTag = "AnimationCurve";

}  // namespace

bool JSONAnimationCurveConverter::IsCanBeDeserialized(const engine::TypeInfo& type) const {
  // Compares the addresses of type entries, so a type derived from AnimationCurve does not match.
  return &type == &engine::TypeOf<engine::AnimationCurve>();
}

bool JSONAnimationCurveConverter::IsCanBeDeserialized(std::string_view typeTag) const {
  return typeTag == kTag;
}

engine::VariantDict JSONAnimationCurveConverter::Serialize(const engine::Variant& obj) const {
  engine::VariantDict dict;
  const auto* curve = obj.TryGet<engine::AnimationCurve>();
  // The empty dictionary lacks even the "__type" tag.
  if (!curve) return dict;
  engine::VariantList keys;
  keys.reserve(curve->Length());
  for (const engine::Keyframe& key : curve->Keys())
    keys.emplace_back(JSONKeyFrameConverter::ToDictionary(key));
  dict.reserve(2);
  dict.try_emplace("__type", std::string(kTag));
  dict.try_emplace("keys", std::move(keys));
  return dict;
}

engine::Variant JSONAnimationCurveConverter::Deserialize(const engine::Variant& obj) const {
  const auto* dict = obj.TryGet<engine::VariantDict>();
  // The tag is not checked from here on: any dictionary yields a curve, if perhaps one without
  // keys.
  if (!dict) return {};
  std::vector<engine::Keyframe> keys;
  const auto list = dict->find(std::string_view("keys"));
  if (list != dict->end()) {
    if (const auto* elements = list->second.TryGet<engine::VariantList>()) {
      keys.reserve(elements->size());
      for (const engine::Variant& element : *elements) {
        if (const auto* keyDict = element.TryGet<engine::VariantDict>()) {
          // Keys keep their list order, and a skipped element leaves no gap: a key, a number and a
          // key give two keys.
          keys.push_back(JSONKeyFrameConverter::FromDictionary(*keyDict));
        } else if (const auto* key = element.TryGet<engine::Keyframe>()) {
          // The list may also hold keys that are already Keyframe values; these are copied as they
          // are.
          keys.push_back(*key);
        }
      }
    }
  }
  return engine::Variant::From(engine::AnimationCurve(std::move(keys)));
}

}  // namespace tapfit
