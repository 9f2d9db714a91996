#pragma once
// The smallest content: the opacity slider and the colour-scheme editor, for a test scene.

#include "devmenu/BaseDevContent.h"

namespace tapfit {

class TestCanvas : public BaseDevContent {
 public:
  TestCanvas() { AddColorSchemeWidget(nullptr); }
};

}  // namespace tapfit
