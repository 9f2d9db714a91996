/*
 * Runs a stored call by resolving the target when invoked and passing the name, without an
 * argument, to the matching SendMessage overload.
 */
#include "engine/object/PersistentCall.h"

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/SendMessage.h"

namespace engine {

bool PersistentCall::Invoke() const {
  Object* object = target.Get();
  if (!object) {
    Log::Warning("PersistentCall " + methodName + ": the target is none or destroyed.");
    return false;
  }
  // This overload returns a count: one or three receivers give true, none gives false.
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) return SendMessage(*gameObject, methodName) > 0;
  if (auto* component = dynamic_cast<Component*>(object)) return SendMessage(*component, methodName);
  Log::Warning("PersistentCall " + methodName + ": the target is neither a scene object nor a component.",
               object);
  return false;
}

}  // namespace engine
