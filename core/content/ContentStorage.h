#pragma once
// The settings asset "ContentStorage": one sub-storage per key enumeration, each mapping keys to links
// of object templates. PrefabByType hands out the template of a key, loaded on first use and kept by its
// link, and makes sure a pool exists for it when its entry asks for one.
//
//   Resources/ContentStorage.asset:
//     {"$type": "ContentStorage", "alwaysExistingManagersStorage": {"$guid": "<guid>"}, ...}

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/content/AlwaysExistingManagersStorage.h"
#include "core/content/AssetLinkWrapper.h"
#include "core/content/CommonPrefabsStorage.h"
#include "core/content/LevelsStorage.h"
#include "core/content/PalettesStorage.h"
#include "core/content/PopupsStorage.h"
#include "core/content/PrefabsStorage.h"
#include "core/content/ScreensStorage.h"
#include "core/content/SimpleManagersStorage.h"
#include "core/singletons/ScriptableSingleton.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeName.h"

namespace tapfit {

class ContentStorage : public ScriptableSingleton<ContentStorage> {
 public:
  ContentStorage() = default;

  // The object template of `type`, or none (logged) when there is no entry, the link loads nothing or
  // the asset is not a scene object. With the entry's shouldUsePool, the template's pool exists afterwards;
  // the template itself is returned, never a pooled copy.
  template <class T>
  engine::Ref<engine::GameObject> PrefabByType(T type) {
    AssetLinkWrapper* wrapper = LinkWrapperByType(type);
    return wrapper ? LoadObjectFromLinkWrapper(*wrapper, KeyOf(type)) : nullptr;
  }

  // The linked asset of any kind, or none (logged); no pool handling.
  template <class T>
  engine::Ref<engine::Object> OriginalObjectByType(T type) {
    AssetLinkWrapper* wrapper = LinkWrapperByType(type);
    return wrapper ? LoadOriginalObjectFromLinkWrapper(*wrapper, KeyOf(type)) : nullptr;
  }

  // The start-up pool hook; pools are made when templates are fetched, so there is nothing to do here.
  void InitializatePools() {}

  // The sub-storage of the keys of T, or none when this asset names none; for tools that walk every
  // entry (the content check).
  template <class T>
  PrefabsStorage<T>* StorageOf() const {
    static_assert(IsKeyType<T>(), "not a key enumeration of the content storage");
    if constexpr (std::is_same_v<T, CommonPrefabType>)
      return commonPrefabsStorage.Get();
    else if constexpr (std::is_same_v<T, AlwaysExistingManagerType>)
      return alwaysExistingManagersStorage.Get();
    else if constexpr (std::is_same_v<T, SimpleManagerType>)
      return simpleManagersStorage.Get();
    else if constexpr (std::is_same_v<T, GuiScreenType>)
      return screensStorage.Get();
    else if constexpr (std::is_same_v<T, GuiPopupType>)
      return popupsStorage.Get();
    else if constexpr (std::is_same_v<T, PaletteType>)
      return palettesStorage.Get();
    else
      return levelsStorage.Get();
  }

 private:
  // A key as log lines name it ("AlwaysExistingManagerType.Game"), made only when a line is written.
  struct Key {
    std::string_view typeName;
    const engine::TypeInfo* type = nullptr;  // none for a type that is not a reflected enumeration
    std::int64_t value = 0;
    std::string Text() const;
  };

  template <class T>
  static Key KeyOf(T type) {
    if constexpr (std::is_enum_v<T>)
      return {engine::SimpleTypeName(engine::TypeName<T>()), &engine::TypeOf<T>(),
              static_cast<std::int64_t>(type)};
    else
      return {engine::SimpleTypeName(engine::TypeName<T>()), nullptr, 0};
  }

  template <class T>
  static constexpr bool IsKeyType() {
    return std::is_same_v<T, CommonPrefabType> || std::is_same_v<T, AlwaysExistingManagerType> ||
           std::is_same_v<T, SimpleManagerType> || std::is_same_v<T, GuiScreenType> ||
           std::is_same_v<T, GuiPopupType> || std::is_same_v<T, PaletteType> || std::is_same_v<T, LevelType>;
  }

  template <class T>
  AssetLinkWrapper* LinkWrapperByType(T type) {
    if constexpr (IsKeyType<T>())
      return FromStorage(StorageOf<T>(), type);
    else
      return NoStorage(KeyOf(type));
  }

  template <class T>
  AssetLinkWrapper* FromStorage(PrefabsStorage<T>* storage, T type) {
    AssetLinkWrapper* wrapper = nullptr;
    if (!storage) return NoStorage(KeyOf(type));
    if (!TryGetLink<T>(storage, type, wrapper)) NoEntry(KeyOf(type));
    if (wrapper && wrapper->preInstantiateCount < 0) BadPreInstantiateCount(*wrapper, KeyOf(type));
    return wrapper;
  }

  template <class T>
  static bool TryGetLink(PrefabsStorage<T>* storage, T type, AssetLinkWrapper*& linkWrapper) {
    linkWrapper = nullptr;
    return storage && storage->TryGetPrefab(type, linkWrapper);
  }

  engine::Ref<engine::GameObject> LoadObjectFromLinkWrapper(AssetLinkWrapper& linkWrapper, const Key& key);
  static engine::Ref<engine::Object> LoadOriginalObjectFromLinkWrapper(AssetLinkWrapper& linkWrapper,
                                                                       const Key& key);
  static AssetLinkWrapper* NoStorage(const Key& key);
  static void NoEntry(const Key& key);
  // Logged once: the entry keeps the corrected count.
  static void BadPreInstantiateCount(AssetLinkWrapper& linkWrapper, const Key& key);

  engine::Ref<CommonPrefabsStorage> commonPrefabsStorage;
  engine::Ref<AlwaysExistingManagersStorage> alwaysExistingManagersStorage;
  engine::Ref<SimpleManagersStorage> simpleManagersStorage;
  engine::Ref<ScreensStorage> screensStorage;
  engine::Ref<PopupsStorage> popupsStorage;
  engine::Ref<PalettesStorage> palettesStorage;
  engine::Ref<LevelsStorage> levelsStorage;

  REFLECT_DERIVED(ContentStorage, ScriptableSingleton<ContentStorage>,
                  FIELD(commonPrefabsStorage, attr::SerializeField),
                  FIELD(alwaysExistingManagersStorage, attr::SerializeField),
                  FIELD(simpleManagersStorage, attr::SerializeField),
                  FIELD(screensStorage, attr::SerializeField), FIELD(popupsStorage, attr::SerializeField),
                  FIELD(palettesStorage, attr::SerializeField), FIELD(levelsStorage, attr::SerializeField))
};

}  // namespace tapfit
