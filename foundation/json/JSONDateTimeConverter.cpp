/*
 * Stores a date-time as UTC text in a tagged dictionary and reads it back by parsing that text.
 * Both directions use the invariant culture, so the text does not depend on the device's regional
 * settings.
 */
#include "foundation/json/JSONDateTimeConverter.h"

#include <string>

#include "engine/base/Errors.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeFormatter.h"
#include "engine/time/DateTimeParser.h"

namespace tapfit {
namespace {

constexpr std::string_view kTag = "DateTime";
// The quoted T and Z are literal characters, so the Z is true only because Serialize converts to
// universal time first. The pattern stops at whole seconds: 10:15:30.75 is written as 10:15:30Z
// and the fraction is lost.
constexpr std::string_view kIsoPattern = "yyyy-MM-dd'T'HH:mm:ss'Z'";

}  // namespace

bool JSONDateTimeConverter::IsCanBeDeserialized(const engine::TypeInfo& type) const {
  return &type == &engine::TypeOf<engine::DateTime>();
}

bool JSONDateTimeConverter::IsCanBeDeserialized(std::string_view typeTag) const {
  return typeTag == kTag;
}

engine::VariantDict JSONDateTimeConverter::Serialize(const engine::Variant& obj) const {
  engine::VariantDict dict;
  const auto* value = obj.TryGet<engine::DateTime>();
  if (!value) return dict;
  std::string iso;
  engine::DateTimeFormatter::AppendTo(iso, value->ToUniversalTime(), kIsoPattern,
                                      engine::Culture::Invariant());
  dict.reserve(2);
  dict.try_emplace("__type", std::string(kTag));
  dict.try_emplace("iso", std::move(iso));
  return dict;
}

engine::Variant JSONDateTimeConverter::Deserialize(const engine::Variant& obj) const {
  const auto* dict = obj.TryGet<engine::VariantDict>();
  // Something other than a dictionary gives an empty variant, while a dictionary with unusable
  // content throws below.
  if (!dict) return {};
  const auto iso = dict->find(std::string_view("iso"));
  // A missing entry and one that is not text both end as null and raise the same error.
  const std::string* text = iso == dict->end() ? nullptr : iso->second.TryGet<std::string>();
  if (!text) throw engine::FormatError("A date-time object has no \"iso\" text.");
  engine::DateTime result;
  if (!engine::DateTimeParser::TryParse(*text, engine::Culture::Invariant(), result))
    throw engine::FormatError("String '" + *text + "' was not recognized as a valid DateTime.");
  return engine::Variant::From(result);
}

}  // namespace tapfit
