#pragma once
// What the system popups translate their texts through.

#include <string>

namespace tapfit {

class ILocalizationManager {
 public:
  virtual ~ILocalizationManager() = default;
  // The localised text for `source`, or `source` itself.
  virtual std::string LocalizedStringOrSource(const std::string& source) = 0;
};

}  // namespace tapfit
