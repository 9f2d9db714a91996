#pragma once
// A text box with a set button: the button hands the text to SetValue. Without a callback the text goes
// to DefaultChangeValue, which the numeric kinds use to parse it.

#include <functional>
#include <string>

#include "devmenu/widgets/Widget.h"

namespace tapfit {

class InputWidget : public Widget {
 public:
  InputWidget(std::string label, std::function<void(const std::string&)> setValue);

  std::function<void(const std::string&)> SetValue;

 protected:
  virtual void DefaultChangeValue(const std::string& /*s*/) {}
};

// Reports the text as a 32-bit integer; text that does not parse is dropped.
class InputIntWidget : public InputWidget {
 public:
  InputIntWidget(std::string label, std::function<void(int)> setValue);

  std::function<void(int)> IntSetValue;
  int value = 0;

 protected:
  void DefaultChangeValue(const std::string& s) override;
};

// Reports the text as a 32-bit float, in the device's number format; text that does not parse is dropped.
class InputFloatWidget : public InputWidget {
 public:
  InputFloatWidget(std::string label, std::function<void(float)> setValue);

  std::function<void(float)> FloatSetValue;
  float value = 0.0f;

 protected:
  void DefaultChangeValue(const std::string& s) override;
};

}  // namespace tapfit
