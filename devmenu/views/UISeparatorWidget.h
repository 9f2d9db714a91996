#pragma once
// The view of a separator: a caption between groups of views.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UISeparatorWidget : public engine::Behaviour {
 public:
  void Init(const std::string& labelText);

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::Text> label;

  REFLECT_DERIVED(UISeparatorWidget, engine::Behaviour, FIELD(label, attr::SerializeField))
};

}  // namespace tapfit
