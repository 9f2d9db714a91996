#pragma once
// A window onto content taller than itself: dragging anywhere inside it (where no control takes the drag
// itself, as a slider does) moves the content up and down, stopping where the content's top or bottom
// meets the window's. The content is a child whose top sits at the window's top when not scrolled; its
// anchored y is how far it is scrolled. Clipping what lies outside the window is the renderer's.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  RectTransform* Content() const { return content.Get(); }
  void SetContent(RectTransform* value) { content = value; }

  // How far the content can move, in canvas units (0 when it fits).
  float ScrollRange() const;
  // 0 at the top, 1 at the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

 private:
  void ScrollTo(float offset);

  Ref<RectTransform> content;

  REFLECT_DERIVED(ScrollRect, Behaviour, FIELD(content, attr::SerializeField))
};

}  // namespace engine
