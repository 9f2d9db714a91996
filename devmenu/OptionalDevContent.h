#pragma once
// A content for games with unlockables, a UI switch and backgrounds: after the opacity slider it offers
// "Unlock all", "UI/UX", "Background", "BackgroundColor" and the separator "Game settings"; a derived
// content adds its own views after those and answers the four hooks.

#include <string>
#include <vector>

#include "devmenu/BaseDevContent.h"
#include "engine/math/Color.h"

namespace tapfit {

class OptionalDevContent : public BaseDevContent {
 protected:
  OptionalDevContent(std::vector<std::string> backgrounds, int currentIndex, engine::Color currentColor);

  virtual void OnUnlockAll() = 0;
  virtual void OnChangeUIUX(bool isActive) = 0;
  virtual void OnChangeBackground(const std::string& backgroundName) = 0;
  virtual void OnChangeBackgroundColor(engine::Color backgroundColor) = 0;
};

}  // namespace tapfit
