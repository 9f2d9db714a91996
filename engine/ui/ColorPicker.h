#pragma once
// A colour chooser: the rectangle of its object is the saturation (across) and value (up) square of the
// current hue, a slider picks the hue, and alpha is set on its own. A press or drag on the square, a move
// of the hue slider and SetAlpha are the user's picks: each that changes the colour raises
// OnColorChanged with it. SetCurrentColor is the program's write and reports nothing.
//
// The square's background shows the pure hue, the preview the colour, and the handle sits at the picked
// point (all optional).

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

class ColorPicker : public Behaviour, public IPointerDownHandler, public IDragHandler {
 public:
  Event<Color>& OnColorChanged() { return onColorChanged_; }

  Color CurrentColor() const;
  void SetCurrentColor(Color color);
  // Each in 0..1.
  float H() const { return hue; }
  float S() const { return saturation; }
  float V() const { return brightness; }
  float A() const { return alpha; }
  void SetHSV(float h, float s, float v);
  void SetAlpha(float a);

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HueSlider_OnValueChanged(float value);
  void PickAt(const PointerEventData& eventData);
  // Stores the components; reports when the colour changed and `notify`.
  void Store(float h, float s, float v, float a, bool notify);
  void UpdateVisuals() const;

  Ref<Slider> hueSlider;
  Ref<Graphic> hueBackground;
  Ref<Graphic> preview;
  Ref<RectTransform> handle;
  float hue = 0.0f;
  float saturation = 0.0f;
  float brightness = 1.0f;
  float alpha = 1.0f;

  Event<Color> onColorChanged_;

  REFLECT_DERIVED(ColorPicker, Behaviour, FIELD(hueSlider, attr::SerializeField),
                  FIELD(hueBackground, attr::SerializeField), FIELD(preview, attr::SerializeField),
                  FIELD(handle, attr::SerializeField), FIELD(hue, attr::SerializeField),
                  FIELD(saturation, attr::SerializeField), FIELD(brightness, attr::SerializeField),
                  FIELD(alpha, attr::SerializeField))
};

}  // namespace engine
