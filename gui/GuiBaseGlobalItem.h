#pragma once
// Base of every screen and popup, on the root object of its template. It owns the item's canvases and
// shifts their sorting orders as one block (Order), names the sorting layer of its root canvas, and
// announces the four stages of its life on screen: start showing, showed, start hiding, hided.
//
// T is the item family, the derived base class itself (GuiBaseScreen, GuiBasePopup): static members
// exist once per family, so a screen's stages never reach popup listeners. Each stage is announced in
// three layers, always in this order: the item's own hook (WasStartShowing, ...), then the one-shot
// callbacks added on this item for that stage, then the family's static event.
//
// Only the two families are instantiated (GuiBaseGlobalItem.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/event/Delegate.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"

namespace tapfit {

class GuiVisualController;

template <class T>
class GuiBaseGlobalItem : public engine::Behaviour {
 public:
  using Callback = engine::Delegate<void(T*)>;

  // A canvas's sorting layer and order as InitializeCanvasLogic found them.
  struct CanvasInfo {
    int layerId = 0;
    int orderId = 0;
  };

  // Raised with the item after its hook and its one-shot callbacks of that stage.
  static inline engine::Event<T*> OnStartShowing;
  static inline engine::Event<T*> OnShowed;
  static inline engine::Event<T*> OnStartHiding;
  static inline engine::Event<T*> OnHided;

  // Editor aid: `canvases` becomes every canvas on this object and its active descendants, in hierarchy
  // order.
  void FillCanvases();

  // The offset applied so far to every canvas of the item; 0 for a new item. Setting a new value shifts
  // every canvas by the difference. A shifted order beyond the 32-bit range is logged and held at its end.
  int Order() const { return order; }
  void SetOrder(int value);

  // The sorting layer of the root canvas; empty without one. Setting it is ignored unless
  // AllowOverrideLayerName.
  std::string CurrentSotringLayerName();
  void SetCurrentSotringLayerName(std::string_view name);
  bool AllowOverrideLayerName() const { return allowOverrideLayerName; }
  void SetAllowOverrideLayerName(bool value) { allowOverrideLayerName = value; }

  // The canvas on this item's own object (not its children), looked up until one is found, then cached.
  engine::Canvas* RootCanvas();

  // One-shot callbacks: each runs once, at the next dispatch of its stage. No duplicate check.
  void AddStartShowingCallback(Callback callback);
  void AddShowedCallback(Callback callback);
  void AddStartHidingCallback(Callback callback);
  void AddHidedCallback(Callback callback);

  // What InitializeCanvasLogic recorded for `canvas`, or none.
  std::optional<CanvasInfo> CanvasOnScreen(const engine::Canvas& canvas) const;

 protected:
  GuiBaseGlobalItem() = default;

  // The item's own stage hooks; overrides call the base first.
  virtual void WasStartShowing() {}
  virtual void WasShowed() {}
  virtual void WasStartHiding() {}
  virtual void WasHided() {}

  // Records each canvas's current layer and order; run once, after the controller has set Order. A
  // canvas already recorded is logged and skipped.
  void InitializeCanvasLogic();
  // Shifts every canvas by `delta` without recording it in Order.
  void AffectOrder(std::int64_t delta);

  // The stage dispatchers: hook, callbacks (empty ones skipped; the list is cleared after the walk),
  // static event. A callback that throws stops the dispatch there and leaves the list as it is. Adding
  // a callback to the stage being walked is refused: the dispatch ends with InvalidOperationError.
  void DispatchStartShowing(T* item);
  void DispatchShowed(T* item);
  void DispatchStartHiding(T* item);
  void DispatchHided(T* item);

  // Raise the family's static events.
  static void Send_OnStartShowing(T* item) { OnStartShowing.Raise(item); }
  static void Send_OnShowed(T* item) { OnShowed.Raise(item); }
  static void Send_OnStartHiding(T* item) { OnStartHiding.Raise(item); }
  static void Send_OnHided(T* item) { OnHided.Raise(item); }

  // The show and hide sequences of screens and popups, through their visual controller. Showing first
  // puts every cell into its hidden pose at once, so the animation starts from hidden. Without a visual
  // controller nothing happens but a log line.
  void PlayShowSequence(GuiVisualController* visualController, bool isImmediately);
  void PlayHideSequence(GuiVisualController* visualController, bool isImmediately);

  std::vector<engine::Ref<engine::Canvas>> canvases;

 private:
  struct Stage {
    std::vector<Callback> callbacks;
    bool walking = false;
    bool changed = false;  // a callback was added while walking
  };

  void Add(Stage& stage, Callback callback);
  void Dispatch(Stage& stage, void (GuiBaseGlobalItem::*hook)(), void (*send)(T*), T* item);

  bool allowOverrideLayerName = true;
  engine::Ref<engine::Canvas> rootCanvas;
  Stage startShowing;
  Stage showed;
  Stage startHiding;
  Stage hided;
  // By the canvas's instance id: a key never reads the canvas.
  std::unordered_map<engine::InstanceId, CanvasInfo> canvasesOnScreen;
  int order = 0;

  REFLECT_DERIVED(GuiBaseGlobalItem, engine::Behaviour, FIELD(canvases, attr::SerializeField),
                  FIELD(allowOverrideLayerName, attr::SerializeField))
};

}  // namespace tapfit
