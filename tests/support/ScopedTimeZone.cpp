/*
 * Switches TZ and calls tzset() after each change, so the C library's local time follows it.
 */
#include "support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace tapfit_test {

ScopedTimeZone::ScopedTimeZone(const std::string& zoneName, const std::string& posixFallback) {
  // Copied, because setenv may invalidate getenv's pointer.
  if (const char* old = std::getenv("TZ")) previous_ = old;
  Switch(zoneName, posixFallback);
}

ScopedTimeZone::~ScopedTimeZone() {
  // Without an earlier TZ the variable is removed, as an empty value would mean something else.
  if (previous_) {
    ::setenv("TZ", previous_->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

void ScopedTimeZone::Switch(const std::string& zoneName, const std::string& posixFallback) {
  std::error_code error;
  const bool known = std::filesystem::exists("/usr/share/zoneinfo/" + zoneName, error);
  ::setenv("TZ", known ? zoneName.c_str() : posixFallback.c_str(), 1);
  ::tzset();
}

}  // namespace tapfit_test
