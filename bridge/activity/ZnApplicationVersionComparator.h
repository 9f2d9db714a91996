#pragma once
// Whether the running version is the newest one the store offers.

#include "bridge/activity/ZnActivity.h"

namespace tapfit {

class ZnApplicationVersionComparator {
 public:
  static bool IsCurrentGameVersionLatest() { return !ZnActivity::IsNeedUpdate(); }
};

}  // namespace tapfit
