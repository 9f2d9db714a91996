#pragma once
// Told by a CollisionReporter when another collider leaves the reporter's trigger volume.

namespace engine {
class Collider;
}

namespace tapfit {

class CollisionReporter;

class IOnTriggerExit {
 public:
  virtual ~IOnTriggerExit() = default;
  virtual void ProcessTriggerExit(CollisionReporter* reporter, engine::Collider* collider) = 0;
};

}  // namespace tapfit
