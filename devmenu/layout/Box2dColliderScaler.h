#pragma once
// Keeps a 2D box collider the size and place of a UI rectangle, so hit tests on the collider match the
// rectangle on any screen: refitted whenever the rectangle's size changes. Missing references are taken
// from the component's own object when it is added (Reset).

#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace tapfit {

class Box2dColliderScaler : public engine::UIBehaviour {
 public:
  // Fills the missing references from this object, then fits once.
  void Reset();
  // Size: the rectangle's; offset: its centre, both in the rectangle's own space. Nothing without both.
  void Fit() const;

 protected:
  void Awake() override;
  void OnRectTransformDimensionsChange() override;

 private:
  engine::Ref<engine::RectTransform> rootTransform;
  engine::Ref<engine::BoxCollider2D> rootCollider;

  REFLECT_DERIVED(Box2dColliderScaler, engine::UIBehaviour, FIELD(rootTransform, attr::SerializeField),
                  FIELD(rootCollider, attr::SerializeField))
};

}  // namespace tapfit
