#pragma once
// What an animator reports about a state it is playing.

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string name;          // empty when nothing plays
  float normalizedTime = 0;  // time over the clip's length; the whole part counts completed passes
  float length = 0;          // seconds of one pass of the clip
  float speed = 1;           // the state's speed
  bool loop = false;         // the clip loops or ping-pongs

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
