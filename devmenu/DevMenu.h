#pragma once
// The developer menu's panel: a close button, a background whose alpha is the menu's opacity, and the
// widget views, one per description, made from the view templates under widgetsParent in the order they
// are added. Nothing removes a view again.

#include "devmenu/camera/UICameraUtilsWidget.h"
#include "devmenu/colors/UIColorSchemesWidget.h"
#include "devmenu/views/UIButtonWidget.h"
#include "devmenu/views/UIColorWidget.h"
#include "devmenu/views/UIDropdownWidget.h"
#include "devmenu/views/UIInputWidget.h"
#include "devmenu/views/UIRadioButtonsWidget.h"
#include "devmenu/views/UISeparatorWidget.h"
#include "devmenu/views/UISliderWidget.h"
#include "devmenu/views/UISwitchWidget.h"
#include "devmenu/views/UITumblerWidget.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tapfit {

class ButtonWidget;
class ColorSchemeWidget;
class ColorWidget;
class DropdownWidget;
class InputWidget;
class RadioButtonsWidget;
class SeparatorWidget;
class SliderWidget;
class StaticCameraPresetWidget;
class SwitchWidget;
class TumblerWidget;

class DevMenu : public engine::Behaviour {
 public:
  // Raised when the close button is pressed.
  engine::Event<> OnClose;

  // The alpha of the background; red, green and blue stay.
  void SetOpacity(float value);

  void AddButton(ButtonWidget& widget);
  void AddColor(ColorWidget& widget);
  void AddInputField(InputWidget& widget);
  void AddSwitcher(SwitchWidget& widget);
  void AddTumbler(TumblerWidget& widget);
  void AddSeparator(SeparatorWidget& widget);
  void AddSlider(SliderWidget& widget);
  void AddCameraPreset(StaticCameraPresetWidget& widget);
  void AddColorScheme(ColorSchemeWidget& widget);
  void AddDropdown(DropdownWidget& widget);
  void AddRadioButtons(RadioButtonsWidget& widget);

  engine::Transform* WidgetsParent() const { return widgetsParent.Get(); }
  engine::Button* CloseButton() const { return buttonClose.Get(); }
  engine::Image* MenuOpacityImage() const { return menuOpacityImage.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ButtonClose_OnClick() { OnClose.Raise(); }
  // A copy of the view template under widgetsParent, its view component, or nullptr (logged).
  template <class View>
  View* MakeView(const engine::Ref<View>& prefab, const char* kind);

  engine::Ref<engine::Button> buttonClose;
  engine::Ref<engine::Transform> widgetsParent;
  engine::Ref<engine::Image> menuOpacityImage;
  engine::Ref<UIButtonWidget> buttonWidgetPrefab;
  engine::Ref<UISwitchWidget> switchWidgetPrefab;
  engine::Ref<UIColorWidget> colorWidgetPrefab;
  engine::Ref<UIInputWidget> inputWidgetPrefab;
  engine::Ref<UITumblerWidget> tumblerWidgetPrefab;
  engine::Ref<UISeparatorWidget> separatorWidgetPrefab;
  engine::Ref<UISliderWidget> sliderWidgetPrefab;
  engine::Ref<UICameraUtilsWidget> cameraUtilsWidgetPrefab;
  engine::Ref<UIColorSchemesWidget> colorSchemesWidgetPrefab;
  engine::Ref<UIDropdownWidget> dropdownWidgetPrefab;
  engine::Ref<UIRadioButtonsWidget> radiobuttonsWidgetPrefab;

  REFLECT_DERIVED(
      DevMenu, engine::Behaviour, FIELD(buttonClose, attr::SerializeField),
      FIELD(widgetsParent, attr::SerializeField), FIELD(menuOpacityImage, attr::SerializeField),
      FIELD(buttonWidgetPrefab, attr::SerializeField), FIELD(switchWidgetPrefab, attr::SerializeField),
      FIELD(colorWidgetPrefab, attr::SerializeField), FIELD(inputWidgetPrefab, attr::SerializeField),
      FIELD(tumblerWidgetPrefab, attr::SerializeField), FIELD(separatorWidgetPrefab, attr::SerializeField),
      FIELD(sliderWidgetPrefab, attr::SerializeField), FIELD(cameraUtilsWidgetPrefab, attr::SerializeField),
      FIELD(colorSchemesWidgetPrefab, attr::SerializeField),
      FIELD(dropdownWidgetPrefab, attr::SerializeField),
      FIELD(radiobuttonsWidgetPrefab, attr::SerializeField))
};

}  // namespace tapfit
