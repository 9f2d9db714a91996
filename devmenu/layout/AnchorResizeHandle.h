#pragma once
// A drag handle that moves the lower anchor of a panel to the finger's height (as a fraction of the
// screen's), so a developer can make a panel such as the developer menu taller or shorter on the device.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace tapfit {

class AnchorResizeHandle : public engine::Behaviour, public engine::IDragHandler {
 public:
  engine::Ref<engine::RectTransform> RectTransform;  // the panel; editor data

  void OnDrag(const engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> ownRectTransform;

  REFLECT_DERIVED(AnchorResizeHandle, engine::Behaviour, FIELD(RectTransform),
                  FIELD(ownRectTransform, attr::Private))
};

}  // namespace tapfit
