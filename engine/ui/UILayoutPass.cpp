/*
 * Keeps lists of layout groups and size watchers, and on each run lays out the groups before
 * comparing every live, enabled watcher's rectangle size with the one last stored for it. That
 * order lets watchers hear of sizes the layout has just set. Both steps walk scratch copies, so a
 * callback can register or unregister components without disturbing the loop.
 */
#include "engine/ui/UILayoutPass.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/Guarded.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  // Entries whose object is gone are swept out on each add and remove, so the lists do not fill up
  // with dead references.
  std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [item](const Ref<T>& entry) { return !entry || entry == item; });
}

// Counts the parents above, so a root has depth 0 and its grandchild 2.
int Depth(const Transform* transform) {
  int depth = 0;
  for (; transform->Parent(); transform = transform->Parent())
    ++depth;
  return depth;
}

Vector2 RectSize(const Component& component) {
  const auto* rect = component.GetComponent<RectTransform>();
  return rect ? rect->LocalRect().Size() : Vector2();
}

}  // namespace

UILayoutPass* UILayoutPass::Instance() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &engine->Module<UILayoutPass>() : nullptr;
}

UILayoutPass* UILayoutPass::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindModule<UILayoutPass>() : nullptr;
}

UILayoutPass::UILayoutPass(Engine& engine) : engine_(&engine) {
  engine.GetFrameLoop().Phase(FramePhase::Layout).Add(Delegate<void()>(this, &UILayoutPass::Run));
}

UILayoutPass::~UILayoutPass() {
  // Built from the same object and method as in the constructor, so it matches the entry to take
  // out; left in, the phase would call a destroyed pass.
  engine_->GetFrameLoop().Phase(FramePhase::Layout).Remove(Delegate<void()>(this, &UILayoutPass::Run));
}

void UILayoutPass::Add(VerticalLayoutGroup* group) {
  AddOnce(groups_, group);
}

void UILayoutPass::Remove(VerticalLayoutGroup* group) {
  RemoveFrom(groups_, group);
}

void UILayoutPass::Add(UIBehaviour* behaviour) {
  AddOnce(watchers_, behaviour);
  // The size at registration is the baseline: a watcher hears only of later changes, not of its
  // starting size.
  behaviour->lastSize_ = RectSize(*behaviour);
}

void UILayoutPass::Remove(UIBehaviour* behaviour) {
  RemoveFrom(watchers_, behaviour);
}

void UILayoutPass::Run() {
  LayOutGroups();
  ReportSizes();
}

void UILayoutPass::LayOutGroups() {
  groupScratch_ = groups_;
  std::stable_sort(groupScratch_.begin(), groupScratch_.end(), [](const auto& a, const auto& b) {
    return a && b && Depth(a->GetTransform()) < Depth(b->GetTransform());
  });
  for (const Ref<VerticalLayoutGroup>& group : groupScratch_) {
    if (group && group->IsActiveAndEnabled()) group->SetLayout();
  }
}

void UILayoutPass::ReportSizes() {
  watcherScratch_ = watchers_;  // a callback may enable or disable others
  for (const Ref<UIBehaviour>& entry : watcherScratch_) {
    UIBehaviour* behaviour = entry.Get();
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    const Vector2 size = RectSize(*behaviour);
    if (size == behaviour->lastSize_) continue;
    // Stored before the callback, so a resize made inside it still counts as a change: if 100x50
    // is stored and the callback sets 100x60, the next run reports again.
    behaviour->lastSize_ = size;
    Guarded(behaviour, "OnRectTransformDimensionsChange",
            [&] { behaviour->OnRectTransformDimensionsChange(); });
  }
}

}  // namespace engine
