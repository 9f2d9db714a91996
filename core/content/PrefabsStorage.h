#pragma once
// A settings asset mapping the values of one key enumeration to asset links. Only its closed forms (one
// per key enumeration) are made; in an asset file the map is an object with the key names as members:
//   {"$type": "ScreensStorage", "prefabs": {"Start": {"link": {"assetGUID": "..."}, "shouldUsePool": false}}}

#include <map>
#include <utility>

#include "core/content/AssetLinkWrapper.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ScriptableObject.h"

namespace tapfit {

template <class T>
class PrefabsStorage : public engine::ScriptableObject {
 public:
  using Map = std::map<T, AssetLinkWrapper>;

  const Map& Prefabs() const { return prefabs; }
  void SetPrefabs(Map value) { prefabs = std::move(value); }

  // The stored entry of `type` (so its link keeps what it loads), or false and nullptr when absent.
  bool TryGetPrefab(T type, AssetLinkWrapper*& assetLinkWrapper) {
    auto it = prefabs.find(type);
    assetLinkWrapper = it != prefabs.end() ? &it->second : nullptr;
    return assetLinkWrapper != nullptr;
  }

 protected:
  PrefabsStorage() = default;

 private:
  Map prefabs;

  REFLECT_DERIVED(PrefabsStorage, engine::ScriptableObject, FIELD(prefabs, attr::SerializeField))
};

}  // namespace tapfit
