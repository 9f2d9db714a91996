#pragma once
// What one curve of a clip drives: a property of the animated object, or of a descendant found by path.

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Transform channels are local. Rotation comes as Euler degrees or as quaternion parts, not both on one
// object. Active is on at 0.5 and above. The Color channels write one channel of a Color field, the
// Float kind a float field, of a component named by type and field (a UI graphic's colour, a tint).
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  EulerX,
  EulerY,
  EulerZ,
  RotationX,
  RotationY,
  RotationZ,
  RotationW,
  ScaleX,
  ScaleY,
  ScaleZ,
  Active,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Float,
};
REFLECT_ENUM(AnimatedProperty, PositionX, PositionY, PositionZ, EulerX, EulerY, EulerZ, RotationX, RotationY,
             RotationZ, RotationW, ScaleX, ScaleY, ScaleZ, Active, ColorR, ColorG, ColorB, ColorA, Float)

struct CurveBinding {
  std::string path;  // "" for the animator's own object, else child names joined by '/'
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::string
      componentType;  // Color and Float kinds: the reflected type name (full when the simple one is shared)
  std::string fieldName;  // Color and Float kinds: the field on that type
  AnimationCurve curve;

  bool IsComponentField() const { return property >= AnimatedProperty::ColorR; }
  // Same target, whatever the curve.
  bool SameTarget(const CurveBinding& other) const {
    return path == other.path && property == other.property && componentType == other.componentType &&
           fieldName == other.fieldName;
  }

  bool operator==(const CurveBinding&) const = default;

  REFLECT(CurveBinding, FIELD(path), FIELD(property), FIELD(componentType), FIELD(fieldName), FIELD(curve))
};

}  // namespace engine
