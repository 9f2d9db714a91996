#pragma once
// Makes a culture current for the life of the object, then puts the previous one back.

#include <string_view>

#include "engine/text/Culture.h"

namespace tapfit_test {

class ScopedCulture {
 public:
  explicit ScopedCulture(std::string_view name) : previous_(&engine::Culture::Current()) {
    engine::Culture::SetCurrent(*engine::Culture::Find(name));
  }
  explicit ScopedCulture(const engine::Culture& culture) : previous_(&engine::Culture::Current()) {
    engine::Culture::SetCurrent(culture);
  }
  ~ScopedCulture() { engine::Culture::SetCurrent(*previous_); }
  ScopedCulture(const ScopedCulture&) = delete;
  ScopedCulture& operator=(const ScopedCulture&) = delete;

 private:
  const engine::Culture* previous_;  // cultures made current are never freed
};

}  // namespace tapfit_test
