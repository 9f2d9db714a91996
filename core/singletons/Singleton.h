#pragma once
// A plain object (not a component) made with T's default constructor on first use and kept from then
// on. An engine shutdown drops it, so a new engine (in tests) gets a fresh one; a real run has one
// engine for the whole process.

#include <memory>

#include "engine/Engine.h"

namespace tapfit {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      engine::Engine::AddShutdownHook([] { instance_.reset(); });
    }
    return *instance_;
  }
  // The instance if it has been made, without making it.
  static T* InstanceIfCreated() { return instance_.get(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace tapfit
