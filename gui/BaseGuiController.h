#pragma once
// Base of the screen and popup controllers. A controller creates a fresh instance of an item type's
// template under its root for every show, lays its canvases over every item of the family on screen,
// points its root canvas at the UI camera and the default sorting layer, and, listening to the family's
// stage events while enabled, keeps the list of items on screen, holds the game manager's touch lock
// for each item while it animates in or out, and destroys each item once it has hidden. Items hide
// themselves; controllers never hide them.
//
// Ordering: each new item's Order is DeltaBetweenLayers above the highest Order on screen. The first
// item of a family, with none on screen, gets Order 0, so a lone item sorts at its template's orders;
// every later one sorts above it, and orders grow only while items stack up.
//
// Only the two controllers are instantiated (BaseGuiController.cpp).

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace tapfit {

template <class ControllerItem, class BaseItem, class ItemType>
class BaseGuiController : public engine::Behaviour {
 public:
  using InitializeCallback = engine::Delegate<void(BaseItem*)>;

  static constexpr int DeltaBetweenLayers = 100;
  static constexpr int FirstItemOrder = 0;

  // Editor data: the sorting layer of every created item's root canvas, and their parent.
  std::string defaultSortingLayerName{"Default"};
  engine::Ref<engine::Transform> root;

  // The camera given to every item's root canvas; set by Initialize.
  engine::Camera* Camera() const { return camera.Get(); }
  // Called once by the GUI manager before anything is shown.
  void Initialize(engine::Camera* uiCamera) { camera = uiCamera; }

  // `initializeCallback` (may be empty) runs during the new item's initialisation, before it starts
  // showing.
  virtual void Show(ItemType type, bool isImmediately, InitializeCallback initializeCallback) = 0;

 protected:
  BaseGuiController() = default;

  void OnEnable() override;
  void OnDisable() override;

  // The items on screen, in the order they started showing; items destroyed by others are dropped.
  const std::vector<engine::Ref<BaseItem>>& ActualItems();

  // An instance of `type`'s template under root, ordered over the items on screen and pointed at the
  // camera and the default layer; not yet initialised or shown. None (logged) without a template, and
  // none with nothing left behind when the template's root lacks the item component, a canvas or a
  // visual controller.
  BaseItem* CreateItem(ItemType type);

  // After an item has hidden and left the list.
  virtual void ItemHided() {}

 private:
  int NextOrder();
  void Item_OnStartShowing(BaseItem* item);
  void Item_OnShowed(BaseItem* item);
  void Item_OnStartHiding(BaseItem* item);
  void Item_OnHided(BaseItem* item);

  engine::Ref<engine::Camera> camera;
  std::vector<engine::Ref<BaseItem>> actualItems;

  REFLECT_DERIVED(BaseGuiController, engine::Behaviour, FIELD(defaultSortingLayerName), FIELD(root))
};

}  // namespace tapfit
