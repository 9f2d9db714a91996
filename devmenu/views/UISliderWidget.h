#pragma once
// The view of a slider description: a caption, the range's ends and the value ("0.0"), and a slider
// that reports each change to the callback after showing it.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UISliderWidget : public engine::Behaviour {
 public:
  void Init(const std::string& label, float value, float minValue, float maxValue,
            std::function<void(float)> setValue);
  engine::Slider* GetSlider() const { return slider.Get(); }
  engine::Text* SliderValueText() const { return sliderValue.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Slider_OnValueChanged(float value);

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> labelText;
  engine::Ref<engine::Text> minValue;
  engine::Ref<engine::Text> maxValue;
  engine::Ref<engine::Text> sliderValue;
  std::function<void(float)> setValue_;

  REFLECT_DERIVED(UISliderWidget, engine::Behaviour, FIELD(slider, attr::SerializeField),
                  FIELD(labelText, attr::SerializeField), FIELD(minValue, attr::SerializeField),
                  FIELD(maxValue, attr::SerializeField), FIELD(sliderValue, attr::SerializeField))
};

}  // namespace tapfit
