/*
 * Turns each frame's touches and mouse buttons into press, move and release steps for pointers,
 * and calls the UI handlers they concern. A press raycasts the listed graphics, fixes which
 * objects get the up, click and drag events, and stores the pointer in pointers_; moves and the
 * release then work from that entry. Handlers may change almost anything, including pointers_, so
 * handlers get copies, objects are held by Ref and entries are looked up again after calls. Input
 * is delivered only while there is a current event system; when that one is removed, all pointers
 * are released as canceled.
 */
#include "engine/ui/UIInputModule.h"
#include "engine/Engine.h"

#include <algorithm>
#include <span>

#include "engine/app/ApplicationState.h"
#include "engine/input/InputState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {
namespace {

// A handler component takes events while it runs: a behaviour active and enabled, any other component
// while its object is active; nothing that is about to be destroyed.
bool Receives(const Component& component) {
  if (component.IsDestroyPending()) return false;
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
    return behaviour->IsActiveAndEnabled();
  return component.GetGameObject()->ActiveInHierarchy();
}

template <class I>
bool HasHandler(const GameObject& object) {
  return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
    return dynamic_cast<I*>(component.get()) && Receives(*component);
  });
}

// The first object from `start` up its parents with a receiving handler of I, or nullptr.
template <class I>
GameObject* HandlerObject(GameObject* start) {
  // A null start gives nullptr, which is what Press relies on when nothing was hit.
  for (GameObject* object = start; object;) {
    if (HasHandler<I>(*object)) return object;
    const Transform* parent = object->GetTransform()->Parent();
    object = parent ? parent->GetGameObject() : nullptr;
  }
  return nullptr;
}

// Calls `call` on every receiving handler of I on `target`. A handler may destroy or disable the
// others, so each is checked again just before its call.
template <class I>
void Execute(const Ref<GameObject>& target, const PointerEventData& data,
             void (I::*call)(const PointerEventData&), const char* what) {
  GameObject* object = target.Get();
  if (!object) return;
  // Receivers are gathered before the first call, since a handler may add or remove components and
  // so change the list being walked. The Refs show which ones have gone since.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object->Components()) {
    if (dynamic_cast<I*>(component.get()) && Receives(*component)) receivers.emplace_back(component.get());
  }
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.Get();
    if (!component || !Receives(*component)) continue;
    Guarded(component, what, [&] { (dynamic_cast<I*>(component)->*call)(data); });
  }
}

// Exact comparison on purpose of the test: even the smallest change counts as a move.
bool SamePosition(Vector2 a, Vector2 b) {
  return a.x == b.x && a.y == b.y;
}

// The object's place in the hierarchy, root first: its scene, the root's index there, then the sibling
// index of each object down to it. A later place lies above; a longer path (a deeper child) lies above
// its prefix.
void HierarchyPath(const GameObject& object, std::vector<int>& path) {
  path.clear();
  const Transform* t = object.GetTransform();
  // Collected from the object upwards and reversed at the end. The child with sibling index 2 of
  // root 1 in scene 0 pushes 2, 1, 0 and ends as {0, 1, 2}.
  for (; t->Parent(); t = t->Parent())
    path.push_back(t->GetSiblingIndex());
  const GameObject* root = t->GetGameObject();
  const int scene = root->GetScene().Handle();
  int rootIndex = 0;
  if (const SceneManager::SceneData* data = SceneManager::Instance().Data(scene)) {
    const auto& roots = data->roots;
    const auto it = std::find_if(roots.begin(), roots.end(),
                                 [root](const auto& candidate) { return candidate.get() == root; });
    // A root not found in the list gets the list's size as its index, which places it after the
    // listed ones.
    rootIndex = static_cast<int>(it - roots.begin());
  }
  path.push_back(rootIndex);
  path.push_back(scene);
  std::reverse(path.begin(), path.end());
}

int ComponentIndex(const Component& component) {
  const auto& components = component.GetGameObject()->Components();
  const auto it = std::find_if(components.begin(), components.end(),
                               [&](const auto& candidate) { return candidate.get() == &component; });
  return static_cast<int>(it - components.begin());
}

}  // namespace

UIInputModule& UIInputModule::Instance() {
  return Engine::Current().Module<UIInputModule>();
}

// For callers that run during teardown: gives nullptr when no engine is current or the engine has
// no such module.
UIInputModule* UIInputModule::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindModule<UIInputModule>() : nullptr;
}

// The destructor must remove an equal delegate from the same phase, or the frame loop would keep
// calling a dead module; engine_ is kept so that it reaches the engine it was added to.
UIInputModule::UIInputModule(Engine& engine) : engine_(&engine) {
  engine.GetFrameLoop().Phase(FramePhase::Input).Add(Delegate<void()>(this, &UIInputModule::OnInputPhase));
}

UIInputModule::~UIInputModule() {
  engine_->GetFrameLoop()
      .Phase(FramePhase::Input)
      .Remove(Delegate<void()>(this, &UIInputModule::OnInputPhase));
}

// ---- registration --------------------------------------------------------------------------------

void UIInputModule::AddEventSystem(EventSystem* system) {
  std::erase_if(systems_, [](const Ref<EventSystem>& entry) { return !entry; });
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.emplace_back(system);
}

void UIInputModule::RemoveEventSystem(EventSystem* system) {
  // Asked before the erase, because afterwards the next system in the list would already be the
  // current one.
  const bool wasCurrent = CurrentEventSystem() == system;
  std::erase_if(systems_, [system](const Ref<EventSystem>& entry) { return !entry || entry == system; });
  if (wasCurrent) CancelAll();
}

// The earliest registered system still alive is the current one; when it leaves, the next in order
// takes over.
EventSystem* UIInputModule::CurrentEventSystem() const {
  for (const Ref<EventSystem>& entry : systems_) {
    if (EventSystem* system = entry.Get()) return system;
  }
  return nullptr;
}

void UIInputModule::AddGraphic(Graphic* graphic) {
  std::erase_if(graphics_, [](const Ref<Graphic>& entry) { return !entry; });
  if (std::find(graphics_.begin(), graphics_.end(), graphic) == graphics_.end())
    graphics_.emplace_back(graphic);
}

void UIInputModule::RemoveGraphic(Graphic* graphic) {
  std::erase_if(graphics_, [graphic](const Ref<Graphic>& entry) { return !entry || entry == graphic; });
}

Graphic* UIInputModule::Raycast(Vector2 position) const {
  Graphic* top = nullptr;
  for (const Ref<Graphic>& entry : graphics_) {
    Graphic* graphic = entry.Get();
    if (!graphic || !graphic->RaycastTarget() || graphic->IsDestroyPending() ||
        !graphic->IsActiveAndEnabled())
      continue;
    UILayout::Placement placement;
    Canvas* canvas = nullptr;
    // A graphic that can't be placed or has no canvas can't be hit; IsAbove needs a canvas to
    // compare.
    if (!UILayout::Place(*graphic->GetGameObject(), placement, &canvas) || !canvas) continue;
    if (!UILayout::ToScreen(placement).Contains(position)) continue;
    if (!top || IsAbove(*graphic, *top)) top = graphic;
  }
  return top;
}

// Compares layer place, then canvas sorting order, then hierarchy place, then component order;
// each step counts only when those before it tie. Both graphics must have a canvas.
bool UIInputModule::IsAbove(const Graphic& a, const Graphic& b) const {
  const Canvas& canvasA = a.GetCanvas()->SortingCanvas();
  const Canvas& canvasB = b.GetCanvas()->SortingCanvas();
  const int layerA = SortingLayer::GetLayerValueFromID(canvasA.SortingLayerID());
  const int layerB = SortingLayer::GetLayerValueFromID(canvasB.SortingLayerID());
  if (layerA != layerB) return layerA > layerB;
  if (canvasA.SortingOrder() != canvasB.SortingOrder())
    return canvasA.SortingOrder() > canvasB.SortingOrder();
  // The paths are members so that their storage is reused from one comparison to the next.
  HierarchyPath(*a.GetGameObject(), pathA_);
  HierarchyPath(*b.GetGameObject(), pathB_);
  if (pathA_ != pathB_) {
    // True when b's path comes first. A parent {0, 1} is a prefix of its child {0, 1, 2} and so
    // compares lower, which puts the child on top.
    return std::lexicographical_compare(pathB_.begin(), pathB_.end(), pathA_.begin(), pathA_.end());
  }
  return ComponentIndex(a) > ComponentIndex(b);  // two graphics on one object: the later one
}

// ---- the frame -----------------------------------------------------------------------------------

void UIInputModule::OnInputPhase() {
  const Ref<EventSystem> system(CurrentEventSystem());
  if (!system) return;
  // A negative threshold counts as 0, with which the first change of position starts a drag.
  const int dragThreshold = std::max(0, system->dragThreshold);
  const InputState& input = engine_->GetInput();
  const std::span<const Touch> touches = input.Touches();
  // Copied so the loop doesn't depend on the input's own list while handlers run; IsHeld reads
  // this copy later in the frame.
  frameTouches_.assign(touches.begin(), touches.end());
  // Any handler may switch UI input off (a touch lock does), which releases every pointer: stop then.
  for (const Touch& touch : frameTouches_) {
    DeliverTouch(touch, dragThreshold);
    if (!Drives(system)) return;
  }
  if (!engine_->GetApplication().IsMobilePlatform()) {
    for (int button = 0; button < InputState::MouseButtonCount; ++button) {
      DeliverMouseButton(input, button, dragThreshold);
      if (!Drives(system)) return;
    }
  }
  // Comes last, so pointers that ended normally this frame are already gone and only those with no
  // matching input are canceled.
  ReleaseUnheld(input);
}

void UIInputModule::DeliverTouch(const Touch& touch, int dragThreshold) {
  switch (touch.phase) {
    case TouchPhase::Began:
      Press(touch.fingerId, PointerButton::Left, touch.position);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      Move(touch.fingerId, touch.position, dragThreshold);
      break;
    case TouchPhase::Ended:
      Release(touch.fingerId, touch.position, false);
      break;
    case TouchPhase::Canceled:
      Release(touch.fingerId, touch.position, true);
      break;
  }
}

void UIInputModule::DeliverMouseButton(const InputState& input, int button, int dragThreshold) {
  // Mouse pointers get negative ids: buttons 0, 1 and 2 become -1, -2 and -3. IsHeld tells them
  // from touches by the sign and turns -3 back into button 2 with the same formula.
  const int pointerId = -1 - button;
  const Vector2 position = input.MousePosition();
  if (input.GetMouseButtonDown(button)) {
    // The cast relies on PointerButton numbering its values as the input numbers its buttons.
    Press(pointerId, static_cast<PointerButton>(button), position);
  } else if (input.GetMouseButtonUp(button)) {
    Release(pointerId, position, false);
  } else if (input.GetMouseButton(button)) {
    Move(pointerId, position, dragThreshold);
  }
}

void UIInputModule::ReleaseUnheld(const InputState& input) {
  // Ids are gathered first because Release erases from pointers_, which would break the loop over
  // it.
  unheld_.clear();
  for (const PointerEventData& pointer : pointers_) {
    if (!IsHeld(pointer, input)) unheld_.push_back(pointer.pointerId);
  }
  for (int pointerId : unheld_) {
    // Looked up again, as a handler of an earlier release may already have ended this pointer.
    if (const PointerEventData* pointer = FindPointer(pointerId)) Release(pointerId, pointer->position, true);
  }
}

bool UIInputModule::IsHeld(const PointerEventData& pointer, const InputState& input) const {
  if (pointer.pointerId < 0) {
    return !engine_->GetApplication().IsMobilePlatform() && input.GetMouseButton(-1 - pointer.pointerId);
  }
  return std::any_of(frameTouches_.begin(), frameTouches_.end(), [&](const Touch& touch) {
    return touch.fingerId == pointer.pointerId && touch.phase != TouchPhase::Ended &&
           touch.phase != TouchPhase::Canceled;
  });
}

// False once the system that began the frame is gone or another has become current; the frame's
// delivery then stops.
bool UIInputModule::Drives(const Ref<EventSystem>& system) const {
  return system && CurrentEventSystem() == system.Get();
}

// The result points into pointers_, so any press or release makes it invalid. Look it up again
// after running handlers.
PointerEventData* UIInputModule::FindPointer(int pointerId) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [pointerId](const PointerEventData& pointer) {
    return pointer.pointerId == pointerId;
  });
  return it == pointers_.end() ? nullptr : &*it;
}

// ---- one pointer ---------------------------------------------------------------------------------
// Handlers get copies: they may press, release or cancel pointers, which moves the list under them.

void UIInputModule::Press(int pointerId, PointerButton button, Vector2 position) {
  // Ending a leftover pointer with this id first keeps ids unique in pointers_, which FindPointer
  // and Release count on.
  if (const PointerEventData* stale = FindPointer(pointerId)) Release(pointerId, stale->position, true);
  Graphic* hit = Raycast(position);
  GameObject* over = hit ? hit->GetGameObject() : nullptr;
  PointerEventData pointer;
  pointer.pointerId = pointerId;
  pointer.button = button;
  pointer.position = position;
  pointer.pressPosition = position;
  pointer.pointerCurrentRaycast = hit;
  // Each event kind climbs the parents separately, so the targets can differ: a press on a button
  // inside a draggable list gives the button the click and the list the drag. They stay fixed
  // until release.
  pointer.pointerPress = HandlerObject<IPointerDownHandler>(over);
  pointer.pointerClick = HandlerObject<IPointerClickHandler>(over);
  pointer.pointerDrag = HandlerObject<IDragHandler>(over);
  pointer.eligibleForClick = static_cast<bool>(pointer.pointerClick);
  // Stored before any handler runs, so a handler that cancels pointers finds this one too.
  pointers_.push_back(pointer);
  // With no select handler at or above the hit, this passes nullptr and clears the selection.
  // Selection changes before the down event.
  Select(HandlerObject<ISelectHandler>(over), pointer);
  Execute(pointer.pointerPress, pointer, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
}

void UIInputModule::SetSelectedGameObject(GameObject* object) {
  Select(object, PointerEventData{});
}

void UIInputModule::Select(GameObject* object, const PointerEventData& data) {
  if (selected_.Get() == object) return;
  const Ref<GameObject> previous = selected_;
  // Set before the deselect call, so that handler already sees the new selection and a choice it
  // makes itself can be noticed below.
  selected_ = object;
  Execute(previous, data, &IDeselectHandler::OnDeselect, "OnDeselect");
  // A deselect handler may have selected something else; that choice stands.
  if (selected_.Get() != object) return;
  Execute(selected_, data, &ISelectHandler::OnSelect, "OnSelect");
}

void UIInputModule::Move(int pointerId, Vector2 position, int dragThreshold) {
  PointerEventData* pointer = FindPointer(pointerId);
  // Stationary touches arrive here as well and end at this test, so they raise no drag events.
  if (!pointer || SamePosition(position, pointer->position)) return;
  pointer->delta = position - pointer->position;
  pointer->position = position;
  pointer->pointerCurrentRaycast = Raycast(position);
  if (!pointer->pointerDrag) return;
  if (!pointer->dragging) {
    const float threshold = static_cast<float>(dragThreshold);
    // Measured from the press point, so slow movement adds up. Squares avoid a root: with
    // threshold 10, a move of (6, 8) gives 100, which is not below 100, and the drag starts.
    if ((position - pointer->pressPosition).SqrMagnitude() < threshold * threshold) return;
    pointer->dragging = true;
    // Not set again for this pointer: once dragged, it can't click, even if it returns to where it
    // was pressed.
    pointer->eligibleForClick = false;
    const PointerEventData begin = *pointer;
    Execute(begin.pointerDrag, begin, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
    // The begin handler may have pressed or released pointers and moved the list, so the old
    // address can't be used.
    pointer = FindPointer(pointerId);
    if (!pointer) return;  // released by the handler
  }
  // The move that starts a drag also gets here, so OnDrag follows OnBeginDrag in the same step.
  const PointerEventData drag = *pointer;
  Execute(drag.pointerDrag, drag, &IDragHandler::OnDrag, "OnDrag");
}

// Ends a pointer in a fixed order: up, then click, then end of drag. An unknown id does nothing. A
// canceled release still sends up and end of drag, with canceled set, but no click.
void UIInputModule::Release(int pointerId, Vector2 position, bool canceled) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [pointerId](const PointerEventData& pointer) {
    return pointer.pointerId == pointerId;
  });
  if (it == pointers_.end()) return;
  // Out of the list before any handler runs, so nothing can release it twice.
  PointerEventData pointer = *it;
  pointers_.erase(it);
  pointer.delta = position - pointer.position;
  pointer.position = position;
  pointer.canceled = canceled;
  // Taken before any handler runs; the click test below reuses this graphic.
  pointer.pointerCurrentRaycast = Raycast(position);
  Execute(pointer.pointerPress, pointer, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
  if (!canceled && pointer.eligibleForClick && pointer.pointerClick) {
    // Found after the up, which may have changed what lies under the pointer.
    Graphic* hit = pointer.pointerCurrentRaycast.Get();
    GameObject* over = hit ? hit->GetGameObject() : nullptr;
    // Compares handler objects, not graphics: pressing a button's label and releasing on its icon
    // still clicks when both climb to the same button.
    if (HandlerObject<IPointerClickHandler>(over) == pointer.pointerClick.Get()) {
      Execute(pointer.pointerClick, pointer, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
  }
  if (pointer.dragging) Execute(pointer.pointerDrag, pointer, &IEndDragHandler::OnEndDrag, "OnEndDrag");
}

void UIInputModule::CancelAll() {
  // Starts from the front each time, because the handlers run by Release may change the list. Id
  // and position are copied out before the entry is erased.
  while (!pointers_.empty()) {
    const int pointerId = pointers_.front().pointerId;
    const Vector2 position = pointers_.front().position;
    Release(pointerId, position, true);
  }
}

}  // namespace engine
