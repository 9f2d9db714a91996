#pragma once
// Told by a CollisionReporter when a collision of the reporter's object ends.

namespace engine {
class Collision;
}

namespace tapfit {

class CollisionReporter;

class IOnCollisionExit {
 public:
  virtual ~IOnCollisionExit() = default;
  virtual void ProcessCollisionExit(CollisionReporter* reporter, const engine::Collision& collisionInfo) = 0;
};

}  // namespace tapfit
