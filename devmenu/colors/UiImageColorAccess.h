#pragma once
// The colour of a UI image (or a kind derived from it).

#include "devmenu/colors/detail/SingleColorAccess.h"
#include "engine/ui/Image.h"

namespace tapfit {

class UiImageColorAccess : public SingleColorAccess<engine::Image, engine::Graphic,
                                                    &engine::Graphic::GetColor, &engine::Graphic::SetColor> {
};

}  // namespace tapfit
