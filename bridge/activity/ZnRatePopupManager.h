#pragma once
// The store's rate-this-game popup, which the Android plug-in does not offer.

namespace tapfit {

class ZnRatePopupManager {
 public:
  static bool IsAvalaiblePopUp() { return false; }
  static void ShowPopUp() {}
};

}  // namespace tapfit
