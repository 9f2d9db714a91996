#pragma once
// Short messages shown at the bottom of the screen for a while, newest on top of the stack; the toasts
// pass draws them. The platform side (a plug-in's toast call) feeds it through the host, so the renderer
// never depends on the plug-in.

#include <string>
#include <vector>

#include "engine/base/EngineModule.h"

namespace engine {

struct Toast {
  std::string text;
  float secondsLeft = 0;
  float seconds = 0;  // how long it shows in all
};

class ToastQueue : public EngineModule {
 public:
  static constexpr float kDefaultSeconds = 2.0f;
  static constexpr std::size_t kMaxShown = 3;  // older ones go first when more arrive

  explicit ToastQueue(Engine&) {}

  // An empty text is ignored.
  void Show(std::string text, float seconds = kDefaultSeconds);
  // Ages the toasts by `deltaSeconds` and drops the expired ones.
  void Advance(float deltaSeconds);
  const std::vector<Toast>& Shown() const { return toasts_; }

 private:
  std::vector<Toast> toasts_;
};

}  // namespace engine
