/*
 * Turns one progress number into the fill's right anchor, the label text and the fill image's
 * visibility. Each setter stores its value and then runs Rebuild, which derives all three from the
 * fields. A direct change to a public field such as minAnchor therefore shows only at the next
 * rebuild.
 */
#include "game/hud/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Errors.h"
#include "engine/format/Format.h"
#include "engine/reflect/Variant.h"
#include "engine/text/Culture.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

namespace {

std::string GeneralText(float value) {
  return engine::FormatValue(engine::Variant::From(value), "", engine::Culture::Invariant());
}

// Truncated toward zero; a value beyond any whole number (or not a number) is shown as it is.
std::string WholeText(float value) {
  const double whole = std::trunc(static_cast<double>(value));
  // The bound lies just under the long long limit of about 9.22e18, so the cast below stays
  // defined. A value of -2.7 gives "-2".
  if (!std::isfinite(whole) || std::abs(whole) >= 9.0e18) return GeneralText(value);
  return std::to_string(static_cast<long long>(whole));
}

}  // namespace

void ProgressBar::SetProgress(float value) {
  // NaN fails both comparisons of clamp and would stay NaN: read it as no progress.
  progress = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  Rebuild();
}

float ProgressBar::MinProgressValue() const {
  RequireLabel("Can't get min progress value without value label");
  return minProgressValue;
}

void ProgressBar::SetMinProgressValue(float value) {
  // The check comes before the assignment, so a throw leaves the stored value as it was.
  RequireLabel("Can't set min progress value without value label");
  minProgressValue = value;
  Rebuild();
}

float ProgressBar::MaxProgressValue() const {
  RequireLabel("Can't get max progress value without value label");
  return maxProgressValue;
}

void ProgressBar::SetMaxProgressValue(float value) {
  RequireLabel("Can't set max progress value without value label");
  maxProgressValue = value;
  Rebuild();
}

void ProgressBar::RequireLabel(const char* message) const {
  if (!progressValueLabel) throw engine::InvalidOperationError(message);
}

void ProgressBar::Rebuild() {
  if (engine::RectTransform* fill = fillTransform.Get()) {
    engine::Vector2 anchor = fill->AnchorMax();
    // Anchors 0.2 and 0.8 at progress 0.5 give 0.5; y keeps the value read above.
    anchor.x = minAnchor + (maxAnchor - minAnchor) * progress;
    fill->SetAnchorMax(anchor);
  }
  RebuildLabel();
  if (engine::Image* image = fillImage.Get())
    image->SetEnabled(!shouldDisableFillOnZeroProgress || progress > 0);
}

void ProgressBar::RebuildLabel() {
  engine::Text* label = progressValueLabel.Get();
  if (!label) return;
  // The minimum may exceed the maximum, which makes the label count down: 10 to 0 at progress 0.25
  // gives 7.5, or "7" as a whole number.
  const float value = minProgressValue + (maxProgressValue - minProgressValue) * progress;
  if (isWholeProgressValue) {
    label->SetText(WholeText(value));
    return;
  }
  if (progressValueFloatFormat.empty()) {
    label->SetText(GeneralText(value));
    return;
  }
  // A malformed authored format is caught here, so it cannot throw out of SetProgress and the
  // label still gets a number.
  try {
    label->SetText(engine::FormatValue(engine::Variant::From(value), progressValueFloatFormat,
                                       engine::Culture::Current()));
  } catch (const engine::FormatError& error) {
    CustomDebug::LogError("ProgressBar: progressValueFloatFormat \"" + progressValueFloatFormat +
                              "\" does not format a number (" + error.what() + "); the label shows " +
                              "the general form",
                          this);
    label->SetText(GeneralText(value));
  }
}

}  // namespace tapfit
