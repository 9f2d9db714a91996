#pragma once
// Base of everything the engine owns and can destroy: scene objects, components and loaded assets.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

using InstanceId = std::int64_t;

// Shared by an object and every Ref to it; flips once when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  InstanceId GetInstanceID() const { return id_; }

  // A component's name is its scene object's name, so both are virtual.
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // False once the engine has destroyed the object (its memory may already be gone for raw pointers).
  bool IsAlive() const { return token_->alive; }

  // True between a deferred Destroy and the end of the frame that carries it out.
  bool IsDestroyPending() const { return destroyPending_; }

  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 protected:
  void MarkDestroyPending() { destroyPending_ = true; }
  void MarkDead() { token_->alive = false; }

 private:
  friend class Lifecycle;

  InstanceId id_;
  std::string name_;
  std::shared_ptr<LifeToken> token_;
  bool destroyPending_ = false;
};

}  // namespace engine
