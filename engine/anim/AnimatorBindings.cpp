/*
 * Turns curve bindings into slots and moves sampled floats between those slots and live objects.
 * Bind finds or adds a slot and Resolve looks up its target; callers then pass values to Write in
 * slot order. Stage applies active, colour and float values at once but parks transform channels
 * in a shared TransformTarget, whose parked channels Flush applies together. Restore takes the
 * same route with the initial values. Slots refer to transforms by index, so the two vectors must
 * be emptied together, as Clear does.
 */
#include "engine/anim/AnimatorBindings.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// The enum's order is the channel numbering: PositionX is 0, EulerX 3, RotationX 6, ScaleX 10 and
// ScaleZ 12. The masks below, Read and Flush all count on it, so reordering the enum breaks them.
int ChannelOf(AnimatedProperty property) {
  return static_cast<int>(property);
}

bool IsTransformChannel(AnimatedProperty property) {
  return property <= AnimatedProperty::ScaleZ;
}

bool IsColorChannel(AnimatedProperty property) {
  return property >= AnimatedProperty::ColorR && property <= AnimatedProperty::ColorA;
}

int ColorIndex(AnimatedProperty property) {
  return static_cast<int>(property) - static_cast<int>(AnimatedProperty::ColorR);
}

// Bits of a transform's staged channels, by group.
constexpr std::uint16_t kPositionBits = 0b111u;
// Each group is shifted by its first channel: EulerY is channel 4, so its bit is 1 << 4 = 16,
// which lies inside 0b111000.
constexpr std::uint16_t kEulerBits = 0b111u << 3;
constexpr std::uint16_t kRotationBits = 0b1111u << 6;
constexpr std::uint16_t kScaleBits = 0b111u << 10;

std::string Describe(const CurveBinding& binding) {
  std::string text = binding.path.empty() ? std::string("<self>") : binding.path;
  text += " ";
  text += EnumName(binding.property);
  if (binding.IsComponentField()) text += " of " + binding.componentType + "." + binding.fieldName;
  return text;
}

}  // namespace

int AnimatorBindings::Bind(Transform& root, const CurveBinding& binding, const Object* context) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (slot.path != binding.path || slot.property != binding.property ||
        slot.componentType != binding.componentType || slot.fieldName != binding.fieldName)
      continue;
    if (!slot.resolved) Resolve(root, slot);
    return static_cast<int>(i);
  }
  // This reference stays valid through Resolve, which can grow transforms_ but not slots_.
  Slot& slot = slots_.emplace_back();
  slot.path = binding.path;
  slot.property = binding.property;
  slot.componentType = binding.componentType;
  slot.fieldName = binding.fieldName;
  if (!Resolve(root, slot)) Log::Warning("Animator: nothing to animate at " + Describe(binding), context);
  return static_cast<int>(slots_.size() - 1);
}

void AnimatorBindings::Clear() {
  slots_.clear();
  transforms_.clear();
}

bool AnimatorBindings::Resolve(Transform& root, Slot& slot) {
  Transform* transform = slot.path.empty() ? &root : root.Find(slot.path);
  if (!transform) return false;
  if (IsTransformChannel(slot.property)) {
    slot.transform = TransformIndex(*transform);
  } else if (slot.property == AnimatedProperty::Active) {
    slot.object = transform->GetGameObject();
  } else {
    const TypeInfo* type = TypeRegistry::FindByName(slot.componentType);
    Component* component = type ? transform->GetGameObject()->GetComponent(*type) : nullptr;
    const FieldInfo* field = component ? type->FindField(slot.fieldName) : nullptr;
    // The field's type must match exactly, because Read and Stage later cast the stored void
    // pointer to Color or float going by the property alone.
    const TypeInfo& wanted = IsColorChannel(slot.property) ? TypeOf<Color>() : TypeOf<float>();
    void* instance =
        field && field->type == &wanted && type->FromObject ? type->FromObject(component) : nullptr;
    if (!instance) return false;
    slot.component = component;
    slot.field = field->Address(instance);
  }
  // Read returns 0 for an unresolved slot, so the flag must be set before the initial value is
  // taken. The index comes from pointer arithmetic, so `slot` has to be an element of slots_.
  slot.resolved = true;
  slot.initial = Read(static_cast<std::size_t>(&slot - slots_.data()));
  return true;
}

// Slots on the same transform share one entry, which is what lets Flush combine their channels. An
// index is handed out because a pointer would dangle once the vector grows.
int AnimatorBindings::TransformIndex(Transform& transform) {
  for (std::size_t i = 0; i < transforms_.size(); ++i) {
    if (transforms_[i].transform.Get() == &transform) return static_cast<int>(i);
  }
  TransformTarget& target = transforms_.emplace_back();
  target.transform = &transform;
  return static_cast<int>(transforms_.size() - 1);
}

Vector3 AnimatorBindings::CurrentEuler(const TransformTarget& target) const {
  const Transform* transform = target.transform.Get();
  if (!transform) return {};
  // A match means the rotation is still the one the last Euler write left, so the remembered
  // angles hold. After any other change they are stale, and the angles are derived from the
  // rotation instead.
  if (target.eulerKnown && transform->LocalRotation() == target.written) return target.euler;
  return transform->LocalEulerAngles();
}

float AnimatorBindings::Read(std::size_t index) const {
  const Slot& slot = slots_[index];
  if (!slot.resolved) return 0.0f;
  if (slot.transform >= 0) {
    const TransformTarget& target = transforms_[static_cast<std::size_t>(slot.transform)];
    const Transform* transform = target.transform.Get();
    if (!transform) return 0.0f;
    const int channel = ChannelOf(slot.property);
    if (channel < 3) return transform->LocalPosition()[channel];
    if (channel < 6) return CurrentEuler(target)[channel - 3];
    if (channel < 10) {
      const Quaternion q = transform->LocalRotation();
      const float parts[4] = {q.x, q.y, q.z, q.w};
      return parts[channel - 6];
    }
    return transform->LocalScale()[channel - 10];
  }
  if (slot.property == AnimatedProperty::Active) {
    const GameObject* object = slot.object.Get();
    return object && object->ActiveSelf() ? 1.0f : 0.0f;
  }
  // `field` is a raw pointer into the component, so the reference is tested before it is followed.
  if (!slot.component) return 0.0f;
  if (IsColorChannel(slot.property))
    return (*static_cast<const Color*>(slot.field))[ColorIndex(slot.property)];
  return *static_cast<const float*>(slot.field);
}

void AnimatorBindings::Write(std::span<const float> values, std::span<const std::uint8_t> has) {
  // Slots beyond the end of either span are left alone, so arrays sized before a later Bind can
  // still be passed.
  const std::size_t count = std::min({slots_.size(), values.size(), has.size()});
  for (std::size_t i = 0; i < count; ++i) {
    if (has[i] && slots_[i].resolved) Stage(slots_[i], values[i]);
  }
  for (TransformTarget& target : transforms_)
    Flush(target);
}

void AnimatorBindings::Restore() {
  for (const Slot& slot : slots_) {
    if (slot.resolved) Stage(slot, slot.initial);
  }
  for (TransformTarget& target : transforms_)
    Flush(target);
}

void AnimatorBindings::Stage(const Slot& slot, float value) {
  if (!std::isfinite(value)) return;  // a broken curve leaves the property as it is
  if (slot.transform >= 0) {
    TransformTarget& target = transforms_[static_cast<std::size_t>(slot.transform)];
    const int channel = ChannelOf(slot.property);
    target.staged[static_cast<std::size_t>(channel)] = value;
    target.stagedMask = static_cast<std::uint16_t>(target.stagedMask | (1u << channel));
    return;
  }
  if (slot.property == AnimatedProperty::Active) {
    GameObject* object = slot.object.Get();
    // A value of 0.5 switches the object on and 0.49 off; SetActive is called only when that
    // changes its own flag.
    const bool active = value >= 0.5f;
    if (object && object->ActiveSelf() != active) object->SetActive(active);
    return;
  }
  if (!slot.component) return;
  if (IsColorChannel(slot.property))
    (*static_cast<Color*>(slot.field))[ColorIndex(slot.property)] = value;
  else
    *static_cast<float*>(slot.field) = value;
}

void AnimatorBindings::Flush(TransformTarget& target) {
  const std::uint16_t mask = target.stagedMask;
  // Cleared before the early return, so values staged for a transform that is gone do not linger
  // until a later flush.
  target.stagedMask = 0;
  Transform* transform = target.transform.Get();
  if (!transform || mask == 0) return;
  const auto staged = [&](int channel, float current) {
    return (mask & (1u << channel)) != 0 ? target.staged[static_cast<std::size_t>(channel)] : current;
  };
  if (mask & kPositionBits) {
    const Vector3 p = transform->LocalPosition();
    transform->SetLocalPosition({staged(0, p.x), staged(1, p.y), staged(2, p.z)});
  }
  if (mask & kEulerBits) {
    const Vector3 e = CurrentEuler(target);
    // Staging only EulerY as 90 over current angles of (10, 45, 0) gives (10, 90, 0).
    target.euler = {staged(3, e.x), staged(4, e.y), staged(5, e.z)};
    transform->SetLocalEulerAngles(target.euler);
    // Read back from the transform after the set, so CurrentEuler later compares against what
    // LocalRotation itself returns.
    target.written = transform->LocalRotation();
    target.eulerKnown = true;
  }
  if (mask & kRotationBits) {
    const Quaternion q = transform->LocalRotation();
    Quaternion next(staged(6, q.x), staged(7, q.y), staged(8, q.z), staged(9, q.w));
    // Parts sampled from separate curves need not form a unit quaternion: (0, 0, 0.6, 0.6) has a
    // squared length of 0.72 and is scaled to about (0, 0, 0.707, 0.707). Parts that are nearly
    // all zero give no direction to normalize, so the rotation stays as it was.
    if (Quaternion::Dot(next, next) > 1e-12f) transform->SetLocalRotation(next.Normalized());
  }
  if (mask & kScaleBits) {
    const Vector3 s = transform->LocalScale();
    transform->SetLocalScale({staged(10, s.x), staged(11, s.y), staged(12, s.z)});
  }
}

}  // namespace engine
