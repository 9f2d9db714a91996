/*
 * Inverts each visibility report: visible (true) is raised as false, hidden (false) as true.
 */
#include "bridge/activity/ZnApplicationStateRegister.h"

#include "bridge/activity/ZnActivity.h"

namespace tapfit {

void ZnApplicationStateRegister::Initialize() {
  ZnActivity::OnChangeVisibleState.Add(&ApplicationChangedState);
}

void ZnApplicationStateRegister::ApplicationChangedState(bool result) {
  OnApplicationEnteredBackground.Raise(!result);
}

}  // namespace tapfit
