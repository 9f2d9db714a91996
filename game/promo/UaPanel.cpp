/*
 * Fills the developer menu with three dropdowns, each bound to a handler that receives the chosen
 * index. The level choice goes through the game manager to the levels manager, while the two
 * material choices share ApplyMaterial and differ only in list and tag. An index has meaning only
 * by its place in the list, so names and values must keep the same order.
 */
#include "game/promo/UaPanel.h"

#include <string>

#include "core/managers/GameManager.h"
#include "engine/object/ObjectOps.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/debug/CustomDebug.h"
#include "game/levels/LevelsManager.h"

namespace tapfit {
namespace {

// An empty reference still gets an entry, so a dropdown index always matches the index in the
// material list.
std::vector<std::string> Names(const std::vector<engine::Ref<engine::Material>>& materials) {
  std::vector<std::string> names;
  for (const engine::Ref<engine::Material>& material : materials)
    names.push_back(material ? material->Name() : std::string("(none)"));
  return names;
}

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (const auto& value : engine::TypeOf<LevelType>().enumEntries)
    names.push_back(value.name);
  return names;
}

// The material at `value` on the mesh renderer of every active object tagged `tag`; objects without one
// are skipped.
void ApplyMaterial(const std::vector<engine::Ref<engine::Material>>& materials, int value, const char* tag) {
  // With three materials the values 0 to 2 pass; with an empty list even 0 is refused.
  if (value < 0 || value >= static_cast<int>(materials.size())) {
    CustomDebug::LogError("UaPanel: no material " + std::to_string(value) + " for \"" + tag + "\"");
    return;
  }
  std::vector<engine::MeshRenderer*> renderers;
  engine::FindObjectsOfType(renderers);
  for (engine::MeshRenderer* renderer : renderers) {
    // The tag is compared on the renderer's own object, so a renderer on an untagged child keeps
    // its material.
    if (renderer->GetGameObject()->CompareTag(tag)) renderer->SetMaterial(materials[value]);
  }
}

}  // namespace

UaPanel::UaPanel(std::vector<engine::Ref<engine::Material>> floorMaterials,
                 std::vector<engine::Ref<engine::Material>> pigMaterials)
    : _floorMaterials(std::move(floorMaterials)), _pigMaterials(std::move(pigMaterials)) {
  // The names are read from the members because the constructor's parameters have been moved from
  // and are empty here.
  AddDropdownWidget("Уровень", LevelNames(), Bind(&UaPanel::ChangeLevel), 0, "Level")
      .AddDropdownWidget("Пол", Names(_floorMaterials), Bind(&UaPanel::ChangeFloorMaterial), 0, "Floor")
      .AddDropdownWidget("Свинки", Names(_pigMaterials), Bind(&UaPanel::ChangePigMaterial), 0, "Pig")
      .AddColorSchemeWidget(nullptr);
}

void UaPanel::ChangeLevel(int value) {
  // The index is cast straight to the enum, so the enum's values must run from 0 in the order
  // LevelNames lists them. It is stored first, so ChosenLevel reports the choice even when no
  // level could be started.
  _levelType = static_cast<LevelType>(value);
  GameManager* game = GameManager::InstanceIfExist();
  LevelsManager* levels = game ? game->Level() : nullptr;
  if (!levels) {
    CustomDebug::LogError("UaPanel: no levels manager; the level is not changed");
    return;
  }
  levels->StartLevel(_levelType);
}

void UaPanel::ChangeFloorMaterial(int value) {
  ApplyMaterial(_floorMaterials, value, kFloorTag);
}

void UaPanel::ChangePigMaterial(int value) {
  ApplyMaterial(_pigMaterials, value, kPigTag);
}

}  // namespace tapfit
