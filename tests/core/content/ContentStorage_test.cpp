/*
 * Checks how a typed key is turned into a loaded asset: the key's type selects a storage, the key
 * selects an entry in it, and the entry's link is resolved by GUID or by path. Most tests build a
 * small project in a temporary folder and reach the storage through its singleton, then check the
 * result, the log and whether a pool was made. A final test runs the same lookup on the
 * repository's real assets. The files must be in place before the singleton is first used.
 */
#include "core/content/ContentStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/content/AlwaysExistingManagerType.h"
#include "core/content/GuiPopupType.h"
#include "core/content/GuiScreenType.h"
#include "core/content/LevelType.h"
#include "core/pools/PoolManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/LogEntry.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/ScriptableObject.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace content_storage_test {

using engine::GameObject;
using engine::LogType;
using engine::Ref;
using tapfit::AlwaysExistingManagerType;
using tapfit::ContentStorage;
using tapfit::GuiPopupType;
using tapfit::GuiScreenType;
using tapfit::LevelType;
using tapfit::PoolManager;

// An asset that is not a scene object: PrefabByType has to reject it, while OriginalObjectByType
// has to return it. The default of 0 differs from the 7 in the asset file, so reading 7 shows that
// the field was loaded.
class CsSettings : public engine::ScriptableObject {
 public:
  int value = 0;
  REFLECT_DERIVED(CsSettings, engine::ScriptableObject, FIELD(value))
};

// SetUp puts the first three GUIDs into the table and leaves kUnknownGuid out on purpose, so that
// its link cannot be resolved.
constexpr const char* kGameGuid = "0f6b1d54a1e34f7c9a8e2b3c4d5e6f70";
constexpr const char* kGuiGuid = "1a2b3c4d5e6f40718293a4b5c6d7e8f9";
constexpr const char* kStorageGuid = "9e8d7c6b5a4f43218765fedcba987654";
constexpr const char* kUnknownGuid = "00000000000000000000000000000001";

// A project folder with a content storage whose managers storage is reached by GUID, whose screens
// storage by resource path, and whose popups storage is not set.
class ContentStorageTest : public testsupport::EngineTest {
 protected:
  // Only writes files and sets paths; nothing is loaded until a test calls Storage(). A lookup of
  // Game then runs from ContentStorage.asset through the storage GUID to Content/Managers.asset,
  // and from its Game entry through a second GUID to Managers/Game.prefab.
  void SetUp() override {
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
    Engine().GetApplication().SetStreamingAssetsPath(folder.PathText() + "/assets/StreamingAssets");
    folder.Write("assets/StreamingAssets/guids", std::string("{") +                                         //
                                                     Entry(kGameGuid, "Managers/Game.prefab") + "," +       //
                                                     Entry(kGuiGuid, "Managers/Gui.prefab") + "," +         //
                                                     Entry(kStorageGuid, "Content/Managers.asset") + "}");  //
    folder.Write("assets/Resources/ContentStorage.asset", R"({"$type": "ContentStorage",
        "alwaysExistingManagersStorage": {"$guid": ")" + std::string(kStorageGuid) +
                                                              R"("},
        "screensStorage": {"$asset": "Content/Screens"}})");
    // Each entry serves one case: Game is the plain one and, without a shouldUsePool value, gets a
    // pool; GuiManager opts out of pools; Scheduler has a GUID that is not in the table;
    // Statistics links to something other than a scene object; TouchManager has a negative count.
    folder.Write("assets/Resources/Content/Managers.asset", R"({"$type": "AlwaysExistingManagersStorage",
        "prefabs": {
          "Game": {"link": {"assetGUID": ")" + std::string(kGameGuid) +
                                                                R"("}},
          "GuiManager": {"link": {"assetGUID": ")" + std::string(kGuiGuid) +
                                                                R"("}, "shouldUsePool": false},
          "Scheduler": {"link": {"assetGUID": ")" + std::string(kUnknownGuid) +
                                                                R"("}},
          "Statistics": {"link": {"fullPath": "Assets/Resources/Content/Settings.asset"}},
          "TouchManager": {"link": {"assetGUID": ")" + std::string(kGuiGuid) +
                                                                R"("}, "preInstantiateCount": -3}}})");
    // A fullPath starts at Assets/Resources and keeps the extension, whereas the "$asset"
    // reference to this storage above is a resource path without either.
    folder.Write("assets/Resources/Content/Screens.asset", R"({"$type": "ScreensStorage",
        "prefabs": {"Start": {"link": {"fullPath": "Assets/Resources/Screens/Start.prefab"}}}})");
    folder.Write("assets/Resources/Managers/Game.prefab", R"({"$type": "GameObject", "name": "Game"})");
    folder.Write("assets/Resources/Managers/Gui.prefab", R"({"$type": "GameObject", "name": "Gui"})");
    folder.Write("assets/Resources/Screens/Start.prefab", R"({"$type": "GameObject", "name": "Start"})");
    folder.Write("assets/Resources/Content/Settings.asset", R"({"$type": "CsSettings", "value": 7})");
  }

  // Builds one JSON pair without braces or comma, which the caller adds: Entry("ab", "X.prefab")
  // gives "ab": "Assets/Resources/X.prefab". Nothing is escaped, so both arguments must be free of
  // quotes and backslashes.
  static std::string Entry(const char* guid, const std::string& resource) {
    return std::string("\"") + guid + "\": \"Assets/Resources/" + resource + "\"";
  }

  // Fetched on each call instead of being kept in the fixture, so that first use falls after a
  // test has finished changing the files.
  static ContentStorage& Storage() { return ContentStorage::Instance(); }

  testsupport::TempFolder folder;
};

TEST_F(ContentStorageTest, ATemplateIsLoadedOnceThroughItsLinkAndGetsOnePool) {
  Ref<GameObject> game = Storage().PrefabByType(AlwaysExistingManagerType::Game);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Name(), "Game");
  EXPECT_EQ(Storage().PrefabByType(AlwaysExistingManagerType::Game), game);

  // InstanceIfExist does not create the manager, so a non-null result shows that the lookup did.
  PoolManager* manager = PoolManager::InstanceIfExist();
  ASSERT_NE(manager, nullptr);
  // Two lookups of the same key have run by now, so the second one reused the pool.
  EXPECT_EQ(manager->Pools().size(), 1u);
  // A pool is found by the template object itself, not by its name or key.
  ASSERT_NE(manager->FindPool(game.Get()), nullptr);
  EXPECT_EQ(manager->FindPool(game.Get())->GetGameObject()->Name(), "GamePool");
  EXPECT_EQ(manager->FindPool(game.Get())->GetStackLenght(), 0);  // a pool is made, not filled

  // A storage reached by resource path serves its keys the same way.
  Ref<GameObject> start = Storage().PrefabByType(GuiScreenType::Start);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->Name(), "Start");
  // One pool per template: Game's and now Start's.
  EXPECT_EQ(manager->Pools().size(), 2u);
}

TEST_F(ContentStorageTest, AnEntryThatDoesNotUsePoolsMakesNone) {
  Ref<GameObject> gui = Storage().PrefabByType(AlwaysExistingManagerType::GuiManager);
  ASSERT_TRUE(gui);
  EXPECT_EQ(gui->Name(), "Gui");
  EXPECT_EQ(PoolManager::InstanceIfExist(), nullptr);
}

TEST_F(ContentStorageTest, WhatCannotBeFoundGivesNoneAndALogLine) {
  // fetch is a plain function pointer, so the lambdas below can capture nothing; they reach the
  // storage through the static Storage().
  struct Case {
    const char* what;
    Ref<GameObject> (*fetch)();
    const char* logged;
  };
  // The cases stop at different stages of a lookup: no storage for the key type, no entry for the
  // key, a link that does not load, and a loaded asset of the wrong kind. Each stage has its own
  // message.
  const Case cases[] = {
      {"a key without an entry", [] { return Storage().PrefabByType(AlwaysExistingManagerType::None); },
       "ContentStorage: no entry for AlwaysExistingManagerType.None"},
      {"a GUID the table does not know",
       [] { return Storage().PrefabByType(AlwaysExistingManagerType::Scheduler); },
       "ContentStorage: can't load the asset of AlwaysExistingManagerType.Scheduler"},
      {"an asset that is not a scene object",
       [] { return Storage().PrefabByType(AlwaysExistingManagerType::Statistics); },
       "ContentStorage: the asset of AlwaysExistingManagerType.Statistics is not a scene object"},
      {"a storage that is not set", [] { return Storage().PrefabByType(GuiPopupType::Test); },
       "ContentStorage: no storage for GuiPopupType"},
      {"a key of a template that is missing", [] { return Storage().PrefabByType(GuiScreenType::Win); },
       "ContentStorage: no entry for GuiScreenType.Win"},
      {"a key type without a storage", [] { return Storage().PrefabByType(3); },
       "ContentStorage: no storage for int"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.fetch()) << c.what;
    // The sink keeps the lines of earlier cases, so each case needs a text of its own to prove
    // anything.
    EXPECT_TRUE(LogSink().Contains(LogType::Warning, c.logged)) << c.what;
  }
  // An unknown GUID leaves two lines: this Info line from the GUID table and the Warning from the
  // storage checked in the loop.
  EXPECT_TRUE(LogSink().Contains(LogType::Info, std::string("can't find path for Guid : ") + kUnknownGuid));
  // A failed lookup must not bring the pool manager into being as a side effect.
  EXPECT_EQ(PoolManager::InstanceIfExist(), nullptr);
}

TEST_F(ContentStorageTest, ANegativePreparedCountIsLoggedOnceAndTakenAsNone) {
  // Both kinds of lookup go through the same faulty entry, so the count of one warning below shows
  // that the second does not report it again.
  EXPECT_TRUE(Storage().PrefabByType(AlwaysExistingManagerType::TouchManager));
  EXPECT_TRUE(Storage().OriginalObjectByType(AlwaysExistingManagerType::TouchManager));
  const std::string logged =
      "ContentStorage: AlwaysExistingManagerType.TouchManager: preInstantiateCount -3 is negative; using 0";
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, logged));
  EXPECT_EQ(LogSink().Count(LogType::Warning), 1u);
  Ref<tapfit::AlwaysExistingManagersStorage> managers =
      engine::Resources::Load<tapfit::AlwaysExistingManagersStorage>("Content/Managers");
  ASSERT_TRUE(managers);
  // The entry itself now holds 0 instead of the -3 in the file, so code that reads it later needs
  // no check of its own.
  EXPECT_EQ(managers->Prefabs().at(AlwaysExistingManagerType::TouchManager).preInstantiateCount, 0);

  // The same rule for an entry made in code.
  const tapfit::AssetLinkWrapper made(managers.Get(), true, -1);
  EXPECT_EQ(made.preInstantiateCount, 0);
  EXPECT_TRUE(LogSink().Contains(
      LogType::Warning, "AssetLinkWrapper of Managers: preInstantiateCount -1 is negative; using 0"));
}

TEST_F(ContentStorageTest, TheOriginalObjectIsTheLinkedAssetOfAnyKind) {
  Ref<engine::Object> settings = Storage().OriginalObjectByType(AlwaysExistingManagerType::Statistics);
  ASSERT_TRUE(settings);
  // The lookup returns the base type, so the concrete type has to be checked at run time.
  auto* typed = dynamic_cast<CsSettings*>(settings.Get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->value, 7);

  // Also for a template, without making a pool.
  EXPECT_EQ(Storage().OriginalObjectByType(AlwaysExistingManagerType::Game).Get(),
            engine::Resources::Load("Managers/Game").Get());
  // Game's entry does use pools, so it is the kind of lookup, not the entry, that keeps the pool
  // manager from being made.
  EXPECT_EQ(PoolManager::InstanceIfExist(), nullptr);
  // SetUp gives ContentStorage.asset no storage for levels, so the result is empty.
  EXPECT_FALSE(Storage().OriginalObjectByType(LevelType::Level1));
}

TEST_F(ContentStorageTest, WithoutTheAssetEveryLookupGivesNone) {
  // Has to come before the first Storage() call, which would otherwise load the asset.
  std::filesystem::remove(folder.Path() / "assets/Resources/ContentStorage.asset");
  EXPECT_FALSE(Storage().PrefabByType(AlwaysExistingManagerType::Game));
  EXPECT_TRUE(
      LogSink().Contains(LogType::Warning, "No instance of ContentStorage found, using default values"));
  // The default instance has no storages set, so the lookup ends at its first stage instead of
  // failing on a missing object.
  EXPECT_TRUE(
      LogSink().Contains(LogType::Warning, "ContentStorage: no storage for AlwaysExistingManagerType"));
}

// The repository's assets folder: CTest runs from the repository root; by hand, it is found above the
// executable.
std::string ShippedAssets() {
  namespace fs = std::filesystem;
  // With an error code, a folder that cannot be examined counts as having no such file instead of
  // throwing.
  std::error_code error;
  for (fs::path dir = fs::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_regular_file(dir / "assets/Resources/ContentStorage.asset", error))
      return (dir / "assets").string();
    // The parent of the root is the root itself, so the path never becomes empty for an absolute
    // start: /a/b, /a, / and then / again without end.
    if (dir == dir.root_path()) break;
  }
  const fs::path exe = fs::canonical("/proc/self/exe", error);
  for (fs::path dir = exe.parent_path(); !error && !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_regular_file(dir / "assets/Resources/ContentStorage.asset", error))
      return (dir / "assets").string();
    if (dir == dir.root_path()) break;
  }
  // Failure is not reported here; the ASSERT on DoesInstanceExist in the test below is what makes
  // it visible.
  return "assets";
}

// The shipped content: every always-existing manager has a template whose root carries the manager.
class ShippedContentTest : public testsupport::EngineTest {
 protected:
  // Points at the real assets and writes nothing, so the result depends on the content in the
  // repository.
  void SetUp() override {
    const std::string assets = ShippedAssets();
    Engine().GetApplication().SetDataPath(assets);
    Engine().GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
  }
};

TEST_F(ShippedContentTest, EveryAlwaysExistingManagerHasATemplateCarryingIt) {
  // The name is both the expected name of the template's root and, after "tapfit::", the
  // registered type name. It is listed by hand because it does not always match the key: Game goes
  // with GameManager.
  struct Manager {
    AlwaysExistingManagerType type;
    const char* name;
  };
  const Manager managers[] = {{AlwaysExistingManagerType::GuiManager, "GuiManager"},
                              {AlwaysExistingManagerType::TouchManager, "TouchManager"},
                              {AlwaysExistingManagerType::Statistics, "StatisticsManager"},
                              {AlwaysExistingManagerType::Game, "GameManager"},
                              {AlwaysExistingManagerType::Scheduler, "SchedulerManager"}};
  // Without the asset, Instance() would hand out default values and the loop would fail on its
  // first manager with a less direct message.
  ASSERT_TRUE(ContentStorage::DoesInstanceExist());
  for (const Manager& manager : managers) {
    Ref<GameObject> prefab = ContentStorage::Instance().PrefabByType(manager.type);
    ASSERT_TRUE(prefab) << manager.name;
    EXPECT_EQ(prefab->Name(), manager.name);
    const std::string typeName = std::string("tapfit::") + manager.name;
    // Looking the type up by text spares this test the managers' headers, but the type has to be
    // registered in the test program.
    const engine::TypeInfo* type = engine::TypeRegistry::FindByName(typeName);
    ASSERT_NE(type, nullptr) << typeName << " is not built yet";
    EXPECT_NE(prefab->GetComponent(*type), nullptr) << manager.name;
  }
  EXPECT_EQ(PoolManager::InstanceIfExist(), nullptr);  // managers are never pooled
  // Any warning or error during the lookups fails the test, even if each template was found; Info
  // lines such as the GUID table's timing are allowed.
  for (const engine::LogEntry& entry : LogSink().Entries())
    EXPECT_EQ(entry.type, LogType::Info) << entry.message;
}

}  // namespace content_storage_test
