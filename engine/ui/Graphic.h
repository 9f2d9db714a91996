#pragma once
// A visible UI element under a canvas: its rectangle (the RectTransform of its object), a colour, and
// whether pointers hit it. Enabled graphics with raycastTarget set are what the UI input module's
// raycast finds (UIInputModule); a graphic blocks what lies below it even when nothing on its object
// handles pointer events. Drawing is the renderer's.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  engine::Color GetColor() const { return color; }
  void SetColor(engine::Color value) { color = value; }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  // The RectTransform of this object, or nullptr (the graphic then fills its parent).
  RectTransform* GetRectTransform() const;
  // The nearest canvas on this object or above it, or nullptr when there is none or it is off: the
  // graphic is then neither drawn nor hit.
  Canvas* GetCanvas() const;
  // Where the graphic is on screen, in pixels from the lower-left corner; empty without a canvas.
  engine::Rect ScreenRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Color color = engine::Color::White();
  bool raycastTarget = true;

  REFLECT_DERIVED(Graphic, Behaviour, FIELD(color, attr::SerializeField),
                  FIELD(raycastTarget, attr::SerializeField))
};

}  // namespace engine
