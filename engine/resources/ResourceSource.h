#pragma once
// Where assets come from. The store asks its sources in turn; the first that has the path wins.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace engine {

class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  // A new object for the asset at `path`, or nullptr when this source does not have it.
  virtual std::unique_ptr<Object> Load(std::string_view path) = 0;
};

// Assets made in code, for tests and for built-in defaults.
class MemoryResourceSource final : public ResourceSource {
 public:
  using Factory = std::function<std::unique_ptr<Object>()>;

  void Add(std::string path, Factory factory) { factories_[std::move(path)] = std::move(factory); }
  void Remove(std::string_view path) {
    if (auto it = factories_.find(path); it != factories_.end()) factories_.erase(it);
  }
  std::unique_ptr<Object> Load(std::string_view path) override {
    auto it = factories_.find(path);
    return it == factories_.end() ? nullptr : it->second();
  }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
