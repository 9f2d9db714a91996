/*
 * Builds the developer menu by matching each description of a content against a table of widget
 * kinds. Initialize makes the canvas, takes its menu and walks the descriptions; for each one it
 * tries the routes until a dynamic_cast succeeds, and that route calls the matching DevMenu::Add
 * method. A new widget kind therefore needs both an Add method and a row in the table.
 */
#include "devmenu/DevMenuManager.h"

#include <functional>
#include <typeinfo>

#include "devmenu/BaseDevContent.h"
#include "devmenu/DevCanvas.h"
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
#include "engine/base/Errors.h"

namespace tapfit {
namespace {

// One row per description kind, tried in this order; the first kind that matches takes the description.
struct Route {
  // Returns true when the description was of this route's kind, which ends the search.
  bool (*add)(DevMenu& menu, Widget& widget);
};

// Wraps a DevMenu member function taking a concrete kind into a plain function with the signature
// Route stores.
template <class Kind, void (DevMenu::*Add)(Kind&)>
bool Try(DevMenu& menu, Widget& widget) {
  auto* kind = dynamic_cast<Kind*>(&widget);
  if (!kind) return false;
  (menu.*Add)(*kind);
  // True means the kind matched, not that a view was made: a missing template is logged by DevMenu
  // and does not lead to NotImplementedError.
  return true;
}

constexpr Route kRoutes[] = {
    {&Try<ButtonWidget, &DevMenu::AddButton>},
    {&Try<ColorWidget, &DevMenu::AddColor>},
    {&Try<InputWidget, &DevMenu::AddInputField>},
    {&Try<SwitchWidget, &DevMenu::AddSwitcher>},
    {&Try<TumblerWidget, &DevMenu::AddTumbler>},
    {&Try<SeparatorWidget, &DevMenu::AddSeparator>},
    {&Try<SliderWidget, &DevMenu::AddSlider>},
    {&Try<StaticCameraPresetWidget, &DevMenu::AddCameraPreset>},
    {&Try<ColorSchemeWidget, &DevMenu::AddColorScheme>},
    {&Try<DropdownWidget, &DevMenu::AddDropdown>},
    {&Try<RadioButtonsWidget, &DevMenu::AddRadioButtons>},
};

}  // namespace

void DevMenuManager::Initialize(BaseDevContent& baseDevContent) {
  DevCanvas::ResourceSceneObject<DevCanvas>& prefab = DevCanvas::Prefab();
  prefab.Instantiate();
  // The instance is read after Instantiate and may still be null, which the menu check below
  // covers.
  DevCanvas* canvas = prefab.Instance();
  DevMenu* menu = canvas ? canvas->GetDevMenu() : nullptr;
  if (!menu) {
    CustomDebug::LogError("DevMenuManager: no dev canvas with a menu; the menu is not built");
    return;
  }
  for (const std::unique_ptr<Widget>& widget : baseDevContent.Widgets()) {
    bool added = false;
    for (const Route& route : kRoutes) {
      // A null description matches no route, so it falls through to the throw with its own message
      // instead of being dereferenced.
      if (widget && route.add(*menu, *widget)) {
        added = true;
        break;
      }
    }
    if (!added) {
      throw engine::NotImplementedError(widget
                                            ? std::string("DevMenu has no view for ") + typeid(*widget).name()
                                            : std::string("DevMenu: an empty widget description"));
    }
  }
}

// Does not create a canvas: with no instance there is nothing to hide.
void DevMenuManager::HideDevMenu() {
  if (DevCanvas* canvas = DevCanvas::Prefab().Instance()) canvas->ChangeDevMenuVisibility(false);
}

}  // namespace tapfit
