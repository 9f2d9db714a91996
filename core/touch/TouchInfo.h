#pragma once
// The record of one active touch: every position the finger reported, oldest first, each with the game
// time of its frame. Never empty: it is made from the touch-down sample.

#include <vector>

#include "engine/math/Vector2.h"

namespace tapfit {

class TouchInfo {
 public:
  // One immutable sample.
  class FingerPositionInfo {
   public:
    FingerPositionInfo(engine::Vector2 position, float time) : position_(position), time_(time) {}

    // Screen pixels, origin lower-left, as the UI event reported it.
    engine::Vector2 position() const { return position_; }
    // Scaled game time, in seconds since start, of the frame the sample was taken in.
    float time() const { return time_; }

   private:
    engine::Vector2 position_;
    float time_;
  };

  explicit TouchInfo(FingerPositionInfo first) : fingerPositionsInfo{first} {}

  const std::vector<FingerPositionInfo>& FingerPositionsInfo() const { return fingerPositionsInfo; }
  void AddPosition(FingerPositionInfo sample) { fingerPositionsInfo.push_back(sample); }

 private:
  std::vector<FingerPositionInfo> fingerPositionsInfo;
};

}  // namespace tapfit
