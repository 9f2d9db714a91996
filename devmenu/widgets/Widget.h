#pragma once
// The description of one view of the developer menu: its caption, the name GetWidget finds it by, and,
// once the menu is built, the view made for it. The kinds add their starting values and the callback that
// receives the user's changes. Descriptions are not copied: a view's callbacks may point into them.

#include <string>

#include "engine/base/Ref.h"
#include "engine/object/GameObject.h"

namespace tapfit {

class Widget {
 public:
  Widget(std::string label, std::string widgetName)
      : Label(std::move(label)), instanceName_(std::move(widgetName)) {}
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  std::string Label;

  const std::string& InstanceName() const { return instanceName_; }
  engine::GameObject* InstantiatedWidget() const { return instantiatedWidget_.Get(); }
  void SetInstantiatedWidget(engine::GameObject* view) { instantiatedWidget_ = view; }

 private:
  std::string instanceName_;
  engine::Ref<engine::GameObject> instantiatedWidget_;
};

}  // namespace tapfit
