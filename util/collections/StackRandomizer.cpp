/*
 * The constructor lays out the run and caps the history length. Each draw then rebuilds the
 * candidates as the run minus the history, picks one and records it, so every draw depends on the
 * ones before.
 */
#include "util/collections/StackRandomizer.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

StackRandomizer::StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}

StackRandomizer::StackRandomizer(int startValue, int count, int stackSize) {
  for (int i = 0; i < count; ++i)
    objects.push_back(startValue + i);
  // Below count, so one value is always free; never below 0, which an empty run would give.
  this->stackSize = std::max(0, stackSize < count ? stackSize : count - 1);
}

int StackRandomizer::GetRandomIndex() {
  copyArray.clear();
  for (int value : objects)
    if (std::find(stack.begin(), stack.end(), value) == stack.end()) copyArray.push_back(value);
  if (copyArray.empty()) {
    CustomDebug::LogError("StackRandomizer: there are no values to pick from");
    return 0;
  }
  const int picked =
      copyArray[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(copyArray.size())))];
  stack.push_back(picked);
  // Trimmed after the push: with `stackSize` 0 the new pick leaves at once, so nothing is barred
  // and a value may repeat.
  if (static_cast<int>(stack.size()) > stackSize) stack.erase(stack.begin());
  return picked;
}

}  // namespace tapfit
