#pragma once
// A caller's own curve used in place of an ease kind (an animation curve, say): a plain function and
// the state it reads. The state is shared, so handing the same curve to many tweens copies a pointer.
//
//   tween.SetEase(CustomEase::Of(curve));   // any copyable type with `float Evaluate(float) const`

#include <memory>
#include <utility>

namespace engine {

struct CustomEase {
  using Function = float (*)(const void* state, float t);

  Function evaluate = nullptr;
  std::shared_ptr<const void> state;

  template <class Curve>
  static CustomEase Of(Curve curve) {
    auto held = std::make_shared<const Curve>(std::move(curve));
    return {[](const void* s, float t) { return static_cast<const Curve*>(s)->Evaluate(t); },
            std::move(held)};
  }

  explicit operator bool() const { return evaluate != nullptr; }
  float operator()(float t) const { return evaluate(state.get(), t); }
};

}  // namespace engine
