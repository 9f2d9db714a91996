#pragma once
// An editor-time placeholder: holds a template for a command that does nothing yet.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ChildsChanger : public engine::Behaviour {
 public:
  // Editor data.
  engine::Ref<engine::GameObject> examplePrefab;

  // Has no effect; what it should do with examplePrefab is still open.
  void ChangeChilds() {}

 private:
  REFLECT_DERIVED(ChildsChanger, engine::Behaviour, FIELD(examplePrefab))
};

}  // namespace tapfit
