#pragma once
// Base of UI components that follow their rectangle: OnRectTransformDimensionsChange runs in the frame's
// layout phase (after late update, before drawing) whenever the size of the rectangle of this object
// differs from the one seen at the previous check, whatever changed it (its own size, its anchors, the
// parent, the screen). A derived OnEnable or OnDisable must call this one's.

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class UIBehaviour : public Behaviour {
 public:
  // The size last reported (or seen when enabled).
  Vector2 LastRectSize() const { return lastSize_; }

 protected:
  virtual void OnRectTransformDimensionsChange() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UILayoutPass;
  Vector2 lastSize_;

  REFLECT_DERIVED(UIBehaviour, Behaviour)
};

}  // namespace engine
