#pragma once
// Shows popups by type through a queue: while a popup is on screen a new request waits, unless it allows
// duplicates, in which case it is shown at once over the others. After each request and after each
// popup has hidden, at most one waiting request is shown: the oldest when no popup is on screen, else
// the oldest that allows duplicates.

#include <list>
#include <vector>

#include "core/content/GuiPopupType.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "gui/BaseGuiController.h"
#include "gui/GuiBasePopup.h"

namespace tapfit {

class PopupController : public BaseGuiController<PopupController, GuiBasePopup, GuiPopupType> {
 public:
  using Base = BaseGuiController<PopupController, GuiBasePopup, GuiPopupType>;

  // A request not yet shown; compared by identity.
  struct QueueItem {
    bool isAllowedDublicates = false;
    bool isImmediately = false;
    InitializeCallback onInitalizeCallback;
    GuiPopupType popupType = GuiPopupType::None;
  };

  // A request that waits while another popup is on screen.
  void Show(GuiPopupType type, bool isImmediately, InitializeCallback initializeCallback) override;
  void Show(GuiPopupType type, bool isImmediately, bool allowDublicates,
            InitializeCallback initializeCallback);

  // The popups on screen, in the order they started showing.
  const std::vector<engine::Ref<GuiBasePopup>>& ActualPopups() { return ActualItems(); }
  bool IsAnyPopupActive() { return !ActualItems().empty(); }
  // The requests not yet shown, oldest first.
  const std::list<QueueItem>& PopupsQueue() const { return popupsQueue; }

 protected:
  void ItemHided() override { TryShow(); }

 private:
  void TryShow();
  // False when the request's template could not be shown (logged); the request is gone either way.
  bool ShowItemFromQueue(const QueueItem& request);
  void RemoveFromQuque(const QueueItem& request);

  std::list<QueueItem> popupsQueue;

  REFLECT_DERIVED(PopupController, Base)
};

}  // namespace tapfit
