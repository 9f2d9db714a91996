#pragma once
// Marks a component as a target of the colour schemes whose marker id it carries, so one scheme recolours
// every marked object in the scene at once.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ColorSchemeTargetMarker : public engine::Behaviour {
 public:
  engine::Component* Target() const { return target.Get(); }
  void SetTarget(engine::Component* component) { target = component; }
  int Id() const { return id; }
  void SetId(int value) { id = value; }

 private:
  engine::Ref<engine::Component> target;
  int id = 0;

  REFLECT_DERIVED(ColorSchemeTargetMarker, engine::Behaviour, FIELD(target, attr::SerializeField),
                  FIELD(id, attr::SerializeField))
};

}  // namespace tapfit
