/*
 * Resolves a scheme's kind to the accessor that can read and write it, then sends presets through
 * that accessor. Apply takes a snapshot of the starting colours once, before its first write, and
 * then writes either to the scheme's own target or to the enabled markers that carry its id.
 * RevertChanges sends that snapshot down the same path. The snapshot is read from the target even
 * when markers are used, so a marker scheme also needs a readable target.
 */
#include "devmenu/colors/ColorScheme.h"

#include "devmenu/colors/ColorSchemeTargetMarker.h"
#include "devmenu/colors/GlyphTextColorAccess.h"
#include "devmenu/colors/LineRendererColorAccess.h"
#include "devmenu/colors/TextMeshColorAccess.h"
#include "devmenu/colors/UiImageColorAccess.h"
#include "engine/format/Format.h"
#include "engine/log/Log.h"
#include "engine/object/ObjectOps.h"
#include "engine/render/Material.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

// The built-in accessors, one shared object each; SchemeType None and Material have none.
const IColorAccess* BuiltInAccess(SchemeType type) {
  // Function statics live until the program ends, so the returned pointers stay valid and callers
  // must not delete them.
  static const UiImageColorAccess image;
  static const TextMeshColorAccess textMesh;
  static const GlyphTextColorAccess glyphText;
  static const LineRendererColorAccess line;
  switch (type) {
    case SchemeType::UiImage:
      return &image;
    case SchemeType::TextMesh:
      return &textMesh;
    case SchemeType::GlyphText:
      return &glyphText;
    case SchemeType::LineRenderer:
      return &line;
    // The cases are spelled out without a default label, so compiler switch warnings can point at
    // a kind added later.
    case SchemeType::None:
    case SchemeType::Material:
      break;
  }
  return nullptr;
}

}  // namespace

ColorScheme::ColorScheme(std::string name, int id) : schemeName(std::move(name)), schemeId(id) {
  engine::Log::Info(engine::Format("add scheme with {0}", id));
}

SchemeType ColorScheme::GetSchemeType() {
  // A kind set explicitly wins over detection. None is not remembered as an answer, so a material
  // assigned later is still recognised on the next call.
  if (schemeType != SchemeType::None) return schemeType;
  if (dynamic_cast<engine::Material*>(target.Get())) schemeType = SchemeType::Material;
  return schemeType;
}

const IColorAccess* ColorScheme::ColorAccess() {
  if (const IColorAccess* builtIn = BuiltInAccess(GetSchemeType())) return builtIn;
  // Reached for Material and for None, so an adapter works even when no kind has been set.
  return schemeAdapter.Get();
}

bool ColorScheme::IsNeedDrawSchemeAdapter() {
  const SchemeType type = GetSchemeType();
  // Of the six kinds only Material passes: None fails the first test, and the other four have a
  // built-in accessor.
  return type != SchemeType::None && !BuiltInAccess(type);
}

bool ColorScheme::IsNeedDrawGradient() {
  const IColorAccess* access = ColorAccess();
  return access && access->IsGradientApplicable();
}

void ColorScheme::Write(const IColorAccess& access, engine::Object* object,
                        const ColorSchemePreset& preset) const {
  if (access.IsGradientApplicable()) access.SetGradient(object, preset.Gradient);
  access.SetColor(object, preset.Colors);
}

bool ColorScheme::Apply(const ColorSchemePreset& preset) {
  const IColorAccess* access = ColorAccess();
  if (!access) return false;
  // Must run before any write, or the snapshot would hold the preset's colours. Later calls skip
  // it, so applying presets A and then B still reverts to the colours from before A.
  if (!originalPreset) {
    const std::optional<std::vector<engine::Color>> colors = access->GetColor(target.Get());
    if (!colors) {
      CustomDebug::LogError("ColorScheme \"" + schemeName + "\": its target is missing or not of kind " +
                            engine::EnumName(GetSchemeType()) + "; nothing is changed");
      return false;
    }
    auto original = std::make_shared<ColorSchemePreset>(static_cast<int>(colors->size()));
    original->Colors = *colors;
    if (access->IsGradientApplicable()) {
      if (std::optional<engine::Gradient> gradient = access->GetGradient(target.Get()))
        original->Gradient = *gradient;
    }
    originalPreset = std::move(original);
  }
  // Id 0 means the scheme works on its single target, so markers left at their default id of 0 are
  // not matched by any scheme.
  if (targetId == 0) {
    Write(*access, target.Get(), preset);
    return true;
  }
  std::vector<ColorSchemeTargetMarker*> markers;
  engine::FindObjectsOfType(markers);
  for (ColorSchemeTargetMarker* marker : markers) {
    if (marker->IsActiveAndEnabled() && marker->Id() == targetId) Write(*access, marker->Target(), preset);
  }
  return true;
}

void ColorScheme::RevertChanges() {
  if (!originalPreset) return;
  const std::shared_ptr<ColorSchemePreset> original = originalPreset;  // Apply must not lose it
  Apply(*original);
}

}  // namespace tapfit
