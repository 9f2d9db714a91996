#pragma once
// A saved camera placement: where it stands, how it is turned (Euler degrees), its projection and its
// size (orthographic size, or the vertical field of view in degrees).

#include <string>

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class CameraPreset {
 public:
  engine::Vector3 position;
  engine::Vector3 rotation;
  bool isOrthographic = false;
  float cameraSize = 60.0f;
  std::string alias;  // may be empty

  REFLECT(CameraPreset, "Serializable", FIELD(position), FIELD(rotation), FIELD(isOrthographic),
          FIELD(cameraSize), FIELD(alias))
};

}  // namespace tapfit
