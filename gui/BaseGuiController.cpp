/*
 * Builds screens and popups from their templates and follows them from their first stage event to
 * their destruction. CreateItem only prepares an item; it enters the list when the family's
 * start-showing event arrives. From there the handlers keep the list and the touch lock in step
 * with the item: locked at start showing, unlocked at showed, locked again at start hiding,
 * unlocked and destroyed at hided. The subscriptions exist only between OnEnable and OnDisable, so
 * the controller has to stay enabled while its items live.
 */
#include "gui/BaseGuiController.h"

#include <algorithm>
#include <limits>

#include "core/content/ContentStorage.h"
#include "core/content/ObjectCreator.h"
#include "core/managers/GameManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/reflect/TypeName.h"
#include "foundation/debug/CustomDebug.h"
#include "gui/GuiBasePopup.h"
#include "gui/GuiBaseScreen.h"
#include "gui/PopupController.h"
#include "gui/ScreenController.h"

namespace tapfit {

template <class C, class I, class T>
void BaseGuiController<C, I, T>::OnEnable() {
  I::OnStartShowing.Add({this, &BaseGuiController::Item_OnStartShowing});
  I::OnShowed.Add({this, &BaseGuiController::Item_OnShowed});
  I::OnStartHiding.Add({this, &BaseGuiController::Item_OnStartHiding});
  I::OnHided.Add({this, &BaseGuiController::Item_OnHided});
}

template <class C, class I, class T>
void BaseGuiController<C, I, T>::OnDisable() {
  // Must mirror OnEnable: the events are static and outlive this controller, so a subscription
  // left behind would still point at it.
  I::OnStartShowing.Remove({this, &BaseGuiController::Item_OnStartShowing});
  I::OnShowed.Remove({this, &BaseGuiController::Item_OnShowed});
  I::OnStartHiding.Remove({this, &BaseGuiController::Item_OnStartHiding});
  I::OnHided.Remove({this, &BaseGuiController::Item_OnHided});
}

template <class C, class I, class T>
const std::vector<engine::Ref<I>>& BaseGuiController<C, I, T>::ActualItems() {
  // Pruned on each read, so NextOrder can call Order on the entries without checking them.
  std::erase_if(actualItems, [](const engine::Ref<I>& item) { return item == nullptr; });
  return actualItems;
}

template <class C, class I, class T>
I* BaseGuiController<C, I, T>::CreateItem(T type) {
  // An item has to start showing before the next one is created, because NextOrder sees only
  // listed items and would otherwise give both the same order.
  const int order = NextOrder();
  const std::string key =
      std::string(engine::SimpleTypeName(engine::TypeName<T>())) + "." + engine::EnumName(type);
  const engine::Ref<engine::GameObject> prefab = ContentStorage::Instance().PrefabByType(type);
  if (!prefab) {
    CustomDebug::LogError(Name() + ": no template for " + key, this);
    return nullptr;
  }
  engine::GameObject* created = ObjectCreator::CreateObject(prefab, root.Get(), false, true);
  if (!created) return nullptr;
  I* item = created->GetComponent<I>();
  // The item is tested first because the later tests read through it; the first part found missing
  // is the one logged.
  const char* missing = !item                           ? "item component"
                        : !item->RootCanvas()           ? "canvas"
                        : !item->visualController.Get() ? "visual controller"
                                                        : nullptr;
  if (missing) {
    CustomDebug::LogError(Name() + ": the template of " + key + " has no " + missing + " on its root", this);
    // Nothing half set up is left to draw under the root.
    engine::Destroy(created);
    return nullptr;
  }
  // This shifts the template's own orders instead of replacing them: with order 200, a canvas
  // authored at 5 sorts at 205.
  item->SetOrder(order);
  item->RootCanvas()->SetWorldCamera(camera.Get());
  item->RootCanvas()->SetSortingLayerName(defaultSortingLayerName);
  return item;
}

template <class C, class I, class T>
int BaseGuiController<C, I, T>::NextOrder() {
  const std::vector<engine::Ref<I>>& items = ActualItems();
  if (items.empty()) return FirstItemOrder;
  int highest = std::numeric_limits<int>::min();
  for (const engine::Ref<I>& item : items)
    highest = std::max(highest, item->Order());
  // Tested by subtraction, since adding first could overflow. 2147483547 is the highest order that
  // still gets a full step.
  if (highest > std::numeric_limits<int>::max() - DeltaBetweenLayers) {
    CustomDebug::LogWarning(
        Name() + ": no order is left above " + std::to_string(highest) + "; the new item shares it", this);
    return highest;
  }
  return highest + DeltaBetweenLayers;
}

template <class C, class I, class T>
void BaseGuiController<C, I, T>::Item_OnStartShowing(I* item) {
  actualItems.emplace_back(item);
  if (GameManager* manager = GameManager::Instance()) manager->LockTouches(item);
}

template <class C, class I, class T>
void BaseGuiController<C, I, T>::Item_OnShowed(I* item) {
  if (GameManager* manager = GameManager::Instance()) manager->UnlockTouches(item);
}

template <class C, class I, class T>
void BaseGuiController<C, I, T>::Item_OnStartHiding(I* item) {
  if (GameManager* manager = GameManager::Instance()) manager->LockTouches(item);
}

template <class C, class I, class T>
void BaseGuiController<C, I, T>::Item_OnHided(I* item) {
  if (GameManager* manager = GameManager::Instance()) manager->UnlockTouches(item);
  // The item leaves the list before ItemHided runs, so an override that shows the next item gets
  // an order worked out without this one.
  std::erase_if(actualItems, [item](const engine::Ref<I>& listed) { return listed == item; });
  engine::Destroy(item->GetGameObject());
  ItemHided();
}

// The member bodies are in this source file, so a further family needs its own line here to link.
template class BaseGuiController<ScreenController, GuiBaseScreen, GuiScreenType>;
template class BaseGuiController<PopupController, GuiBasePopup, GuiPopupType>;

}  // namespace tapfit
