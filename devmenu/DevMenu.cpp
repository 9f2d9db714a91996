/*
 * Turns widget descriptions into visible rows of the menu. Each Add method asks MakeView for a
 * copy of its template, sets the copy up through Init, and then hands the new game object back to
 * the description with SetInstantiatedWidget. When MakeView yields nullptr the Add method does
 * nothing more, so the description receives no object and the rest of the menu can still be built.
 * The close button is wired separately, from Awake until OnDestroy.
 */
#include "devmenu/DevMenu.h"

#include "devmenu/widgets/ButtonWidget.h"
#include "devmenu/widgets/ColorSchemeWidget.h"
#include "devmenu/widgets/ColorWidget.h"
#include "devmenu/widgets/DropdownWidget.h"
#include "devmenu/widgets/InputWidget.h"
#include "devmenu/widgets/RadioButtonsWidget.h"
#include "devmenu/widgets/SeparatorWidget.h"
#include "devmenu/widgets/SliderWidget.h"
#include "devmenu/widgets/StaticCameraPresetWidget.h"
#include "devmenu/widgets/SwitchWidget.h"
#include "devmenu/widgets/TumblerWidget.h"
#include "engine/object/ObjectOps.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void DevMenu::Awake() {
  if (engine::Button* button = buttonClose.Get())
    button->OnClick().Add({this, &DevMenu::ButtonClose_OnClick});
}

// Remove is given the same object and method pair that Awake added. The button is looked up again
// because the reference may be empty by now, and then there is nothing to detach from.
void DevMenu::OnDestroy() {
  if (engine::Button* button = buttonClose.Get())
    button->OnClick().Remove({this, &DevMenu::ButtonClose_OnClick});
}

void DevMenu::SetOpacity(float value) {
  engine::Image* image = menuOpacityImage.Get();
  if (!image) return;
  // The colour is edited in a local copy, so the new alpha takes effect only through SetColor
  // below. With a value of 0.5, (0, 0, 0, 1) becomes (0, 0, 0, 0.5). The value is passed on
  // without clamping.
  engine::Color color = image->GetColor();
  color.a = value;
  image->SetColor(color);
}

template <class View>
View* DevMenu::MakeView(const engine::Ref<View>& prefab, const char* kind) {
  const View* original = prefab.Get();
  engine::Transform* parent = widgetsParent.Get();
  // Both references are checked before anything is made, so a failure leaves no half-built row
  // behind. The kind text serves only to name the template in the log.
  if (!original || !parent) {
    CustomDebug::LogError(
        std::string("DevMenu: no ") + kind + " template or no widgetsParent; the view is not made", this);
    return nullptr;
  }
  View* view = engine::Instantiate(original, parent);
  // Moving the copy to the end keeps the rows in the order of the Add calls, below whatever
  // children the parent already has.
  if (view) view->GetTransform()->SetAsLastSibling();
  return view;
}

void DevMenu::AddButton(ButtonWidget& widget) {
  if (UIButtonWidget* view = MakeView(buttonWidgetPrefab, "button")) {
    view->Init(widget.Label, widget.Text, widget.OnClick);
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddColor(ColorWidget& widget) {
  if (UIColorWidget* view = MakeView(colorWidgetPrefab, "colour")) {
    view->Init(widget.Label, widget.CurrentColor, widget.OnChange);
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddInputField(InputWidget& widget) {
  if (UIInputWidget* view = MakeView(inputWidgetPrefab, "input")) {
    // Only the label and the setter are passed; unlike the slider or the tumbler, this view gets
    // no current value to start from.
    view->Init(widget.Label, widget.SetValue);
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddSwitcher(SwitchWidget& widget) {
  if (UISwitchWidget* view = MakeView(switchWidgetPrefab, "switch")) {
    view->Init(widget.Label, widget.Items, widget.CurrentIndex, widget.OnChange);
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddTumbler(TumblerWidget& widget) {
  if (UITumblerWidget* view = MakeView(tumblerWidgetPrefab, "tumbler")) {
    view->Init(widget.Label, widget.IsOn, widget.OnChange);
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddSeparator(SeparatorWidget& widget) {
  if (UISeparatorWidget* view = MakeView(separatorWidgetPrefab, "separator")) {
    view->Init(widget.Label);
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddSlider(SliderWidget& widget) {
  if (UISliderWidget* view = MakeView(sliderWidgetPrefab, "slider")) {
    view->Init(widget.Label, widget.Value, widget.MinValue, widget.MaxValue, widget.OnChange);
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddCameraPreset(StaticCameraPresetWidget& widget) {
  if (UICameraUtilsWidget* view = MakeView(cameraUtilsWidgetPrefab, "camera")) {
    // The camera view takes nothing from its description, which is used here only to receive the
    // finished game object.
    view->Init();
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddColorScheme(ColorSchemeWidget& widget) {
  if (UIColorSchemesWidget* view = MakeView(colorSchemesWidgetPrefab, "colour-scheme")) {
    view->Init(widget.OnChange());
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddDropdown(DropdownWidget& widget) {
  if (UIDropdownWidget* view = MakeView(dropdownWidgetPrefab, "dropdown")) {
    view->Init(widget.Label, widget.Options(), widget.OnChange(), widget.SelectedIndex());
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

void DevMenu::AddRadioButtons(RadioButtonsWidget& widget) {
  if (UIRadioButtonsWidget* view = MakeView(radiobuttonsWidgetPrefab, "radio-buttons")) {
    view->Init(widget.Label, widget.Options(), widget.OnChange(), widget.SelectedIndex());
    widget.SetInstantiatedWidget(view->GetGameObject());
  }
}

}  // namespace tapfit
