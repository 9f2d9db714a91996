/*
 * Routes submitted text to a caller's callback or, when none was given, to a virtual parser that
 * the numeric kinds override. Those kinds always pass a null text callback, so the base installs
 * the fallback, and a successful parse updates the stored number before reporting it.
 */
#include "devmenu/widgets/InputWidget.h"

#include "engine/text/NumberParser.h"

namespace tapfit {

InputWidget::InputWidget(std::string label, std::function<void(const std::string&)> setValue)
    : Widget(std::move(label), {}), SetValue(std::move(setValue)) {
  // Called through the virtual at call time, so a derived kind's parsing answers.
  if (!SetValue) SetValue = [this](const std::string& s) { DefaultChangeValue(s); };
}

InputIntWidget::InputIntWidget(std::string label, std::function<void(int)> setValue)
    : InputWidget(std::move(label), nullptr), IntSetValue(std::move(setValue)) {}

void InputIntWidget::DefaultChangeValue(const std::string& s) {
  // Parsing into a local keeps the previous value when the text is rejected.
  int parsed = 0;
  if (!engine::NumberParser::TryParse(s, parsed)) return;
  value = parsed;
  if (IntSetValue) IntSetValue(value);
}

InputFloatWidget::InputFloatWidget(std::string label, std::function<void(float)> setValue)
    : InputWidget(std::move(label), nullptr), FloatSetValue(std::move(setValue)) {}

void InputFloatWidget::DefaultChangeValue(const std::string& s) {
  float parsed = 0.0f;
  if (!engine::NumberParser::TryParse(s, parsed)) return;
  value = parsed;
  if (FloatSetValue) FloatSetValue(value);
}

}  // namespace tapfit
