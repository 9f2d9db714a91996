/*
 * Plays a set of cells in or out together and reports when the last one has ended. Show and Hide
 * share Run; a Pass of member pointers tells it which blocker set, delay, duration and cell method
 * to use. A cell stays in the blocker set until its completion reaches Finished, and the one that
 * empties the set triggers the callback.
 */
#include "gui/GuiVisualController.h"

#include <utility>

#include "core/scheduler/Scheduler.h"
#include "engine/math/Mathf.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

// Delayed starts and completions keep a reference to their pass, so it must be a static object
// like these two, not a local.
const GuiVisualController::Pass GuiVisualController::kShowPass{
    &GuiVisualController::showBlockers, &ShowInfo::showDelay, &ShowInfo::showDuration,
    &IGuiAnimateable::SetInDuration, &IGuiAnimateable::Show};
const GuiVisualController::Pass GuiVisualController::kHidePass{
    &GuiVisualController::hideBlockers, &ShowInfo::hideDelay, &ShowInfo::hideDuration,
    &IGuiAnimateable::SetOutDuration, &IGuiAnimateable::Hide};

IGuiAnimateable* GuiVisualController::ShowInfo::Cell() const {
  // Null when the item is gone or does not implement the interface; Cells then logs the entry and
  // leaves it out.
  return dynamic_cast<IGuiAnimateable*>(item.Get());
}

void GuiVisualController::Show(bool isImmediately, Callback onShowed) {
  Run(kShowPass, isImmediately, std::move(onShowed));
}

void GuiVisualController::Hide(bool isImmediately, Callback onShowed) {
  Run(kHidePass, isImmediately, std::move(onShowed));
}

void GuiVisualController::Run(const Pass& pass, bool isImmediately, Callback onDone) {
  // Both sets are emptied, so after a Hide interrupts a Show, late finishes of the show take
  // nothing off and do not call its callback, unless a new Show has filled the set again.
  showBlockers.clear();
  hideBlockers.clear();
  const auto cells = Cells();
  // Without cells nothing would reach Finished, so the callback has to be called here.
  if (cells.empty()) {
    if (onDone) onDone();
    return;
  }
  Blockers& blockers = this->*pass.blockers;
  // The set must be complete before the first cell starts. A jumping cell finishes inside
  // StartCell, so with a single loop three such cells would each empty the set and call onDone
  // three times.
  for (const auto& [info, cell] : cells) {
    (cell->*pass.setDuration)(info->*pass.duration);
    blockers.insert(cell);
  }
  for (const auto& [info, cell] : cells) {
    const float delay = info->*pass.delay;
    if (delay <= 0 || engine::Mathf::Approximately(delay, 0)) {
      StartCell(pass, cell, isImmediately, onDone);
      continue;
    }
    Scheduler* scheduler = Scheduler::Instance();
    if (!scheduler) {
      CustomDebug::LogWarning(
          "GuiVisualController " + Name() + ": no scheduler, so a cell starts without its delay", this);
      StartCell(pass, cell, isImmediately, onDone);
      continue;
    }
    // The cell is found again when its delay is over: it may have been destroyed in the meantime.
    scheduler->CallMethodWithDelay(
        this, Scheduler::Action([this, &pass, item = info->item, cell, isImmediately, onDone] {
          if (item) {
            StartCell(pass, cell, isImmediately, onDone);
          } else {
            // A destroyed cell must still be taken off, or the pass would wait for it forever. Its
            // pointer serves only as a key and is not read.
            Finished(pass, cell, onDone);
          }
        }),
        delay, false);
  }
}

void GuiVisualController::StartCell(const Pass& pass, IGuiAnimateable* cell, bool isImmediately,
                                    const Callback& onDone) {
  Callback done([self = engine::Ref<GuiVisualController>(this), &pass, cell, onDone] {
    if (GuiVisualController* controller = self.Get()) controller->Finished(pass, cell, onDone);
  });
  (cell->*pass.start)(isImmediately, std::move(done));
}

void GuiVisualController::Finished(const Pass& pass, const IGuiAnimateable* cell, const Callback& onDone) {
  Blockers& blockers = this->*pass.blockers;
  // A finish that takes no cell off (a repeated or stray one) must not end the pass a second time.
  if (blockers.erase(cell) == 0 || !blockers.empty()) return;
  // With three cells, the first two finishes leave two and then one in the set and return above;
  // the third gets here.
  if (onDone) onDone();
}

std::vector<std::pair<const GuiVisualController::ShowInfo*, IGuiAnimateable*>> GuiVisualController::Cells()
    const {
  std::vector<std::pair<const ShowInfo*, IGuiAnimateable*>> cells;
  cells.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (IGuiAnimateable* cell = items[i].Cell()) {
      // The pointer leads into items, so items must not be resized while the result is in use.
      cells.emplace_back(&items[i], cell);
    } else {
      CustomDebug::LogError("GuiVisualController " + Name() + ": items[" + std::to_string(i) +
                                "] has no animated cell; it is left out",
                            this);
    }
  }
  return cells;
}

}  // namespace tapfit
