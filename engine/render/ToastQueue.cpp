/*
 * Keeps timed messages oldest first: Show appends one, dropping the front one when the list is
 * full, and Advance counts them down and erases those that have run out.
 */
#include "engine/render/ToastQueue.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

void ToastQueue::Show(std::string text, float seconds) {
  if (text.empty()) return;
  if (toasts_.size() >= kMaxShown) {
    Log::Info("toast: \"" + toasts_.front().text + "\" gives way to a newer one");
    toasts_.erase(toasts_.begin());
  }
  const float shown = seconds > 0 ? seconds : kDefaultSeconds;
  toasts_.push_back({std::move(text), shown, shown});
}

void ToastQueue::Advance(float deltaSeconds) {
  // A negative step counts as 0, so it cannot lengthen a toast's life.
  for (Toast& toast : toasts_)
    toast.secondsLeft -= std::max(deltaSeconds, 0.0f);
  std::erase_if(toasts_, [](const Toast& toast) { return toast.secondsLeft <= 0; });
}

}  // namespace engine
