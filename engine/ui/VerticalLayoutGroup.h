#pragma once
// Stacks the active children of its object from the top down, each keeping its own height, with the
// padding around and the spacing between; with childControlWidth they stretch across the width. With
// fitHeight the group's own height becomes that of its content, so a scroll view can scroll it. Runs in
// the layout phase (UILayoutPass); SetLayout lays out at once.

#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  REFLECT(RectOffset, FIELD(left), FIELD(right), FIELD(top), FIELD(bottom))
};

class VerticalLayoutGroup : public Behaviour {
 public:
  // Editor data.
  RectOffset padding;
  float spacing = 0.0f;
  bool childControlWidth = true;
  bool fitHeight = false;

  void SetLayout();
  // The height the content needs: padding, children and spacing.
  float ContentHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  REFLECT_DERIVED(VerticalLayoutGroup, Behaviour, FIELD(padding), FIELD(spacing), FIELD(childControlWidth),
                  FIELD(fitHeight))
};

}  // namespace engine
