#pragma once
// The local player's country, as the leaderboards and analytics expect it.

#include <string>

namespace tapfit {

class ZnCountryCodeRegister {
 public:
  // Fixed, whatever the device's region.
  static std::string LocalPlayerCountryCode() { return "BY"; }
};

}  // namespace tapfit
