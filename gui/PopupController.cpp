#include "gui/PopupController.h"

#include <algorithm>
#include <utility>

namespace tapfit {

void PopupController::Show(GuiPopupType type, bool isImmediately, InitializeCallback initializeCallback) {
  Show(type, isImmediately, false, std::move(initializeCallback));
}

void PopupController::Show(GuiPopupType type, bool isImmediately, bool allowDublicates,
                           InitializeCallback initializeCallback) {
  popupsQueue.push_back({allowDublicates, isImmediately, std::move(initializeCallback), type});
  TryShow();
}

void PopupController::TryShow() {
  // A request whose template is broken is dropped (logged), and the next candidate gets its turn.
  while (!popupsQueue.empty()) {
    auto candidate = popupsQueue.begin();
    if (IsAnyPopupActive())
      candidate = std::find_if(popupsQueue.begin(), popupsQueue.end(),
                               [](const QueueItem& request) { return request.isAllowedDublicates; });
    if (candidate == popupsQueue.end()) return;
    if (ShowItemFromQueue(*candidate)) return;
  }
}

bool PopupController::ShowItemFromQueue(const QueueItem& request) {
  // Taken off the queue first: showing may end at once and hand the queue its next turn.
  const QueueItem taken = request;
  RemoveFromQuque(request);
  GuiBasePopup* popup = CreateItem(taken.popupType);
  if (!popup) return false;
  popup->BaseInitialize(taken.popupType, taken.onInitalizeCallback);
  popup->Show(taken.isImmediately);
  return true;
}

void PopupController::RemoveFromQuque(const QueueItem& request) {
  popupsQueue.remove_if([&request](const QueueItem& queued) { return &queued == &request; });
}

}  // namespace tapfit
