#pragma once
// Base of the settings assets that configure the statistics objects. It carries no data yet: it is the
// place an analytics back end would keep its configuration.

#include "engine/reflect/Reflect.h"
#include "engine/resources/ScriptableObject.h"

namespace tapfit {

class StatisticsBaseSettings : public engine::ScriptableObject {
  REFLECT_DERIVED(StatisticsBaseSettings, engine::ScriptableObject)
};

}  // namespace tapfit
