/*
 * Puts transforms into known poses and holds the non-template parts of the object and resource
 * helpers. The two resets and the scale setter go through one check that logs a none transform
 * under the operation's name, while FillParent leaves quietly. GlobalReset ends in SetGlobalScale,
 * which gets each local axis from ScaleFactor.
 */
#include "core/helpers/EngineClassesExtension.h"

#include <limits>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

namespace {

// The smallest normal float rather than the smallest denormal: dividing a scale by the denormal
// overflows to infinity for any scale above about 0.0005, and an infinite scale poisons every matrix
// built from it.
constexpr float kSmallestScale = std::numeric_limits<float>::min();
constexpr float kLargestScale = std::numeric_limits<float>::max();

// Works out one axis of the local scale: wanted 1 under a world scale of 2 gives 0.5. With a world
// scale of 0 the divisor is about 1.2e-38, so wanted 10 overflows to infinity and is clamped to
// about 3.4e38, while wanted 0 gives 0 instead of NaN.
float ScaleFactor(float wanted, float world) {
  if (engine::Mathf::Approximately(world, 0.0f)) world = kSmallestScale;
  return engine::Mathf::Clamp(wanted / world, -kLargestScale, kLargestScale);
}

bool CheckTransform(const engine::Transform* transform, const char* operation) {
  if (transform) return true;
  CustomDebug::LogError(std::string(operation) + ": the transform is none");
  return false;
}

}  // namespace

void EngineClassesExtension::SafeDestroy(engine::Object* o) {
  engine::Destroy(o);
}

void EngineClassesExtension::FillParent(engine::Transform* transform) {
  if (!transform) return;
  auto* rect = transform->GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
  rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
  rect->SetOffsetMin(engine::Vector2::Zero());
  rect->SetOffsetMax(engine::Vector2::Zero());
  transform->SetLocalScale(engine::Vector3::One());
}

void EngineClassesExtension::LocalReset(engine::Transform* transform, float z) {
  if (!CheckTransform(transform, "LocalReset")) return;
  transform->SetLocalPosition({0.0f, 0.0f, z});
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalScale(engine::Vector3::One());
}

void EngineClassesExtension::GlobalReset(engine::Transform* transform, float z) {
  if (!CheckTransform(transform, "GlobalReset")) return;
  transform->SetPosition({0.0f, 0.0f, z});
  transform->SetRotation(engine::Quaternion::Identity());
  SetGlobalScale(transform, engine::Vector3::One());
}

void EngineClassesExtension::SetGlobalScale(engine::Transform* transform, engine::Vector3 scale) {
  if (!CheckTransform(transform, "SetGlobalScale")) return;
  // The local scale must be one before LossyScale is read, so that the reading holds only what the
  // parents contribute. Under a parent of scale 2, an old local scale of 3 would otherwise read as
  // 6 and be divided in again.
  transform->SetLocalScale(engine::Vector3::One());
  const engine::Vector3 world = transform->LossyScale();
  transform->SetLocalScale(
      {ScaleFactor(scale.x, world.x), ScaleFactor(scale.y, world.y), ScaleFactor(scale.z, world.z)});
}

void EngineClassesExtension::LogMissingResource(std::string_view path) {
  CustomDebug::LogError("Instantiate: no resource of the asked type at \"" + std::string(path) + "\"");
}

}  // namespace tapfit
