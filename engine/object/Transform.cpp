/*
 * Stores a local pose and works out world values by walking up parent_ on each call, so a change
 * to an ancestor shows at once. The hierarchy is also the ownership: a parent's children_ owns the
 * child objects, and the scene owns the roots. SetParent moves that ownership between lists,
 * restores the world pose if asked, then lets Lifecycle bring the active flags in line. World
 * setters convert into the current parent's space, so they must run after a relink.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneManager.h"

namespace engine {

Transform::~Transform() = default;

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child index out of range.");
  return children_[static_cast<std::size_t>(index)]->GetTransform();
}

Transform* Transform::Root() {
  Transform* root = this;
  while (root->parent_)
    root = root->parent_;
  return root;
}

// A transform counts as its own child, which also stops SetParent from attaching it to itself. A
// null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    // "Arm/Hand" first matches child "Arm", then looks for "Hand" below it. Only the first child
    // of a given name is followed, with no second try if the rest of the path fails there.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->Name() == segment) {
        next = child->GetTransform();
        break;
      }
    }
    current = next;
  }
  // Still at the start means the path was empty, which counts as not found.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i].get() == GetGameObject()) return static_cast<int>(i);
    }
    return 0;
  }
  const std::vector<GameObject*> roots = GetGameObject()->GetScene().GetRootGameObjects();
  const auto it = std::find(roots.begin(), roots.end(), GetGameObject());
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == GetGameObject(); });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so `index` is the final position: in A, B, C, moving A to 1 gives
    // B, A, C. Negative values go first and large ones last.
    const auto target = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(self));
  };
  if (parent_) {
    move(parent_->children_);
  } else {
    move(Engine::Current().GetScenes().Roots(GetGameObject()->sceneHandle_));
  }
}

void Transform::SetAsLastSibling() {
  // Both values lie past the end once this object is taken out, and SetSiblingIndex clamps them to
  // the last place.
  SetSiblingIndex(parent_ ? parent_->ChildCount() : 1 << 30);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make the walks up parent_ endless and leave the subtree owning itself.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: '" + Name() + "' can't become a child of its own descendant.", this);
    return;
  }
  // Read while parent_ is still the old one, because these values are derived through it.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();

  GameObject* self = GetGameObject();
  SceneManager& scenes = Engine::Current().GetScenes();
  // Keeps the object alive between leaving one list and joining the next.
  std::unique_ptr<GameObject> owned;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == self; });
    owned = std::move(*it);
    siblings.erase(it);
  } else {
    owned = scenes.RemoveRoot(self);
  }
  const int sceneHandle = GetGameObject()->GetScene().Handle();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    // A detached object stays in its own scene, or joins the active one if it has none.
    scenes.AddRoot(sceneHandle ? sceneHandle : scenes.ActiveScene().Handle(), std::move(owned));
  }

  // The relink is done, so the setters convert into the new parent's space. Without this step the
  // local pose is kept and the object moves along with its new parent.
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    // A world scale of 6 under a parent scale of 2 becomes 3; under a scale of almost 0 it stays 6
    // instead of blowing up.
    auto safeDivide = [](float value, float by) { return std::fabs(by) < 1e-12f ? value : value / by; };
    localScale_ = Vector3(safeDivide(scale.x, parentScale.x), safeDivide(scale.y, parentScale.y),
                          safeDivide(scale.z, parentScale.z));
  }
  // Last, because the callbacks it may run should see the final parent and pose.
  Lifecycle::RefreshActiveInHierarchy(self);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // The parent stands on the left, so a point passes through the local pose first. Without
  // rotation or scale, a child at x = 1 under a parent at x = 10 has its origin at x = 11.
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::Position() const {
  // Only the parent's matrix is needed: an object's own rotation and scale do not move its origin.
  return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  localPosition_ = parent_ ? parent_->WorldToLocalMatrix().MultiplyPoint3x4(position) : position;
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // Takes the parent's turn off first: for a world yaw of 120 degrees under a parent yawed by 90,
  // the local yaw is 30.
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Exact for a root; below one it is an approximation when a rotated child sits under unevenly
// scaled ancestors, as the skew off the diagonal is dropped. Unrotated scales of 2 and 3 give 6.
Vector3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  // Undo the world rotation; the diagonal of what is left is the scale along our own axes.
  const Matrix4x4 world = LocalToWorldMatrix();
  const Quaternion inverse = Quaternion::Inverse(Rotation());
  const Vector3 x = inverse * world.MultiplyVector(Vector3(1, 0, 0));
  const Vector3 y = inverse * world.MultiplyVector(Vector3(0, 1, 0));
  const Vector3 z = inverse * world.MultiplyVector(Vector3(0, 0, 1));
  return Vector3(x.x, y.y, z.z);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  // Rotation only, so length is kept. Under a scale of 2 without rotation, (1, 0, 0) stays as it
  // is here, while TransformVector makes it (2, 0, 0).
  return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return WorldToLocalMatrix().MultiplyVector(vector);
}

Vector3 Transform::Forward() const {
  return Rotation() * Vector3::Forward();
}
Vector3 Transform::Right() const {
  return Rotation() * Vector3::Right();
}
Vector3 Transform::Up() const {
  return Rotation() * Vector3::Up();
}

void Transform::Translate(const Vector3& translation, bool relativeToSelf) {
  // Self-relative movement is turned but not scaled, so distances are in world units either way.
  SetPosition(Position() + (relativeToSelf ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
  const Quaternion delta = Quaternion::Euler(eulerDegrees);
  if (relativeToSelf) {
    // Delta on the right turns about the object's own axes; on the left, as below, about the world
    // axes.
    localRotation_ = localRotation_ * delta;
  } else {
    SetRotation(delta * Rotation());
  }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 forward = worldPosition - Position();
  // Compares the squared length, so a target within a millionth of a unit gives no usable
  // direction and the rotation stays.
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

}  // namespace engine
