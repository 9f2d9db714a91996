#pragma once
// A control for a number in a range: a press or a drag on its rectangle sets the value from where the
// pointer is along it (left to right, or bottom to top), mouse and touch alike. The fill stretches from the
// start to the value and the handle sits at the value (both optional, laid out through their anchors).
//
// Values are clamped to the range and, with wholeNumbers, rounded; a change raises OnValueChanged with the
// new value, and writing the value it already has raises nothing. Changing the range re-clamps the value
// (and reports it when it moves).

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class SliderDirection { LeftToRight, BottomToTop };
REFLECT_ENUM(SliderDirection, LeftToRight, BottomToTop)

class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
 public:
  Event<float>& OnValueChanged() { return onValueChanged_; }

  float MinValue() const { return minValue; }
  void SetMinValue(float value);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool value);

  float Value() const { return value; }
  void SetValue(float newValue) { Set(newValue, true); }
  void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
  // The value as a fraction of the range (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  RectTransform* FillRect() const { return fillRect.Get(); }
  RectTransform* HandleRect() const { return handleRect.Get(); }

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  void Set(float newValue, bool notify);
  float Clamped(float candidate) const;
  void SetFromPointer(const PointerEventData& eventData);
  void UpdateVisuals() const;

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  float value = 0.0f;
  bool interactable = true;

  Event<float> onValueChanged_;

  REFLECT_DERIVED(Slider, Behaviour, FIELD(fillRect, attr::SerializeField),
                  FIELD(handleRect, attr::SerializeField), FIELD(direction, attr::SerializeField),
                  FIELD(minValue, attr::SerializeField), FIELD(maxValue, attr::SerializeField),
                  FIELD(wholeNumbers, attr::SerializeField), FIELD(value, attr::SerializeField),
                  FIELD(interactable, attr::SerializeField))
};

}  // namespace engine
