#pragma once
// A rectangle filled with the graphic's colour: panels, backgrounds, fills and the hit area of buttons.
// The picture it may carry comes with the renderer, which has no texture assets yet.

#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  REFLECT_DERIVED(Image, Graphic)
};

}  // namespace engine
