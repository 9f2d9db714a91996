#pragma once
// The camera tools: the scene'\''s cameras, their size and distance, and the stored presets.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class StaticCameraPresetWidget : public Widget {
 public:
  StaticCameraPresetWidget() : Widget({}, {}) {}
};

}  // namespace tapfit
