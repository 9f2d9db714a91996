/*
 * Registers the group with the layout pass while it is enabled, and stacks its children by hanging
 * each from the parent's top edge at a running offset. Measuring and placing share one child
 * filter, so a fitted height counts exactly the children that were placed.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayoutPass.h"

namespace engine {
namespace {

// The children that take part: active, with a rectangle.
template <class Visit>
void EachLaidOutChild(const GameObject& object, Visit&& visit) {
  const Transform* transform = object.GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    GameObject* child = transform->GetChild(i)->GetGameObject();
    if (!child->ActiveSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) visit(*rect);
  }
}

}  // namespace

void VerticalLayoutGroup::OnEnable() {
  if (UILayoutPass* pass = UILayoutPass::Instance()) pass->Add(this);
}

void VerticalLayoutGroup::OnDisable() {
  // Existing, not Instance, so that switching a group off never creates a pass.
  if (UILayoutPass* pass = UILayoutPass::Existing()) pass->Remove(this);
}

float VerticalLayoutGroup::ContentHeight() const {
  float height = padding.top + padding.bottom;
  int count = 0;
  EachLaidOutChild(*GetGameObject(), [&](const RectTransform& rect) {
    height += rect.SizeDelta().y;
    ++count;
  });
  // Gaps lie only between children: three of height 10 with spacing 5 and padding 2 above and
  // below need 4 + 30 + 10 = 44. Without the test an empty group would lose one spacing.
  if (count > 1) height += spacing * static_cast<float>(count - 1);
  return height;
}

void VerticalLayoutGroup::SetLayout() {
  float y = padding.top;
  EachLaidOutChild(*GetGameObject(), [&](RectTransform& rect) {
    const float height = rect.SizeDelta().y;
    if (childControlWidth) {
      rect.SetAnchorMin(Vector2(0.0f, 1.0f));
      rect.SetAnchorMax(Vector2(1.0f, 1.0f));
      // With the anchors on both side edges the size delta is relative to the parent's width:
      // paddings 10 and 20 give -30, so 270 in a parent of 300.
      rect.SetSizeDelta(Vector2(-(padding.left + padding.right), height));
    } else {
      rect.SetAnchorMin(Vector2(rect.AnchorMin().x, 1.0f));
      rect.SetAnchorMax(Vector2(rect.AnchorMax().x, 1.0f));
    }
    // A top pivot makes the anchored y the child's top edge, whatever its height.
    rect.SetPivot(Vector2(rect.Pivot().x, 1.0f));
    // A stretched child's left edge at the left padding, whatever its pivot.
    const float pivotX = rect.Pivot().x;
    // For that 270 wide child with pivot 0.5, x is 10 - 15 = -5; the pivot lands at 150 - 5 = 145
    // and the left edge at 145 - 135 = 10.
    const float x = childControlWidth ? padding.left - (padding.left + padding.right) * pivotX
                                      : rect.AnchoredPosition().x;
    rect.SetAnchoredPosition(Vector2(x, -y));
    y += height + spacing;
  });
  if (!fitHeight) return;
  if (auto* own = GetComponent<RectTransform>())
    own->SetSizeDelta(Vector2(own->SizeDelta().x, ContentHeight()));
}

}  // namespace engine
