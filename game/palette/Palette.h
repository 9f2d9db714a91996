#pragma once
// A settings asset of colours, one per PaletteType in the content storage. Authored; read-only to code.
//
//   {"$type": "Palette", "defaultPlatformColor": [0.9, 0.9, 0.9, 1], "resultPlatformColor": [...],
//    "backgroundColor": [...], "obstaclesColor": [...], "ballsColors": [[1, 0, 0, 1], [0, 0, 1, 1]]}

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ScriptableObject.h"

namespace tapfit {

class Palette final : public engine::ScriptableObject {
 public:
  Palette() = default;

  const engine::Color& DefaultPlatformColor() const { return defaultPlatformColor; }
  const engine::Color& ResultPlatformColor() const { return resultPlatformColor; }
  const engine::Color& BackgroundColor() const { return backgroundColor; }
  const engine::Color& ObstaclesColor() const { return obstaclesColor; }
  // The list itself, not a copy.
  const std::vector<engine::Color>& BallsColors() const { return ballsColors; }

 private:
  engine::Color defaultPlatformColor;
  engine::Color resultPlatformColor;
  engine::Color backgroundColor;
  engine::Color obstaclesColor;
  std::vector<engine::Color> ballsColors;

  REFLECT_DERIVED(Palette, engine::ScriptableObject, FIELD(defaultPlatformColor, attr::SerializeField),
                  FIELD(resultPlatformColor, attr::SerializeField),
                  FIELD(backgroundColor, attr::SerializeField), FIELD(obstaclesColor, attr::SerializeField),
                  FIELD(ballsColors, attr::SerializeField))
};

}  // namespace tapfit
