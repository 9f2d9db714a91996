#pragma once
// The always-existing manager that stands for the scheduler among the managers the application
// component creates; it has no behaviour of its own.

#include "core/managers/AlwaysExistingManager.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class SchedulerManager : public AlwaysExistingManager<SchedulerManager> {
  REFLECT_DERIVED(SchedulerManager, AlwaysExistingManager<SchedulerManager>)
};

}  // namespace tapfit
