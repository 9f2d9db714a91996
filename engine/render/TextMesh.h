#pragma once
// A label in the 3D scene: its text laid out in the object's plane (x right, y up, facing -z, as the
// camera looks), `characterSize` world units per em, placed about the object by its anchor, in its colour.
// Glyphs are rasterised at `fontSize` pixels per em, so a larger size is sharper, not bigger.

#include <string>

#include "engine/font/TextAnchor.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class TextMesh : public Behaviour {
 public:
  std::string text;
  int fontSize = 48;
  float characterSize = 0.5f;
  TextAnchor anchor = TextAnchor::MiddleCenter;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

 private:
  Color color = Color::White();
  REFLECT_DERIVED(TextMesh, Behaviour, FIELD(text), FIELD(fontSize), FIELD(characterSize), FIELD(anchor),
                  FIELD(color))
};

}  // namespace engine
