/*
 * Does the non-template work behind the content lookups: loading the linked asset, checking that
 * it is a scene object, making its pool exist and logging failures. The header's templates find
 * the entry and pass it here with a Key, which serves only to word the log lines.
 */
#include "core/content/ContentStorage.h"

#include "core/pools/ObjectPool.h"
#include "core/pools/PoolManager.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

// LevelType with value 2 reads "LevelType.Level3"; a value that matches no entry, such as 42,
// reads "LevelType.42". Without type information only the type name is given.
std::string ContentStorage::Key::Text() const {
  std::string text(typeName);
  if (!type) return text;
  text += '.';
  for (const engine::EnumEntry& entry : type->enumEntries) {
    if (entry.value == value) return text + entry.name;
  }
  return text + std::to_string(value);
}

engine::Ref<engine::GameObject> ContentStorage::LoadObjectFromLinkWrapper(AssetLinkWrapper& linkWrapper,
                                                                          const Key& key) {
  engine::Ref<engine::Object> asset = LoadOriginalObjectFromLinkWrapper(linkWrapper, key);
  if (!asset) return nullptr;
  engine::Ref<engine::GameObject> prefab = asset.As<engine::GameObject>();
  // The load worked but the asset is of another kind, so this warning differs from the one for a
  // failed load.
  if (!prefab) {
    CustomDebug::LogWarning("ContentStorage: the asset of " + key.Text() + " is not a scene object");
    return nullptr;
  }
  // Only makes sure the pool exists; callers create from the template itself.
  if (linkWrapper.shouldUsePool) {
    // Without a pool manager the template is still returned, just with no pool prepared.
    if (PoolManager* manager = PoolManager::Instance()) manager->PoolForObject(prefab);
  }
  return prefab;
}

engine::Ref<engine::Object> ContentStorage::LoadOriginalObjectFromLinkWrapper(AssetLinkWrapper& linkWrapper,
                                                                              const Key& key) {
  engine::Ref<engine::Object> asset = linkWrapper.link.GetAsset();
  if (!asset) CustomDebug::LogWarning("ContentStorage: can't load the asset of " + key.Text());
  return asset;
}

AssetLinkWrapper* ContentStorage::NoStorage(const Key& key) {
  CustomDebug::LogWarning("ContentStorage: no storage for " + std::string(key.typeName));
  return nullptr;
}

void ContentStorage::NoEntry(const Key& key) {
  CustomDebug::LogWarning("ContentStorage: no entry for " + key.Text());
}

void ContentStorage::BadPreInstantiateCount(AssetLinkWrapper& linkWrapper, const Key& key) {
  linkWrapper.preInstantiateCount =
      ObjectPool::ValidPreInstantiateCount(linkWrapper.preInstantiateCount, "ContentStorage: " + key.Text());
}

}  // namespace tapfit
