#pragma once
// Picks integers from a fixed run at random while barring the most recent picks, so a value does not
// come back until `stackSize` other picks have passed. At least one value always stays free.

#include <vector>

namespace tapfit {

class StackRandomizer {
 public:
  // The values 0 .. count-1, or startValue .. startValue+count-1.
  StackRandomizer(int count, int stackSize);
  StackRandomizer(int startValue, int count, int stackSize);

  // A random value among those not picked recently. With no values at all it logs and returns 0.
  int GetRandomIndex();

  int StackSize() const { return stackSize; }
  const std::vector<int>& Objects() const { return objects; }
  // The most recent picks, oldest first.
  const std::vector<int>& Stack() const { return stack; }

 private:
  int stackSize = 0;
  std::vector<int> objects;
  std::vector<int> stack;
  std::vector<int> copyArray;  // scratch: the current candidates
};

}  // namespace tapfit
