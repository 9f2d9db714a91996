#pragma once
// The properties an animator's clips drive, found on its object and descendants. Each distinct target is
// a slot: states sample their curves into slot values and the bindings write them out, a transform's
// channels together. A slot keeps the value its property had when it was first found, for Rebind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/CurveBinding.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

class AnimatorBindings {
 public:
  // The slot of `binding`'s target under `root`: the existing one for a target bound before (tried
  // again if it was missing then), else a new one. A target that cannot be found still gets a slot,
  // which writes nothing; the first failure logs a warning with `context`.
  int Bind(Transform& root, const CurveBinding& binding, const Object* context);
  std::size_t Count() const { return slots_.size(); }
  void Clear();

  // The property's value now (0 when its target is missing or gone).
  float Read(std::size_t slot) const;
  // Writes the value of every slot marked in `has`.
  void Write(std::span<const float> values, std::span<const std::uint8_t> has);
  // Writes every slot's first-seen value back.
  void Restore();

 private:
  static constexpr int kTransformChannels = 13;  // PositionX .. ScaleZ

  struct TransformTarget {
    Ref<Transform> transform;
    // The Euler angles last written, so channels a clip leaves alone keep the authored angles rather
    // than whatever equivalent angles the rotation reads back as.
    Vector3 euler;
    Quaternion written;
    bool eulerKnown = false;
    std::array<float, kTransformChannels> staged{};
    std::uint16_t stagedMask = 0;
  };

  struct Slot {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string componentType;
    std::string fieldName;
    bool resolved = false;
    int transform = -1;        // transform channels: index into transforms_
    Ref<GameObject> object;    // Active
    Ref<Component> component;  // Color and Float kinds
    void* field = nullptr;     // the Color or float inside `component`
    float initial = 0;
  };

  bool Resolve(Transform& root, Slot& slot);
  int TransformIndex(Transform& transform);
  Vector3 CurrentEuler(const TransformTarget& target) const;
  void Stage(const Slot& slot, float value);
  void Flush(TransformTarget& target);

  std::vector<Slot> slots_;
  std::vector<TransformTarget> transforms_;
};

}  // namespace engine
