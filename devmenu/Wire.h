#pragma once
// One function subscribes and unsubscribes a view's handlers: `add` picks which, and a control that is
// not there (a null event) is skipped.

namespace tapfit {

template <class Event, class Handler>
void Wire(bool add, Event* event, Handler handler) {
  if (!event) return;
  if (add) {
    event->Add(handler);
  } else {
    event->Remove(handler);
  }
}

}  // namespace tapfit
