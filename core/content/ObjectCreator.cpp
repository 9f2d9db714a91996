/*
 * Copies a template under an anchor and can then reset the copy's local pose. A missing template
 * is logged and gives nullptr.
 */
#include "core/content/ObjectCreator.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

engine::GameObject* ObjectCreator::CreateObject(const engine::Ref<engine::GameObject>& prefab,
                                                engine::Transform* anchor, bool /*shouldUsePool*/,
                                                bool shouldReset) {
  const engine::GameObject* original = prefab.Get();
  if (!original) {
    CustomDebug::LogError("ObjectCreator: no template to create an object from");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original, anchor);
  // The creation handlers have already run inside Instantiate, so they see the template's own
  // pose, not the reset one. The values are local, so the copy lands exactly on its anchor.
  if (copy && shouldReset) {
    engine::Transform* transform = copy->GetTransform();
    transform->SetLocalScale(engine::Vector3::One());
    transform->SetLocalPosition(engine::Vector3::Zero());
    transform->SetLocalRotation(engine::Quaternion::Identity());
  }
  return copy;
}

}  // namespace tapfit
