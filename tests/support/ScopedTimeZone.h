#pragma once
// Sets the process time zone (TZ) for the life of the object and puts the old one back afterwards.
// A zone name such as "Europe/Berlin" is used when the zone database has it, the POSIX rule given as
// a fallback otherwise ("CET-1CEST,M3.5.0,M10.5.0/3"), so tests run on machines without tzdata.

#include <optional>
#include <string>

namespace tapfit_test {

class ScopedTimeZone {
 public:
  ScopedTimeZone(const std::string& zoneName, const std::string& posixFallback);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  // Changes the zone again, keeping the original for the restore.
  void Switch(const std::string& zoneName, const std::string& posixFallback);

 private:
  std::optional<std::string> previous_;
};

}  // namespace tapfit_test
