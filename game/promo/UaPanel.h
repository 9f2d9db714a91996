#pragma once
// The developer-menu content for staging the game on a device: jump to any level kind ("Уровень"), swap
// the floor's material ("Пол") and the animal figures' ("Свинки") on the objects tagged "LevelFloor" and
// "Pig" that exist at that moment, and try the colour schemes.

#include <vector>

#include "core/content/LevelType.h"
#include "devmenu/BaseDevContent.h"
#include "engine/base/Ref.h"
#include "engine/render/Material.h"

namespace tapfit {

class UaPanel : public BaseDevContent {
 public:
  static constexpr const char* kFloorTag = "LevelFloor";
  static constexpr const char* kPigTag = "Pig";

  UaPanel(std::vector<engine::Ref<engine::Material>> floorMaterials,
          std::vector<engine::Ref<engine::Material>> pigMaterials);

  void ChangeFloorMaterial(int value);
  void ChangePigMaterial(int value);
  LevelType ChosenLevel() const { return _levelType; }

 private:
  void ChangeLevel(int value);

  LevelType _levelType = LevelType::Level1;
  std::vector<engine::Ref<engine::Material>> _floorMaterials;
  std::vector<engine::Ref<engine::Material>> _pigMaterials;
};

}  // namespace tapfit
