#pragma once
// A piece of GUI that animates in and out and reports when it is done: what a visual controller drives.

#include "engine/event/Delegate.h"
#include "engine/event/Event.h"
#include "gui/ShowingState.h"

namespace tapfit {

class IGuiAnimateable {
 public:
  using Callback = engine::Delegate<void()>;

  virtual ~IGuiAnimateable() = default;

  virtual ShowingState CurrentState() const = 0;
  virtual void SetCurrentState(ShowingState value) = 0;
  virtual float InDuration() const = 0;
  virtual void SetInDuration(float value) = 0;
  virtual float OutDuration() const = 0;
  virtual void SetOutDuration(float value) = 0;
  // Raised with the piece when SetCurrentState writes a new value.
  virtual engine::Event<IGuiAnimateable*>& OnStateChanged() = 0;

  // Animates in (or jumps in), then calls `onShowed` (may be empty).
  virtual void Show(bool isImmediately, Callback onShowed) = 0;
  // Animates out (or jumps out), then calls `onShowed`: the completion keeps that name for hiding too.
  virtual void Hide(bool isImmediately, Callback onShowed) = 0;
};

}  // namespace tapfit
