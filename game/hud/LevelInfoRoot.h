#pragma once
// The level HUD's root for a row of per-level markers: the label, the marker template and the parent the
// markers go under. The row itself is not built yet: its handlers and UpdateVisual do nothing, and no
// marker is created.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/hud/GuiLevelProgressItem.h"

namespace tapfit {

class LevelInfoRoot : public engine::Behaviour {
 public:
  // Editor data.
  engine::Ref<engine::Text> levelLabel;
  engine::Ref<engine::GameObject> progressItemPrefab;         // template of a GuiLevelProgressItem
  engine::Ref<engine::Transform> itemsTransform;              // parent of the markers
  std::vector<engine::Ref<GuiLevelProgressItem>> itemsCount;  // created empty

  void UpdateVisual(bool isImmediately, int currentHolderIndex);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LevelSpawned();
  void LevelFinished(bool isSuccess);
  void ObstaclePassed();

  REFLECT_DERIVED(LevelInfoRoot, engine::Behaviour, FIELD(levelLabel), FIELD(progressItemPrefab),
                  FIELD(itemsTransform), FIELD(itemsCount))
};

}  // namespace tapfit
