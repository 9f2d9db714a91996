#pragma once
// Gives a level its colours from a palette of the content storage: when the level starts, the main
// camera's background (the sky) takes the palette's background colour. Levels name their palette in
// their template:
//   {"$type": "tapfit::LevelPalette", "paletteType": "Type_1"}

#include "core/content/PaletteType.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class LevelPalette : public engine::Behaviour {
 public:
  PaletteType Type() const { return paletteType; }

 protected:
  void Start() override;

 private:
  PaletteType paletteType = PaletteType::Type_0;

  REFLECT_DERIVED(LevelPalette, engine::Behaviour, FIELD(paletteType, attr::SerializeField))
};

}  // namespace tapfit
