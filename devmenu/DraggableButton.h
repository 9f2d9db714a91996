#pragma once
// The dev canvas's open button: a tap clicks it, a drag moves it under the finger without clicking (the
// click listener is away while it is dragged). Its image can be made see-through while it stays in
// place and still opens the menu.

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Image.h"

namespace tapfit {

class DraggableButton : public engine::Behaviour,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  // Raised on a click that was not a drag.
  engine::Event<> OnClick;

  // The image fully transparent black, or its colour at creation again. Neither deactivates the button.
  void HideImage();
  void ShowImage();

  engine::Image* GetImage();

  void OnDrag(const engine::PointerEventData& eventData) override;
  void OnEndDrag(const engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Click() { OnClick.Raise(); }

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  engine::Color imageStartColor = engine::Color::White();

  REFLECT_DERIVED(DraggableButton, engine::Behaviour, FIELD(button, attr::Private),
                  FIELD(image, attr::SerializeField), FIELD(imageStartColor, attr::Private))
};

}  // namespace tapfit
