#pragma once
// Told by a CollisionReporter when a collision of the reporter's object begins.

namespace engine {
class Collision;
}

namespace tapfit {

class CollisionReporter;

class IOnCollisionEnter {
 public:
  virtual ~IOnCollisionEnter() = default;
  virtual void ProcessCollisionEnter(CollisionReporter* reporter, const engine::Collision& collisionInfo) = 0;
};

}  // namespace tapfit
