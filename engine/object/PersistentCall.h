#pragma once
// A call stored as data: an operation named on a target object, as a template's button binds its click
// to a screen's Restart. The target is a component (its reflected operation of that name is called) or a
// scene object (every component of it that has the operation is called, as SendMessage does). Only
// operations without a parameter are called; they are listed with METHOD on their class.

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string methodName;

  // Calls it; a missing target or operation is logged and nothing runs. A throwing operation is
  // logged (guarded). Returns whether something was called.
  bool Invoke() const;

  REFLECT(PersistentCall, FIELD(target), FIELD(methodName))
};

}  // namespace engine
