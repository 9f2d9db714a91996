#pragma once
// One marker of a row of levels: shows exactly one authored object for its state (passed, playing,
// not played yet).

#include <cstdint>
#include <map>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class GuiLevelProgressItem : public engine::Behaviour {
 public:
  enum class State : std::int32_t { None = 0, Passed = 1, Playing = 2, NotPlayed = 3 };
  REFLECT_NESTED_ENUM(State, None, Passed, Playing, NotPlayed)

  // Editor data: the object that shows each state.
  std::map<State, engine::Ref<engine::GameObject>> statesSettings;

  // Both stop this item's tweens where they are, without their completions.
  void Initialize();
  void Deinitialize();
  // Activates the object of `newState` and deactivates the others. Immediate or not, the switch is at
  // once: the marker has no animation.
  void SetPassed(State newState, bool isImmediately);

 private:
  void KillTweens();

  REFLECT_DERIVED(GuiLevelProgressItem, engine::Behaviour, FIELD(statesSettings))
};

}  // namespace tapfit
