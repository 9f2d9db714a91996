#pragma once
// One button of a system dialog (ZnActivity::ShowPopup): its label, what a press runs, and its slot.

#include <cstddef>
#include <string>

#include "engine/event/Delegate.h"

namespace tapfit {

struct ZnAndroidButtonOnPopup {
  enum class ButtonIndex { Positive = 0, Negative = 1, Neutral = 2 };
  // The number of ButtonIndex values: the dialog's slots.
  static constexpr std::size_t kButtonIndexCount = 3;

  std::string label;
  engine::Delegate<void()> clickCallback;  // may be empty: the press then does nothing
  ButtonIndex index = ButtonIndex::Positive;
};

}  // namespace tapfit
