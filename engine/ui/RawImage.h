#pragma once
// A rectangle showing a region of a texture (uvRect, in texture fractions), tinted by the graphic's
// colour; without a texture it is a rectangle in that colour. The texture is not owned: whoever made it
// keeps it alive (a reference to a destroyed one reads empty).

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  engine::Rect UvRect() const { return uvRect; }
  void SetUvRect(engine::Rect value) { uvRect = value; }
  Texture2D* GetTexture() const { return texture.Get(); }
  void SetTexture(Texture2D* value) { texture = value; }

 private:
  engine::Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  Ref<Texture2D> texture;

  REFLECT_DERIVED(RawImage, Graphic, FIELD(uvRect, attr::SerializeField),
                  FIELD(texture, attr::SerializeField))
};

}  // namespace engine
