#include "engine/base/Object.h"

namespace engine {
namespace {

// Ids only grow, so creation order is id order (frame calls and searches rely on it).
InstanceId NextInstanceId() {
  static InstanceId next = 0;
  return ++next;
}

}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : id_(NextInstanceId()), name_(std::move(name)), token_(std::make_shared<LifeToken>()) {}

Object::~Object() {
  token_->alive = false;
}

}  // namespace engine
