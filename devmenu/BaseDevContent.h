#pragma once
// The description of one developer menu: widget descriptions in menu order, appended by the chained Add...
// calls of a content's constructor. Every content starts with the menu-opacity slider and hears the menu
// open and close (DevCanvas_OnDevContentEnable).
//
// Callbacks that point back into the content are bound through Bind: the views outlive nothing they were
// built from, but a view may outlive its content (the canvas lives with the scene), and a bound callback
// of a destroyed content does nothing instead of calling into freed memory.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace tapfit {

class BaseDevContent {
 public:
  static inline engine::Event<bool> OnChangeDebugButtonVisibility;
  static inline engine::Event<float> OnChangeMenuOpacity;

  static constexpr const char* kMenuOpacityLabel = "Прозрачность меню";

  BaseDevContent();
  virtual ~BaseDevContent();
  BaseDevContent(const BaseDevContent&) = delete;
  BaseDevContent& operator=(const BaseDevContent&) = delete;

  const std::vector<std::unique_ptr<Widget>>& Widgets() const { return widgets_; }

  // The T component of the view of the first description named `widgetInstanceName`, or nullptr before
  // the menu was built or when no description has the name.
  template <class T>
  T* GetWidget(const std::string& widgetInstanceName) const {
    for (const auto& widget : widgets_) {
      if (widget->InstanceName() != widgetInstanceName) continue;
      engine::GameObject* view = widget->InstantiatedWidget();
      return view ? view->GetComponent<T>() : nullptr;
    }
    return nullptr;
  }

  // The builders: each appends one description and returns the content, so calls chain. Public, since
  // a chain reaches them through a BaseDevContent reference.
  BaseDevContent& AddButtonWidget(std::string label, std::string text, std::function<void()> onClick);
  BaseDevContent& AddColorWidget(std::string label, engine::Color currentColor,
                                 std::function<void(engine::Color)> onChange);
  BaseDevContent& AddDropdownWidget(std::string label, std::vector<std::string> options,
                                    std::function<void(int)> onChange, int selected, std::string widgetName);
  BaseDevContent& AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                        std::function<void(int)> onChange, int selected);
  BaseDevContent& AddColorSchemeWidget(std::function<void(engine::Color, int)> onChange);
  BaseDevContent& AddStaticCameraPresetsWidget();
  BaseDevContent& AddInputWidget(std::string label, std::function<void(const std::string&)> setValue);
  BaseDevContent& AddInputIntWidget(std::string label, std::function<void(int)> setValue);
  BaseDevContent& AddInputFloatWidget(std::string label, std::function<void(float)> setValue);
  BaseDevContent& AddSwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
                                  std::function<void(const std::string&)> onChange);
  BaseDevContent& AddTumblerWidget(std::string label, bool isOn, std::function<void(bool)> onChange);
  BaseDevContent& AddSeparator(std::string label);
  BaseDevContent& AddSlider(std::string label, float value, float minValue, float maxValue,
                            std::function<void(float)> onChange);

 protected:
  virtual void ChangeMenuOpacity(float value);
  virtual void DevCanvas_OnDevContentEnable(bool /*isShowing*/) {}

  // `method` of this content (of the derived type C) as a callback that does nothing once the content is
  // gone.
  template <class C, class... Args>
  std::function<void(Args...)> Bind(void (C::*method)(Args...)) {
    std::weak_ptr<BaseDevContent*> life = life_;
    return [life, method](Args... args) {
      const std::shared_ptr<BaseDevContent*> alive = life.lock();
      if (alive) (static_cast<C*>(*alive)->*method)(args...);
    };
  }

 private:
  void OnDevContentEnable(bool isShowing) { DevCanvas_OnDevContentEnable(isShowing); }
  BaseDevContent& Append(std::unique_ptr<Widget> widget);

  std::vector<std::unique_ptr<Widget>> widgets_;
  std::shared_ptr<BaseDevContent*> life_;
};

}  // namespace tapfit
