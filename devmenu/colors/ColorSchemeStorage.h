#pragma once
// The colour schemes: the settings asset "ColorSchemeStorage", loaded on first use; without one an empty
// storage stands in (with a warning), and the colour-scheme view hides itself.

#include <vector>

#include "core/singletons/ScriptableSingleton.h"
#include "devmenu/colors/ColorScheme.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ColorSchemeStorage : public ScriptableSingleton<ColorSchemeStorage> {
 public:
  std::vector<ColorScheme>& Schemes() { return schemes; }
  // The highest schemeId, -1 without schemes.
  int GetMaxSchemeId() const;

 private:
  std::vector<ColorScheme> schemes;

  REFLECT_DERIVED(ColorSchemeStorage, ScriptableSingleton<ColorSchemeStorage>,
                  FIELD(schemes, attr::SerializeField))
};

}  // namespace tapfit
