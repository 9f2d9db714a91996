/*
 * Makes, copies and hands over heap instances through their TypeInfo's functions, keeping that
 * TypeInfo in the deleter.
 */
#include "engine/reflect/Box.h"

#include "engine/base/Errors.h"

namespace engine {

Box::Box(const TypeInfo& type) {
  if (!type.NewInstance || !type.DeleteInstance) {
    throw InvalidOperationError("No default instance of " + type.fullName + " can be made.");
  }
  ptr_ = std::unique_ptr<void, Deleter>(type.NewInstance(), Deleter{&type});
}

Box Box::Copy(const TypeInfo& type, const void* source) {
  // Checked before cloning, since a copy without DeleteInstance could not be freed.
  if (!type.CloneInstance || !type.DeleteInstance) {
    throw InvalidOperationError("Values of " + type.fullName + " cannot be copied.");
  }
  return Adopt(type, type.CloneInstance(source));
}

Box Box::Adopt(const TypeInfo& type, void* instance) {
  Box box;
  box.ptr_ = std::unique_ptr<void, Deleter>(instance, Deleter{&type});
  return box;
}

Box Box::Clone() const {
  // An empty box may have a null Type(), so it skips Copy.
  return ptr_ ? Copy(*Type(), ptr_.get()) : Box();
}

std::shared_ptr<void> Box::Share() && {
  // The deleter moves along, so the last shared owner calls DeleteInstance.
  return std::shared_ptr<void>(std::move(ptr_));
}

}  // namespace engine
