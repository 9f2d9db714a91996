#pragma once
// Shows and hides a screen's or popup's cells: starts each cell's animation after its own delay and
// calls back once, when the last cell of the pass has finished.
//
// Every cell of a pass is registered before any starts, so one that finishes at once cannot end the pass
// early. Delays are counted in scaled game time by the scheduler, also for immediate passes (only the
// cells jump). Scheduled starts are never cancelled: a late start or a late finish of an earlier pass
// still reaches its cell, and a late finish takes its cell off the current pass.

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"
#include "gui/IGuiAnimateable.h"

namespace tapfit {

class GuiVisualController : public engine::Behaviour {
 public:
  using Callback = IGuiAnimateable::Callback;

  // One cell and its timing for this controller.
  struct ShowInfo {
    float hideDelay = 0;
    float hideDuration = 0;
    // A component that implements IGuiAnimateable; anything else is logged and left out of the passes.
    engine::Ref<engine::Component> item;
    float showDelay = 0;
    float showDuration = 0;

    IGuiAnimateable* Cell() const;

    REFLECT(ShowInfo, FIELD(hideDelay), FIELD(hideDuration), FIELD(item), FIELD(showDelay),
            FIELD(showDuration))
  };

  // Editor data: the cells, in the order they are started.
  std::vector<ShowInfo> items;

  // `onShowed` (may be empty) runs once, when every cell has reported that it is shown; at once without
  // cells.
  void Show(bool isImmediately, Callback onShowed);
  // `onShowed` runs once, when every cell has reported that it is hidden.
  void Hide(bool isImmediately, Callback onShowed);

 private:
  using Blockers = std::unordered_set<const IGuiAnimateable*>;

  // What differs between the two passes.
  struct Pass {
    Blockers GuiVisualController::*blockers;
    float ShowInfo::*delay;
    float ShowInfo::*duration;
    void (IGuiAnimateable::*setDuration)(float);
    void (IGuiAnimateable::*start)(bool, IGuiAnimateable::Callback);
  };
  static const Pass kShowPass;
  static const Pass kHidePass;

  void Run(const Pass& pass, bool isImmediately, Callback onDone);
  void StartCell(const Pass& pass, IGuiAnimateable* cell, bool isImmediately, const Callback& onDone);
  // Takes `cell` off the pass; the pass's callback runs when that empties it.
  void Finished(const Pass& pass, const IGuiAnimateable* cell, const Callback& onDone);
  // The cells of `items`, each entry without one logged.
  std::vector<std::pair<const ShowInfo*, IGuiAnimateable*>> Cells() const;

  // The cells of the current pass that have not finished yet. Keys only: never read through.
  Blockers hideBlockers;
  Blockers showBlockers;

  REFLECT_DERIVED(GuiVisualController, engine::Behaviour, FIELD(items))
};

}  // namespace tapfit
