#pragma once
// A rectangle showing a region of a texture (uvRect, in texture fractions), tinted by the graphic's
// colour. The texture reference comes with the renderer, which has no texture assets yet.

#include "engine/math/Rect.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  engine::Rect UvRect() const { return uvRect; }
  void SetUvRect(engine::Rect value) { uvRect = value; }

 private:
  engine::Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  REFLECT_DERIVED(RawImage, Graphic, FIELD(uvRect, attr::SerializeField))
};

}  // namespace engine
