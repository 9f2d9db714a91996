#pragma once
// A horizontal bar: the fill's right edge moves between two anchors with the progress, an optional
// label shows a value mapped from the progress, and the fill can vanish at zero.

#include <string>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tapfit {

class ProgressBar : public engine::Behaviour {
 public:
  // Editor data.
  engine::Ref<engine::RectTransform> fillTransform;  // its right anchor (x of anchorMax) moves
  float minAnchor = 0.0f;                            // that anchor at progress 0
  float maxAnchor = 1.0f;                            // and at progress 1
  engine::Ref<engine::Text> progressValueLabel;      // may be none
  bool isWholeProgressValue = false;                 // the label value truncated toward zero
  std::string progressValueFloatFormat;              // numeric format of the label; empty: general
  bool shouldDisableFillOnZeroProgress = false;
  engine::Ref<engine::Image> fillImage;  // may be none

  float Progress() const { return progress; }
  // Clamped to [0, 1], then the bar is rebuilt.
  void SetProgress(float value);

  // The label's values at progress 0 and 1. Without a label each of these throws InvalidOperationError.
  float MinProgressValue() const;
  void SetMinProgressValue(float value);
  float MaxProgressValue() const;
  void SetMaxProgressValue(float value);

 private:
  void Rebuild();
  void RebuildLabel();
  void RequireLabel(const char* message) const;

  float minProgressValue = 0.0f;
  float maxProgressValue = 1.0f;
  float progress = 0.0f;

  REFLECT_DERIVED(ProgressBar, engine::Behaviour, FIELD(fillTransform), FIELD(minAnchor), FIELD(maxAnchor),
                  FIELD(progressValueLabel), FIELD(minProgressValue, attr::SerializeField),
                  FIELD(maxProgressValue, attr::SerializeField), FIELD(isWholeProgressValue),
                  FIELD(progressValueFloatFormat), FIELD(shouldDisableFillOnZeroProgress), FIELD(fillImage),
                  FIELD(progress, attr::SerializeField))
};

}  // namespace tapfit
