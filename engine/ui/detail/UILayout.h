#pragma once
// Internal to the UI toolkit: the layout walk that turns anchors, pivots, sizes and transforms into
// rectangles, from the root canvas down to one object. Hierarchies are shallow and rectangles are asked
// for at pointer events, so nothing is cached: a rectangle is always that of the current values.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Canvas;

class UILayout {
 public:
  UILayout() = delete;

  // An object's rectangle in its own space (pivot at the origin) and how that space maps to the
  // screen: screen = offset + scale * local, per axis.
  struct Placement {
    Rect local;
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;
  };

  // False when the object is under no root canvas (it is then nowhere on screen). `nearest`, when
  // given, receives the nearest canvas on the object or above it, or nullptr when that one is off.
  static bool Place(const GameObject& object, Placement& placement, Canvas** nearest = nullptr);
  static Rect ToScreen(const Placement& placement);
  // The object's rectangle in screen pixels, origin lower-left; zero when it is under no canvas.
  static Rect ScreenRect(const GameObject& object);
  // The nearest canvas on the object or above it; nullptr when there is none or it is off.
  static Canvas* NearestCanvas(const GameObject& object);
  // Screen pixels per canvas unit for a root canvas, from the scaler on its object.
  static float RootScaleFactor(const Canvas& root);

  // The first component of reflected class T (or one derived from it, declared so) on `object`. The
  // raycast asks this for every graphic at every level above it: comparing registry entries costs a
  // fraction of a cast per component.
  template <class T>
  static T* Find(const GameObject& object) {
    const TypeInfo& wanted = TypeOf<T>();
    for (const auto& component : object.Components()) {
      const TypeInfo* type = component->Type();
      if (type && type->IsAssignableTo(wanted)) return static_cast<T*>(component.get());
    }
    return nullptr;
  }
};

}  // namespace engine
