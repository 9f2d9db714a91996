#pragma once
// Told by a CollisionReporter when another collider enters the reporter's trigger volume.

namespace engine {
class Collider;
}

namespace tapfit {

class CollisionReporter;

class IOnTriggerEnter {
 public:
  virtual ~IOnTriggerEnter() = default;
  virtual void ProcessTriggerEnter(CollisionReporter* reporter, engine::Collider* collider) = 0;
};

}  // namespace tapfit
