#pragma once
// The engine's table of sorting layers: named bands that canvases (and later renderers) draw in, back
// to front. Within a layer the sorting order decides; the layer always comes first. "Default" (id 0)
// always exists. Ids are stable for the engine's life, so a layer keeps its id when the table is
// reordered; the value is a layer's place in the table, which is what ordering compares.
//
// The table is read from the settings asset "SortingLayers" (SortingLayerSettings) the first time it
// is used, when that asset exists; SetLayers replaces it at run time.

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.h"

namespace engine {

class SortingLayer {
 public:
  static constexpr int kDefaultId = 0;
  static constexpr std::string_view kDefaultName = "Default";

  int id = kDefaultId;
  std::string name;
  int value = 0;  // place in the table, back (0) to front

  // The layers back to front.
  static std::vector<SortingLayer> Layers();
  // Makes the table `names`, back to front. Names already known keep their ids, new ones get new ids;
  // "Default" is put first when missing; empty and repeated names are logged and left out.
  static void SetLayers(const std::vector<std::string>& names);

  // The id of the layer called `name`, or -1 when there is none.
  static int NameToID(std::string_view name);
  // The name of the layer with `id`, or empty when there is none.
  static std::string IDToName(int id);
  static bool IsValid(int id);
  // The place of the layer with `id` in the table; Default's place when there is none.
  static int GetLayerValueFromID(int id);
};

// The authored table: layer names back to front.
class SortingLayerSettings : public ScriptableObject {
 public:
  static constexpr std::string_view kResourcePath = "SortingLayers";

  std::vector<std::string> layers;

  REFLECT_DERIVED(SortingLayerSettings, ScriptableObject, FIELD(layers))
};

}  // namespace engine
