/*
 * Walks the transform hierarchy: upwards for the lookup by reflected type, downwards for the two
 * recursive setters. Each setter handles the object itself first and then calls itself for every
 * child, so a none object simply ends that call.
 */
#include "core/helpers/SceneObjectExtension.h"

#include "engine/render/ISortable.h"

namespace tapfit {

engine::Component* SceneObjectExtension::GetComponentOnlyInParent(const engine::GameObject* go,
                                                                  const engine::TypeInfo& type) {
  if (!go) return nullptr;
  for (const engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent()) {
    const engine::GameObject* ancestor = t->GetGameObject();
    // An inactive ancestor is passed over without ending the climb, since one further up can still
    // be active.
    if (!ancestor->ActiveInHierarchy()) continue;
    if (engine::Component* found = ancestor->GetComponent(type)) return found;
  }
  return nullptr;
}

void SceneObjectExtension::SetLayerRecursively(engine::GameObject* go, int newLayer) {
  if (!go) return;
  go->SetLayer(newLayer);
  const engine::Transform* transform = go->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i)
    SetLayerRecursively(transform->GetChild(i)->GetGameObject(), newLayer);
}

void SceneObjectExtension::SetSortingLayerRecursively(engine::GameObject* go, int newLayer,
                                                      std::optional<int> newOrder) {
  if (!go) return;
  std::vector<engine::ISortable*> sortables;
  go->GetComponents(sortables);
  for (engine::ISortable* sortable : sortables) {
    sortable->SetSortingLayerID(newLayer);
    // Without a new order each sortable keeps its own, so the relative order inside the hierarchy
    // survives a change of layer.
    if (newOrder) sortable->SetSortingOrder(*newOrder);
  }
  const engine::Transform* transform = go->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i)
    SetSortingLayerRecursively(transform->GetChild(i)->GetGameObject(), newLayer, newOrder);
}

}  // namespace tapfit
