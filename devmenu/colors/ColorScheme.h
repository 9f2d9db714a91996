#pragma once
// One recolourable thing: a target (a component or a material), or every marked target with the scheme's
// marker id, and its presets. Applying a preset writes its colours through the accessor of the target's
// kind; the target's colours before the first change are kept so that RevertChanges restores them.
//
// Where the accessor has a gradient, the gradient is written first and the colours after it, so the
// colours a developer picks hold at the ends of a line; kinds without a gradient never get one (a text
// would refuse it).

#include <memory>
#include <string>
#include <vector>

#include "devmenu/colors/ColorSchemePreset.h"
#include "devmenu/colors/IColorAccess.h"
#include "devmenu/colors/SchemeAdapter.h"
#include "devmenu/colors/SchemeType.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ColorScheme {
 public:
  ColorScheme() = default;
  // Logs "add scheme with <id>".
  ColorScheme(std::string schemeName, int schemeId);

  std::string schemeName;

  int SchemeId() const { return schemeId; }
  void SetSchemeId(int id) { schemeId = id; }
  const std::string& SchemeName() const { return schemeName; }
  void SetSchemeName(std::string name) { schemeName = std::move(name); }
  SchemeAdapter* GetSchemeAdapter() const { return schemeAdapter.Get(); }
  void SetSchemeAdapter(SchemeAdapter* adapter) { schemeAdapter = adapter; }
  std::vector<ColorSchemePreset>& Presets() { return colorSchemes; }
  const std::vector<ColorSchemePreset>& Presets() const { return colorSchemes; }
  engine::Object* Target() const { return target.Get(); }
  void SetTarget(engine::Object* object) { target = object; }
  int TargetId() const { return targetId; }
  void SetTargetId(int id) { targetId = id; }

  // The kind set, or Material when none is set and the target is a material (remembered), else None.
  SchemeType GetSchemeType();
  void SetSchemeType(SchemeType type) { schemeType = type; }
  // The built-in accessor of the kind, else the adapter (may be none).
  const IColorAccess* ColorAccess();
  bool IsNeedDrawSchemeAdapter();
  bool IsNeedDrawGradient();

  // False (logged) when nothing could be written: no accessor, or a target it cannot read the starting
  // colours from.
  bool Apply(const ColorSchemePreset& preset);
  void RevertChanges();
  const ColorSchemePreset* OriginalPreset() const { return originalPreset.get(); }

 private:
  void Write(const IColorAccess& access, engine::Object* object, const ColorSchemePreset& preset) const;

  SchemeType schemeType = SchemeType::None;
  engine::Ref<engine::Object> target;
  int targetId = 0;
  engine::Ref<SchemeAdapter> schemeAdapter;
  std::vector<ColorSchemePreset> colorSchemes;
  int schemeId = -1;
  std::shared_ptr<ColorSchemePreset> originalPreset;  // captured at run time

  REFLECT(ColorScheme, "Serializable", FIELD(schemeName), FIELD(schemeType, attr::SerializeField),
          FIELD(target, attr::SerializeField), FIELD(targetId, attr::SerializeField),
          FIELD(schemeAdapter, attr::SerializeField), FIELD(colorSchemes, attr::SerializeField),
          FIELD(schemeId, attr::SerializeField))
};

}  // namespace tapfit
