/*
 * Carries an item through its four stages and moves the sorting orders of its canvases as one
 * block. The play sequences announce the starting stage, hand the animation to the visual
 * controller and announce the closing stage from its completion. Each announcement goes through
 * Dispatch, which uses up the stage's one-shot callbacks between the hook and the static event.
 * Order shifts are relative, so canvases keep the spacing their template gave them unless one is
 * held at the end of the range.
 */
#include "gui/GuiBaseGlobalItem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/object/GameObject.h"
#include "foundation/debug/CustomDebug.h"
#include "gui/GuiBasePopup.h"
#include "gui/GuiBaseScreen.h"
#include "gui/GuiVisualController.h"
#include "gui/detail/ActiveComponents.h"

namespace tapfit {

template <class T>
void GuiBaseGlobalItem<T>::FillCanvases() {
  const std::vector<engine::Canvas*> found =
      detail::ActiveComponentsInChildren<engine::Canvas>(*GetGameObject());
  canvases.assign(found.begin(), found.end());
}

template <class T>
void GuiBaseGlobalItem<T>::SetOrder(int value) {
  if (value == order) return;
  // Only the difference is applied: going from 100 to 300 adds 200 to each canvas. It is widened
  // before subtracting, since a step from -2000000000 to 2000000000 does not fit an int.
  AffectOrder(static_cast<std::int64_t>(value) - order);
  order = value;
}

template <class T>
void GuiBaseGlobalItem<T>::AffectOrder(std::int64_t delta) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  for (const engine::Ref<engine::Canvas>& ref : canvases) {
    engine::Canvas* canvas = ref.Get();
    if (!canvas) continue;
    const std::int64_t shifted = canvas->SortingOrder() + delta;
    // A canvas at 2147483600 shifted by 100 is held at 2147483647. Shifting back by 100 then gives
    // 2147483547, so a held canvas loses its distance to the others.
    const std::int64_t held = std::clamp(shifted, kMin, kMax);
    if (held != shifted)
      CustomDebug::LogWarning(Name() + ": canvas " + canvas->Name() + " cannot sort at " +
                                  std::to_string(shifted) + "; it is held at " + std::to_string(held),
                              this);
    canvas->SetSortingOrder(static_cast<int>(held));
  }
}

template <class T>
std::string GuiBaseGlobalItem<T>::CurrentSotringLayerName() {
  engine::Canvas* canvas = RootCanvas();
  return canvas ? canvas->SortingLayerName() : std::string();
}

template <class T>
void GuiBaseGlobalItem<T>::SetCurrentSotringLayerName(std::string_view name) {
  if (!allowOverrideLayerName) return;
  if (engine::Canvas* canvas = RootCanvas()) canvas->SetSortingLayerName(name);
}

template <class T>
engine::Canvas* GuiBaseGlobalItem<T>::RootCanvas() {
  if (!rootCanvas) rootCanvas = GetComponent<engine::Canvas>();
  return rootCanvas.Get();
}

template <class T>
void GuiBaseGlobalItem<T>::AddStartShowingCallback(Callback callback) {
  Add(startShowing, std::move(callback));
}

template <class T>
void GuiBaseGlobalItem<T>::AddShowedCallback(Callback callback) {
  Add(showed, std::move(callback));
}

template <class T>
void GuiBaseGlobalItem<T>::AddStartHidingCallback(Callback callback) {
  Add(startHiding, std::move(callback));
}

template <class T>
void GuiBaseGlobalItem<T>::AddHidedCallback(Callback callback) {
  Add(hided, std::move(callback));
}

template <class T>
std::optional<typename GuiBaseGlobalItem<T>::CanvasInfo> GuiBaseGlobalItem<T>::CanvasOnScreen(
    const engine::Canvas& canvas) const {
  auto it = canvasesOnScreen.find(canvas.GetInstanceID());
  if (it == canvasesOnScreen.end()) return std::nullopt;
  return it->second;
}

template <class T>
void GuiBaseGlobalItem<T>::InitializeCanvasLogic() {
  for (const engine::Ref<engine::Canvas>& ref : canvases) {
    engine::Canvas* canvas = ref.Get();
    if (!canvas) continue;
    const CanvasInfo info{canvas->SortingLayerID(), canvas->SortingOrder()};
    // emplace leaves an existing record untouched, so a canvas listed twice keeps the values of
    // its first turn.
    if (!canvasesOnScreen.emplace(canvas->GetInstanceID(), info).second)
      CustomDebug::LogError(Name() + ": canvas " + canvas->Name() + " is recorded already", this);
  }
}

template <class T>
void GuiBaseGlobalItem<T>::DispatchStartShowing(T* item) {
  Dispatch(startShowing, &GuiBaseGlobalItem::WasStartShowing, &Send_OnStartShowing, item);
}

template <class T>
void GuiBaseGlobalItem<T>::DispatchShowed(T* item) {
  Dispatch(showed, &GuiBaseGlobalItem::WasShowed, &Send_OnShowed, item);
}

template <class T>
void GuiBaseGlobalItem<T>::DispatchStartHiding(T* item) {
  Dispatch(startHiding, &GuiBaseGlobalItem::WasStartHiding, &Send_OnStartHiding, item);
}

template <class T>
void GuiBaseGlobalItem<T>::DispatchHided(T* item) {
  Dispatch(hided, &GuiBaseGlobalItem::WasHided, &Send_OnHided, item);
}

template <class T>
void GuiBaseGlobalItem<T>::Add(Stage& stage, Callback callback) {
  stage.callbacks.push_back(std::move(callback));
  // Dispatch reads this flag once the running callback returns, and throws. Adding to another
  // stage is fine, for example a showed callback from within a start-showing one.
  if (stage.walking) stage.changed = true;
}

template <class T>
void GuiBaseGlobalItem<T>::Dispatch(Stage& stage, void (GuiBaseGlobalItem::*hook)(), void (*send)(T*),
                                    T* item) {
  (this->*hook)();
  struct Walk {
    Stage& stage;
    explicit Walk(Stage& s) : stage(s) {
      stage.walking = true;
      stage.changed = false;
    }
    // Runs on a throw as well; otherwise the stage would stay marked as walking after a failed
    // dispatch.
    ~Walk() { stage.walking = false; }
  } walk(stage);
  // By index and by copy: a callback may add to the list, which may move its storage.
  for (std::size_t i = 0; i < stage.callbacks.size(); ++i) {
    const Callback callback = stage.callbacks[i];
    if (callback) callback(item);
    if (stage.changed)
      throw engine::InvalidOperationError(Name() + ": a stage callback added a callback to its own stage");
  }
  // Cleared before the static event, so a callback that a listener adds to this stage during send
  // is kept for its next dispatch.
  stage.callbacks.clear();
  send(item);
}

template <class T>
void GuiBaseGlobalItem<T>::PlayShowSequence(GuiVisualController* visualController, bool isImmediately) {
  if (!visualController) {
    CustomDebug::LogError(Name() + ": no visual controller, so it cannot show", this);
    return;
  }
  // Valid because T is the family's base class, which itself derives from this one.
  T* item = static_cast<T*>(this);
  // Called on the visual controller directly, not through PlayHideSequence: no hiding stage is
  // announced, so the item's controller does not destroy it.
  visualController->Hide(true, nullptr);
  DispatchStartShowing(item);
  visualController->Show(isImmediately, [self = engine::Ref<GuiBaseGlobalItem>(this), item] {
    // item is the same object as self, so it may be used only while self is still alive. If the
    // cells jump without delays, this runs before PlayShowSequence returns.
    if (self) self->DispatchShowed(item);
  });
}

template <class T>
void GuiBaseGlobalItem<T>::PlayHideSequence(GuiVisualController* visualController, bool isImmediately) {
  if (!visualController) {
    CustomDebug::LogError(Name() + ": no visual controller, so it cannot hide", this);
    return;
  }
  T* item = static_cast<T*>(this);
  // Announced before the animation starts, so the controller's touch lock is taken before a hide
  // that ends at once releases it.
  DispatchStartHiding(item);
  visualController->Hide(isImmediately, [self = engine::Ref<GuiBaseGlobalItem>(this), item] {
    if (self) self->DispatchHided(item);
  });
}

// Members are defined in this source file, so each family has to be instantiated here.
template class GuiBaseGlobalItem<GuiBaseScreen>;
template class GuiBaseGlobalItem<GuiBasePopup>;

}  // namespace tapfit
