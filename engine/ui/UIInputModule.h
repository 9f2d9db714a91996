#pragma once
// Turns the frame's touches and mouse buttons into UI pointer events, once a frame in the engine's
// input phase, while an event system is current (EventSystem). One per engine, made on first use.
//
// - A touch that began this frame presses pointer <finger index>. On a desktop platform a mouse button
//   b pressed this frame presses pointer -1 - b; mobile platforms leave the mouse out, since their
//   platform layers mirror touches as mouse input.
// - A press hits the topmost raycast-target graphic under the pointer (Graphic, under an enabled
//   canvas): the later sorting layer of its canvas first, then the higher sorting order, then the later
//   place in the hierarchy (a later sibling, a deeper child). From that graphic's object up its parents, the
//   first object with a down handler gets the down and later the up; the first with a drag handler is what
//   the press drags; the first with a click handler is what it may click. Each event reaches every active and
//   enabled handler component on its object.
// - The up goes to the press receiver wherever the pointer is released; a click follows only when the
//   release is over the same click receiver and no drag began.
// - A drag begins once the pointer is dragThreshold pixels or more from its press position: begin drag
//   and a drag in that frame, then a drag in each frame the pointer moves. The release frame sends no
//   drag: up, click, then end drag.
// - A pointer whose touch or button is gone without a release (input reset, cancelled touch) is released
//   as canceled; so is every pointer when the current event system goes off.
// - Receivers are held by Ref: a destroyed one gets nothing more and the gesture goes on without it.
// - Selection: every press selects the first object from the hit up with a select handler, or nothing;
//   the object selected before gets a deselect first. The selected object is the keyboard's receiver.

#include <cstddef>
#include <vector>

#include "engine/base/EngineModule.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;
class InputState;
class Graphic;

class UIInputModule : public EngineModule {
 public:
  // The module of the running engine, made on first use; throws InvalidOperationError without one.
  static UIInputModule& Instance();
  // The module if it was made, else nullptr; never makes one.
  static UIInputModule* Existing();

  explicit UIInputModule(Engine& engine);
  ~UIInputModule() override;
  UIInputModule(const UIInputModule&) = delete;
  UIInputModule& operator=(const UIInputModule&) = delete;

  // Called by event systems as they are enabled and disabled. Removing the current one releases every
  // pointer as canceled.
  void AddEventSystem(EventSystem* system);
  void RemoveEventSystem(EventSystem* system);
  // The first enabled event system still enabled, or nullptr.
  EventSystem* CurrentEventSystem() const;

  // Called by graphics as they are enabled and disabled.
  void AddGraphic(Graphic* graphic);
  void RemoveGraphic(Graphic* graphic);
  // The topmost enabled raycast-target graphic under an enabled canvas whose screen rectangle holds
  // `position`, or nullptr.
  Graphic* Raycast(Vector2 position) const;

  // Pointers pressed and not yet released.
  std::size_t PressedPointerCount() const { return pointers_.size(); }
  // Releases every pressed pointer as canceled, in the order they were pressed.
  void CancelAll();

  // The selected object, or nullptr. Setting it sends the deselect and select events as a press does.
  GameObject* SelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

 private:
  void OnInputPhase();
  void DeliverTouch(const Touch& touch, int dragThreshold);
  void DeliverMouseButton(const InputState& input, int button, int dragThreshold);
  void Press(int pointerId, PointerButton button, Vector2 position);
  void Move(int pointerId, Vector2 position, int dragThreshold);
  void Release(int pointerId, Vector2 position, bool canceled);
  // Releases, as canceled, the pointers whose touch or button this frame no longer shows.
  void ReleaseUnheld(const InputState& input);
  bool IsHeld(const PointerEventData& pointer, const InputState& input) const;
  bool Drives(const Ref<EventSystem>& system) const;
  PointerEventData* FindPointer(int pointerId);
  // Whether `a` lies over `b` where both are hit.
  bool IsAbove(const Graphic& a, const Graphic& b) const;

  void Select(GameObject* object, const PointerEventData& data);

  Engine* engine_;
  Ref<GameObject> selected_;
  std::vector<Ref<EventSystem>> systems_;  // in the order they were enabled
  std::vector<Ref<Graphic>> graphics_;
  std::vector<PointerEventData> pointers_;  // pressed, in press order
  std::vector<Touch> frameTouches_;         // this frame's touches, copied so handlers cannot move them
  std::vector<int> unheld_;                 // scratch for ReleaseUnheld
  mutable std::vector<int> pathA_, pathB_;  // scratch for comparing hierarchy places
};

}  // namespace engine
