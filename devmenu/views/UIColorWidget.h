#pragma once
// The view of a colour description: a caption, a colour picker that reports each picked colour, and an
// alpha slider ("Альфа канал") that writes the picker's alpha when it differs from it.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/views/UISliderWidget.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UIColorWidget : public engine::Behaviour {
 public:
  static constexpr const char* kAlphaLabel = "Альфа канал";

  void Init(const std::string& labelText, engine::Color currentColor,
            std::function<void(engine::Color)> onChange);

  // Adds a listener of the picker's colour changes.
  void SetOnColorChanged(std::function<void(engine::Color)> listener);
  // The picker's colour, written without a report.
  void SetCurrentColor(engine::Color color);
  void SetLabel(const std::string& text);

  engine::ColorPicker* Picker() const { return colorPicker.Get(); }
  UISliderWidget* AlphaSlider() const { return alphaSlider.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Picker_OnColorChanged(engine::Color color);
  void OnChangeAlpha(float value);

  engine::Ref<engine::ColorPicker> colorPicker;
  engine::Ref<engine::Text> label;
  engine::Ref<UISliderWidget> alphaSlider;
  std::vector<std::function<void(engine::Color)>> listeners_;
  bool subscribed_ = false;

  REFLECT_DERIVED(UIColorWidget, engine::Behaviour, FIELD(colorPicker, attr::SerializeField),
                  FIELD(label, attr::SerializeField), FIELD(alphaSlider, attr::SerializeField))
};

}  // namespace tapfit
