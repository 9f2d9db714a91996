#pragma once
// Date-times as {"__type":"DateTime","iso":"2024-05-01T12:30:00Z"}: the UTC moment to the second.
// Reading takes "iso" through the general date-time parser, so a trailing Z gives the local time of that
// moment.

#include <cstdint>

#include "foundation/json/JSONCustomConverter.h"

namespace tapfit {

class JSONDateTimeConverter : public JSONCustomConverter {
 public:
  // The ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t EPOX_TICKS = 621355968000000000;

  bool IsCanBeDeserialized(const engine::TypeInfo& type) const override;
  bool IsCanBeDeserialized(std::string_view typeTag) const override;
  engine::VariantDict Serialize(const engine::Variant& obj) const override;
  // Throws engine::FormatError when "iso" is missing or is not a date-time.
  engine::Variant Deserialize(const engine::Variant& obj) const override;
};

}  // namespace tapfit
