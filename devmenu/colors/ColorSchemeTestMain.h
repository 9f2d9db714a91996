#pragma once
// A test scene's entry: when the scene starts it builds a developer menu of the opacity slider and the
// colour-scheme editor (TestCanvas), and keeps that content for the rest of its life.

#include <memory>

#include "devmenu/TestCanvas.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ColorSchemeTestMain : public engine::Behaviour {
 protected:
  void Start() override;

 private:
  std::unique_ptr<TestCanvas> content_;

  REFLECT_DERIVED(ColorSchemeTestMain, engine::Behaviour)
};

}  // namespace tapfit
