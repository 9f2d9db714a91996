#pragma once
// How many screen pixels a canvas unit covers, for the root canvas on the same object. Layouts are
// authored for a reference resolution; with ScaleWithScreenSize the canvas grows or shrinks with the
// screen, so a portrait layout fits any portrait screen:
// - MatchWidthOrHeight: blends the width ratio (0) and the height ratio (1), geometrically, so a
//   screen twice as wide and half as high gives 1 at a match of 0.5.
// - Expand: the smaller ratio: the whole reference area stays on screen.
// - Shrink: the larger ratio: the reference area covers the screen.
// ConstantPixelSize uses `scaleFactor` whatever the screen.

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
REFLECT_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
REFLECT_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

class CanvasScaler : public Behaviour {
 public:
  // Editor data.
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;  // ConstantPixelSize
  Vector2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 width .. 1 height, clamped

  // Pixels per canvas unit on a screen of `screenSize` pixels. A reference resolution or scale factor
  // that is not positive is logged and reads as 1.
  float ScaleFactorFor(Vector2 screenSize) const;

 private:
  void WarnOnce(const char* problem) const;

  mutable bool warned_ = false;

  REFLECT_DERIVED(CanvasScaler, Behaviour, FIELD(uiScaleMode), FIELD(scaleFactor), FIELD(referenceResolution),
                  FIELD(screenMatchMode), FIELD(matchWidthOrHeight))
};

}  // namespace engine
