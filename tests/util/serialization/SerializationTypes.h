/*
 * Gives the tests a base and a derived class whose fields combine a hidden name, a private field,
 * a non-serialized field and several markers.
 */
#pragma once
// Reflected types that the serialized-value tests read, write and compare.

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reflect/Reflect.h"
#include "util/serialization/MarkerAttributes.h"

namespace serialization_test {

// The gap before 5 makes a value differ from its position in the list.
enum class Mode { Off, On, Auto = 5 };
REFLECT_ENUM(Mode, Off, On, Auto)

class Panel : public engine::Object {
 public:
  int shared = 1;  // hidden by Slider::shared
  int order = 0;
  std::string title = "panel";
  std::string icon;
  REFLECT_DERIVED(Panel, engine::Object, FIELD(shared),
                  FIELD(order, tapfit::attr::SortingLayer("sortingOrder")),
                  FIELD(title, tapfit::attr::Override), FIELD(icon, tapfit::attr::ResourceLink()))
};

class Slider : public Panel {
 public:
  float shared = 2.0f;
  float speed = 1.5f;
  std::vector<int> steps = {1, 2};
  // Bears both NonSerialized and a property marker, so a search by that marker shows that the
  // exclusion wins.
  int cache = 0;

 private:
  int secret_ = 3;

 public:
  // The order of this list matters: the tests expect fields back in it, ahead of those of Panel.
  REFLECT_DERIVED(Slider, Panel, FIELD(shared), FIELD(speed, tapfit::attr::PropertyValue("Speed")),
                  FIELD(steps, tapfit::attr::EnumArray<Mode>("modes"), tapfit::attr::PropertyValue("Steps")),
                  FIELD(cache, attr::NonSerialized, tapfit::attr::PropertyValue("Cache")),
                  FIELD(secret_, attr::Private, tapfit::attr::PropertyValue("Secret")))
};

}  // namespace serialization_test
