#pragma once
// The scene's hook for the staging menu: in a debug build it builds the developer menu from a UaPanel of
// its authored floor and figure materials when the scene starts, and pauses the game (time scale 0) while
// the menu is open. A release build builds nothing, so no open button shows.

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "game/promo/UaPanel.h"

namespace tapfit {

class CheatPanelInitializer : public engine::Behaviour {
 public:
  // Time scale 0 while the menu is open, 1 once it closes.
  void OnMenuActivityChanged(bool isActive);

  UaPanel* Panel() const { return panel_.get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<engine::Material>> _floorMaterials;
  std::vector<engine::Ref<engine::Material>> _pigMaterials;

  std::unique_ptr<UaPanel> panel_;
  bool paused_ = false;

  REFLECT_DERIVED(CheatPanelInitializer, engine::Behaviour, FIELD(_floorMaterials, attr::SerializeField),
                  FIELD(_pigMaterials, attr::SerializeField))
};

}  // namespace tapfit
