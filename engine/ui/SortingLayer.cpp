/*
 * Turns an ordered list of names into the current engine's layer table and answers lookups by id,
 * name and place. The static functions at the end fetch that table from the engine's modules; its
 * constructor fills it from the settings asset when one loads. Set builds a complete new list,
 * takes ids from a name list that only grows, and swaps the result in as its last step. Store ids
 * and compare values: a reorder changes values but not ids.
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

// One engine's table. Ids are handed out once per name, so a canvas that stored an id keeps its layer
// when the table is reordered.
class SortingLayerTable : public EngineModule {
 public:
  explicit SortingLayerTable(Engine& engine) {
    // Default goes in before the asset is tried, so the table is usable after either early way
    // out. GetLayerValueFromID dereferences this entry without a check.
    layers_.push_back({SortingLayer::kDefaultId, std::string(SortingLayer::kDefaultName), 0});
    Object* asset = engine.GetResources().Load(SortingLayerSettings::kResourcePath);
    if (!asset) return;
    if (auto* settings = dynamic_cast<SortingLayerSettings*>(asset)) {
      Set(settings->layers);
    } else {
      Log::Warning("Sorting layers: the resource \"" + std::string(SortingLayerSettings::kResourcePath) +
                   "\" is not a SortingLayerSettings; only \"Default\" exists.");
    }
  }

  const std::vector<SortingLayer>& Layers() const { return layers_; }

  void Set(const std::vector<std::string>& names) {
    std::vector<SortingLayer> next;
    // Looks in the list being built, not in the current table, so only a repeat within this call
    // counts as one.
    const auto known = [&next](std::string_view name) {
      return std::any_of(next.begin(), next.end(), [name](const SortingLayer& l) { return l.name == name; });
    };
    // Default is added only when missing; otherwise it keeps its given place. {"Back"} gives
    // Default 0, Back 1, while {"Back", "Default"} gives Back 0, Default 1.
    if (std::find(names.begin(), names.end(), SortingLayer::kDefaultName) == names.end())
      next.push_back({SortingLayer::kDefaultId, std::string(SortingLayer::kDefaultName), 0});
    for (const std::string& name : names) {
      if (name.empty()) {
        Log::Warning("Sorting layers: an empty name was left out.");
        continue;
      }
      if (known(name)) {
        Log::Warning("Sorting layers: \"" + name + "\" is named twice; its first place counts.");
        continue;
      }
      next.push_back({IdFor(name), name, 0});
    }
    // Numbered after the skips, so places have no gaps: {"A", "", "B"} gives Default 0, A 1, B 2.
    for (std::size_t i = 0; i < next.size(); ++i)
      next[i].value = static_cast<int>(i);
    // Pointers from ById and ByName die here, so callers use them at once and don't keep them.
    layers_ = std::move(next);
  }

  const SortingLayer* ById(int id) const {
    auto it =
        std::find_if(layers_.begin(), layers_.end(), [id](const SortingLayer& l) { return l.id == id; });
    return it == layers_.end() ? nullptr : &*it;
  }
  const SortingLayer* ByName(std::string_view name) const {
    auto it = std::find_if(layers_.begin(), layers_.end(),
                           [name](const SortingLayer& l) { return l.name == name; });
    return it == layers_.end() ? nullptr : &*it;
  }

 private:
  // Names that left the table stay in ids_. After {"A", "B"} A has 1 and B has 2; set {"B"}, then
  // {"A"}, and A gets 1 again.
  int IdFor(const std::string& name) {
    if (name == SortingLayer::kDefaultName) return SortingLayer::kDefaultId;
    for (const auto& [known, id] : ids_) {
      if (known == name) return id;
    }
    ids_.emplace_back(name, nextId_);
    return nextId_++;
  }

  std::vector<SortingLayer> layers_;              // back to front
  std::vector<std::pair<std::string, int>> ids_;  // every name ever given an id
  // Starts just past kDefaultId, which IdFor hands out without using ids_.
  int nextId_ = 1;
};

SortingLayerTable& Table() {
  return Engine::Current().Module<SortingLayerTable>();
}

}  // namespace

std::vector<SortingLayer> SortingLayer::Layers() {
  return Table().Layers();
}

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
  Table().Set(names);
}

int SortingLayer::NameToID(std::string_view name) {
  const SortingLayer* layer = Table().ByName(name);
  return layer ? layer->id : -1;
}

std::string SortingLayer::IDToName(int id) {
  const SortingLayer* layer = Table().ById(id);
  return layer ? layer->name : std::string();
}

bool SortingLayer::IsValid(int id) {
  return Table().ById(id) != nullptr;
}

// An id whose layer was dropped sorts level with Default, wherever Default stands; that is not
// always place 0.
int SortingLayer::GetLayerValueFromID(int id) {
  const SortingLayer* layer = Table().ById(id);
  return layer ? layer->value : Table().ById(kDefaultId)->value;
}

}  // namespace engine
