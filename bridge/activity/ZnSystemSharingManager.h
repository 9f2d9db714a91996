#pragma once
// The platform's share sheet, which the Android plug-in does not offer: sharing has no effect.

#include <cstdint>
#include <span>
#include <string>

namespace tapfit {

class ZnSystemSharingManager {
 public:
  static void Share(const std::string& /*text*/, const std::string& /*imagePath*/,
                    const std::string& /*url*/) {}
  static void Share(const std::string& /*text*/, std::span<const std::uint8_t> /*imageBytes*/,
                    int /*widthImage*/, int /*heightImage*/, const std::string& /*url*/) {}
};

}  // namespace tapfit
