#pragma once
// The colour-scheme view of the developer menu: a dropdown of the storage's schemes, one of the chosen
// scheme's presets and one of its accessor's colour slots, a colour picker for the chosen slot, a revert
// button and a preview of the preset's gradient. Picking a colour overwrites the slot of the preset in
// memory and applies the preset; nothing is saved. The first time the view runs (the menu's first
// opening) it applies the first preset of the first scheme.

#include <functional>
#include <memory>

#include "devmenu/colors/ColorScheme.h"
#include "devmenu/views/UIColorWidget.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"

namespace tapfit {

class UIColorSchemesWidget : public engine::Behaviour {
 public:
  void Init(std::function<void(engine::Color, int)> onChange);

  engine::Dropdown* SchemesList() const { return schemesList.Get(); }
  engine::Dropdown* PresetsList() const { return presetsList.Get(); }
  engine::Dropdown* PropertiesList() const { return propertiesList.Get(); }
  UIColorWidget* ColorView() const { return colorWidget.Get(); }
  engine::Button* RevertButton() const { return revertButton.Get(); }
  engine::RawImage* GradientImage() const { return gradientImage.Get(); }
  ColorScheme* CurrentScheme() const { return currentScheme; }
  ColorSchemePreset* CurrentPreset() const { return currentPreset; }
  int CurrentAdapterProperty() const { return currentAdapterProperty; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnChangeColorScheme(int index);
  void SetupSchemeControls();
  void OnChangePreset(int index);
  void OnAdapterPropertyChanged(int index);
  void OnColorChanged(engine::Color color);
  void OnRevertPreset();
  void ShowGradient();
  void Subscribe(bool add);

  engine::Ref<engine::Dropdown> schemesList;
  engine::Ref<engine::Dropdown> presetsList;
  engine::Ref<engine::Dropdown> propertiesList;
  engine::Ref<UIColorWidget> colorWidget;
  engine::Ref<engine::Button> revertButton;
  engine::Ref<engine::RawImage> gradientImage;
  // Point into the loaded storage, which lives for the rest of the run.
  ColorScheme* currentScheme = nullptr;
  ColorSchemePreset* currentPreset = nullptr;
  int currentAdapterProperty = -1;
  std::function<void(engine::Color, int)> onColorChangedCallback;
  bool hackPickerTrigger = false;
  bool initialized_ = false;
  std::unique_ptr<engine::Texture2D> gradientTexture_;  // what gradientImage shows

  REFLECT_DERIVED(UIColorSchemesWidget, engine::Behaviour, FIELD(schemesList, attr::SerializeField),
                  FIELD(presetsList, attr::SerializeField), FIELD(propertiesList, attr::SerializeField),
                  FIELD(colorWidget, attr::SerializeField), FIELD(revertButton, attr::SerializeField),
                  FIELD(gradientImage, attr::SerializeField))
};

}  // namespace tapfit
