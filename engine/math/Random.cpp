/*
 * Keeps the shared stream in a function-local static, built on first use.
 */
#include "engine/math/Random.h"

namespace engine {

RandomSource& Random::Default() {
  static RandomSource source;
  return source;
}

}  // namespace engine
