/*
 * Creates the test content before Initialize, which takes it by reference, and keeps ownership of
 * it.
 */
#include "devmenu/colors/ColorSchemeTestMain.h"

#include "devmenu/DevMenuManager.h"

namespace tapfit {

void ColorSchemeTestMain::Start() {
  content_ = std::make_unique<TestCanvas>();
  DevMenuManager::Initialize(*content_);
}

}  // namespace tapfit
