#pragma once
// Swipe history of the platform's edge gestures, which the Android plug-in does not report.

#include <string>

namespace tapfit {

class ZnSwipeHandlerManager {
 public:
  static void Update() {}
  // The swipes since the last call; there are none to report.
  static std::string PopHistory() { return std::string(); }
};

}  // namespace tapfit
