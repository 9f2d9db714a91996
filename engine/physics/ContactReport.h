#pragma once
// One notice owed to the behaviours of one side of a contact, collected after a step and delivered
// once the step's bookkeeping is done.

#include "engine/base/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactReport {
  enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

  Kind kind = Kind::CollisionEnter;
  Ref<Collider> self;       // its object's behaviours are told
  Ref<Rigidbody> selfBody;  // and so are those of its rigid body's object
  Ref<Collider> other;
  Collision collision;  // the other side, for collision notices
};

}  // namespace engine
