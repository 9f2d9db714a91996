/*
 * Drives an editor in which three dropdowns choose a scheme, a preset and a colour slot, and a
 * picker edits that slot. Init fills the scheme list and subscribes the handlers; the first
 * LateUpdate after it makes the initial selection. A choice resets the levels below it, so a new
 * scheme selects its first preset and slot 0, and choosing a scheme or preset also applies it.
 * currentScheme and currentPreset point into the storage's vectors, which must therefore not be
 * resized while the widget is in use.
 */
#include "devmenu/colors/UIColorSchemesWidget.h"

#include "devmenu/Wire.h"
#include "devmenu/colors/ColorSchemeStorage.h"
#include "devmenu/colors/ShaderUtils.h"

namespace tapfit {
namespace {

constexpr int kPreviewWidth = 256;
constexpr int kPreviewHeight = 8;

void SetActive(const engine::Component* control, bool active) {
  if (control) control->GetGameObject()->SetActive(active);
}

}  // namespace

void UIColorSchemesWidget::Init(std::function<void(engine::Color, int)> onChange) {
  // Leaves before subscribing and with initialized_ still false, so LateUpdate and OnDestroy skip
  // their work for a hidden widget.
  if (ColorSchemeStorage::Instance().Schemes().empty()) {
    GetGameObject()->SetActive(false);
    return;
  }
  for (const engine::Ref<engine::Dropdown>& list : {schemesList, presetsList, propertiesList}) {
    if (list) list->ClearOptions();
  }
  Subscribe(true);
  if (engine::Dropdown* list = schemesList.Get()) {
    std::vector<std::string> names;
    for (const ColorScheme& scheme : ColorSchemeStorage::Instance().Schemes())
      names.push_back(scheme.SchemeName());
    list->AddOptions(names);
  }
  onColorChangedCallback = std::move(onChange);
  // The lambda captures this, so the picker must not report colours after the widget is gone.
  if (UIColorWidget* picker = colorWidget.Get())
    picker->Init({}, engine::Color::White(), [this](engine::Color color) { OnColorChanged(color); });
  initialized_ = true;
}

// One list of connections serves both adding and removing, so a handler added here is also covered
// on teardown. An unassigned control passes a null event.
void UIColorSchemesWidget::Subscribe(bool add) {
  using IndexHandler = engine::Delegate<void(int)>;
  Wire(add, schemesList ? &schemesList->OnValueChanged() : nullptr,
       IndexHandler(this, &UIColorSchemesWidget::OnChangeColorScheme));
  Wire(add, presetsList ? &presetsList->OnValueChanged() : nullptr,
       IndexHandler(this, &UIColorSchemesWidget::OnChangePreset));
  Wire(add, propertiesList ? &propertiesList->OnValueChanged() : nullptr,
       IndexHandler(this, &UIColorSchemesWidget::OnAdapterPropertyChanged));
  Wire(add, revertButton ? &revertButton->OnClick() : nullptr,
       engine::Delegate<void()>(this, &UIColorSchemesWidget::OnRevertPreset));
}

void UIColorSchemesWidget::OnDestroy() {
  if (initialized_) Subscribe(false);
  // The preview only borrows the texture this widget owns, so it is detached before the widget
  // goes.
  if (engine::RawImage* preview = gradientImage.Get()) preview->SetTexture(nullptr);
}

void UIColorSchemesWidget::LateUpdate() {
  // Makes the initial selection a one-time step that waits until Init has completed.
  if (hackPickerTrigger || !initialized_) return;
  hackPickerTrigger = true;
  if (engine::Dropdown* list = schemesList.Get()) list->SetValueWithoutNotify(0);
  // Called by hand because the dropdown was set without a notification.
  OnChangeColorScheme(0);
  if (currentScheme && !currentScheme->Presets().empty()) {
    OnChangePreset(0);
    OnAdapterPropertyChanged(0);
  }
}

void UIColorSchemesWidget::OnChangeColorScheme(int index) {
  std::vector<ColorScheme>& schemes = ColorSchemeStorage::Instance().Schemes();
  if (index < 0 || index >= static_cast<int>(schemes.size())) return;
  currentScheme = &schemes[index];
  // Needs currentScheme to be set already and chooses currentPreset, which the following steps
  // use. A scheme without presets stops there and changes nothing in the scene.
  SetupSchemeControls();
  if (!currentPreset) return;
  currentScheme->Apply(*currentPreset);
  ShowGradient();
}

void UIColorSchemesWidget::ShowGradient() {
  const IColorAccess* access = currentScheme ? currentScheme->ColorAccess() : nullptr;
  engine::RawImage* preview = gradientImage.Get();
  if (!access || !access->IsGradientApplicable() || !preview || !currentPreset) return;
  gradientTexture_ =
      ShaderUtils::GenerateTextureFromGradient(currentPreset->Gradient, kPreviewWidth, kPreviewHeight);
  // The image gets a raw pointer, so it must be handed the new texture after each regeneration.
  preview->SetTexture(gradientTexture_.get());
}

void UIColorSchemesWidget::SetupSchemeControls() {
  if (!currentScheme) return;
  std::vector<ColorSchemePreset>& presets = currentScheme->Presets();
  engine::Dropdown* presetList = presetsList.Get();
  if (presets.empty()) {
    // Both are cleared so that a picked colour cannot land in the previous scheme's preset.
    currentPreset = nullptr;
    currentAdapterProperty = -1;
    SetActive(presetList, false);  // its old entries stay
  } else {
    currentPreset = &presets.front();
    if (presetList) {
      std::vector<std::string> aliases;
      for (const ColorSchemePreset& preset : presets)
        aliases.push_back(preset.PresetAlias);
      presetList->ClearOptions();
      presetList->AddOptions(aliases);
      // Set silently, so filling the list does not run OnChangePreset in the middle of the setup.
      presetList->SetValueWithoutNotify(0);
    }
    // A single preset leaves nothing to choose, so the list shows from two upwards.
    SetActive(presetList, presets.size() >= 2);
  }
  const IColorAccess* access = currentScheme->ColorAccess();
  engine::Dropdown* slotList = propertiesList.Get();
  // A slot can only be edited when there is an accessor to name it and a preset to store its
  // colour.
  if (access && currentPreset && access->ColorsCount() > 0) {
    if (slotList) {
      std::vector<std::string> captions;
      for (int i = 0; i < access->ColorsCount(); ++i)
        captions.push_back(access->GetColorFieldNameByIndex(i));
      slotList->ClearOptions();
      slotList->AddOptions(captions);
      slotList->SetValueWithoutNotify(0);
    }
    SetActive(slotList, true);
    OnAdapterPropertyChanged(0);
  } else {
    SetActive(slotList, false);
  }
  SetActive(gradientImage.Get(), access && access->IsGradientApplicable());
}

void UIColorSchemesWidget::OnChangePreset(int index) {
  if (!currentScheme || index < 0 || index >= static_cast<int>(currentScheme->Presets().size())) return;
  currentPreset = &currentScheme->Presets()[index];
  // The silent reset pairs with the OnAdapterPropertyChanged(0) call below, which keeps the list,
  // the remembered slot and the picker in step.
  if (engine::Dropdown* slotList = propertiesList.Get()) slotList->SetValueWithoutNotify(0);
  currentScheme->Apply(*currentPreset);
  ShowGradient();
  OnAdapterPropertyChanged(0);
}

void UIColorSchemesWidget::OnAdapterPropertyChanged(int index) {
  // Stored before the picker is touched, so a colour reported from here on goes to the new slot.
  currentAdapterProperty = index;
  const IColorAccess* access = currentScheme ? currentScheme->ColorAccess() : nullptr;
  UIColorWidget* picker = colorWidget.Get();
  if (!picker) return;
  picker->SetLabel(access ? access->GetColorFieldNameByIndex(index) : std::string());
  // A preset may hold fewer colours than the accessor has slots: the picker keeps its colour then.
  if (currentPreset && index >= 0 && index < static_cast<int>(currentPreset->Colors.size()))
    picker->SetCurrentColor(currentPreset->Colors[index]);
}

void UIColorSchemesWidget::OnColorChanged(engine::Color color) {
  if (!currentScheme) return;
  // Runs before the preset check, so the listener also hears colours picked for a scheme without
  // presets.
  if (onColorChangedCallback) onColorChangedCallback(color, currentScheme->SchemeId());
  if (!currentPreset || currentAdapterProperty < 0) return;
  std::vector<engine::Color>& colors = currentPreset->Colors;
  // The preset grows to reach the slot: with 1 colour and slot 2 it becomes 3 long, slot 1 stays
  // white and slot 2 takes the picked colour.
  if (currentAdapterProperty >= static_cast<int>(colors.size()))
    colors.resize(static_cast<std::size_t>(currentAdapterProperty) + 1, engine::Color::White());
  colors[currentAdapterProperty] = color;
  currentScheme->Apply(*currentPreset);
}

void UIColorSchemesWidget::OnRevertPreset() {
  // Restores the recoloured objects only; the preset keeps its edited colours, and choosing it
  // again applies them.
  if (currentScheme) currentScheme->RevertChanges();
}

}  // namespace tapfit
