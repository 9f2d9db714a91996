#pragma once
// Base of settings assets: editor-authored data objects loaded by name at run time.

#include <memory>

#include "engine/base/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class ScriptableObject : public Object {
 public:
  template <class T>
  static std::unique_ptr<T> CreateInstance() {
    return std::make_unique<T>();
  }

  REFLECT(ScriptableObject)
};

}  // namespace engine
