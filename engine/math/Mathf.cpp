/*
 * Holds the longer Mathf routines: a spring step whose velocity lives with the caller between
 * calls, a bit trick and the sRGB curves.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  if (deltaTime <= 0.0f) return current;  // no time passed; also keeps the velocity finite
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Cheap, accurate stand-in for exp(-x) over the range the spring uses.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float maxChange = maxSpeed * smoothTime;
  float change = Clamp(current - target, -maxChange, maxChange);
  float goal = target;
  // Shortening the distance to the target caps the speed; goal keeps the real target for the
  // overshoot test.
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the goal.
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    currentVelocity = 0.0f;
  }
  return output;
}

int Mathf::NextPowerOfTwo(int v) {
  if (v <= 1) return 1;
  if (v > (1 << 30)) return 0;
  // Subtracting 1 keeps exact powers unchanged, then the shifts fill every lower bit: 17 gives 16,
  // then 31, then 32.
  unsigned int u = static_cast<unsigned int>(v) - 1u;
  u |= u >> 1;
  u |= u >> 2;
  u |= u >> 4;
  u |= u >> 8;
  u |= u >> 16;
  return static_cast<int>(u + 1u);
}

float Mathf::GammaToLinearSpace(float v) {
  if (v <= 0.04045f) return v / 12.92f;
  return std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float v) {
  if (v <= 0.0031308f) return v * 12.92f;
  return 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
