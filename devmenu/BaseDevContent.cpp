/*
 * Fills a content's ordered list of widget descriptions. The builders each wrap their arguments in
 * one description object and hand it to Append, which stores it and returns the content for the
 * next call in the chain. No view is made here; the finished list is read through Widgets. Besides
 * the list, the content stays subscribed to the canvas's open and close event from constructor to
 * destructor, and sends opacity changes out through a class-wide event that DevCanvas listens to.
 */
#include "devmenu/BaseDevContent.h"

#include "devmenu/DevCanvas.h"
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

namespace tapfit {

// life_ is the content's own handle to this cell, and Bind copies it only as a weak pointer, so
// the callbacks stop locking once the content is gone. It has to be set before the body calls
// Bind: a callback bound from an empty life_ would do nothing from the start.
BaseDevContent::BaseDevContent() : life_(std::make_shared<BaseDevContent*>(this)) {
  // The base constructor runs before the derived one, so this slider is entry 0 and a derived
  // content's widgets follow it. Calling through a pointer to a virtual method still dispatches
  // virtually, so moving the slider reaches an override of ChangeMenuOpacity.
  AddSlider(kMenuOpacityLabel, 0, 0, 1, Bind(&BaseDevContent::ChangeMenuOpacity));
  // The subscribed method is the private non-virtual forwarder, so the constructor and destructor
  // name the same target whatever class overrides DevCanvas_OnDevContentEnable.
  DevCanvas::OnDevContentEnable.Add({this, &BaseDevContent::OnDevContentEnable});
}

BaseDevContent::~BaseDevContent() {
  // The event is static and can outlive this object; an entry left in it would call into a
  // destroyed content at the next opening or closing.
  DevCanvas::OnDevContentEnable.Remove({this, &BaseDevContent::OnDevContentEnable});
}

void BaseDevContent::ChangeMenuOpacity(float value) {
  // An override that should still change the canvas must raise this event itself or call this base
  // method.
  OnChangeMenuOpacity.Raise(value);
}

BaseDevContent& BaseDevContent::Append(std::unique_ptr<Widget> widget) {
  // Growing the vector moves only the unique_ptrs, so a Widget keeps its address while more are
  // appended.
  widgets_.push_back(std::move(widget));
  return *this;
}

BaseDevContent& BaseDevContent::AddButtonWidget(std::string label, std::string text,
                                                std::function<void()> onClick) {
  return Append(std::make_unique<ButtonWidget>(std::move(label), std::move(text), std::move(onClick)));
}

BaseDevContent& BaseDevContent::AddColorWidget(std::string label, engine::Color currentColor,
                                               std::function<void(engine::Color)> onChange) {
  return Append(std::make_unique<ColorWidget>(std::move(label), currentColor, std::move(onChange)));
}

BaseDevContent& BaseDevContent::AddDropdownWidget(std::string label, std::vector<std::string> options,
                                                  std::function<void(int)> onChange, int selected,
                                                  std::string widgetName) {
  // The widget's constructor takes the name first, while the builder takes it last. Name and label
  // are both strings, so swapping them would still compile.
  return Append(std::make_unique<DropdownWidget>(std::move(widgetName), std::move(label), std::move(options),
                                                 std::move(onChange), selected));
}

BaseDevContent& BaseDevContent::AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                                      std::function<void(int)> onChange, int selected) {
  return Append(std::make_unique<RadioButtonsWidget>(std::move(label), std::move(options),
                                                     std::move(onChange), selected));
}

BaseDevContent& BaseDevContent::AddColorSchemeWidget(std::function<void(engine::Color, int)> onChange) {
  return Append(std::make_unique<ColorSchemeWidget>(std::move(onChange)));
}

BaseDevContent& BaseDevContent::AddStaticCameraPresetsWidget() {
  return Append(std::make_unique<StaticCameraPresetWidget>());
}

BaseDevContent& BaseDevContent::AddInputWidget(std::string label,
                                               std::function<void(const std::string&)> setValue) {
  return Append(std::make_unique<InputWidget>(std::move(label), std::move(setValue)));
}

BaseDevContent& BaseDevContent::AddInputIntWidget(std::string label, std::function<void(int)> setValue) {
  return Append(std::make_unique<InputIntWidget>(std::move(label), std::move(setValue)));
}

BaseDevContent& BaseDevContent::AddInputFloatWidget(std::string label, std::function<void(float)> setValue) {
  return Append(std::make_unique<InputFloatWidget>(std::move(label), std::move(setValue)));
}

// The callback receives a string here, whereas the dropdown and radio button callbacks receive an
// int.
BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, std::vector<std::string> items,
                                                int currentIndex,
                                                std::function<void(const std::string&)> onChange) {
  return Append(
      std::make_unique<SwitchWidget>(std::move(label), std::move(items), currentIndex, std::move(onChange)));
}

BaseDevContent& BaseDevContent::AddTumblerWidget(std::string label, bool isOn,
                                                 std::function<void(bool)> onChange) {
  return Append(std::make_unique<TumblerWidget>(std::move(label), isOn, std::move(onChange)));
}

BaseDevContent& BaseDevContent::AddSeparator(std::string label) {
  return Append(std::make_unique<SeparatorWidget>(std::move(label)));
}

BaseDevContent& BaseDevContent::AddSlider(std::string label, float value, float minValue, float maxValue,
                                          std::function<void(float)> onChange) {
  // The current value comes before the bounds: the opacity slider's 0, 0, 1 means a value of 0 in
  // the range 0 to 1. All three are floats, so the compiler cannot catch a wrong order.
  return Append(
      std::make_unique<SliderWidget>(std::move(label), value, minValue, maxValue, std::move(onChange)));
}

}  // namespace tapfit
