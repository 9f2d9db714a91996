#pragma once
// A cell that fades in a set of UI graphics: hidden they are transparent, shown at the alpha each had
// when the cell was initialised (before its first Show or Hide). Colours keep their red, green and blue.

#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "gui/AnimatedCell.h"

namespace tapfit {

class OpacityCell : public AnimatedCell {
 public:
  // Editor data: complete and free of repeats before the first Show or Hide.
  std::vector<engine::Ref<engine::Graphic>> affectedGraphics;

  // Editor aid: every graphic on `parent` (this cell's own object when none) and its active descendants.
  void FillAffectedGraphics(engine::Transform* parent = nullptr);

 protected:
  // Records each graphic's alpha. A graphic listed twice is logged and recorded once.
  void Initialize() override;
  // The factor is clamped to 0..1: a fade never goes past the recorded alpha. A graphic added after
  // initialisation is logged and its alpha at that moment is taken as its recorded one.
  void ApplyValue(float factor) override;

 private:
  // By the graphic's instance id: a key never reads the graphic, so a destroyed one costs nothing.
  std::unordered_map<engine::InstanceId, float> initialOpacityValue;

  REFLECT_DERIVED(OpacityCell, AnimatedCell, FIELD(affectedGraphics))
};

}  // namespace tapfit
