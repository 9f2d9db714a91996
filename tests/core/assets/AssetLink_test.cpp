/*
 * Checks how an AssetLink finds, loads and releases what it names, using a small asset tree
 * written to a temporary folder. A path below Resources goes to the resource loader, one below
 * StreamingAssets becomes a file request, and a GUID is first turned into a path by a table.
 * Synchronous calls finish before they return, while a load started asynchronously delivers its
 * callback when the test steps a frame. SetUp gives the engine its folders before a test makes
 * links. Further tests cover refused paths, copies and a link destroyed during its load.
 */
#include "core/assets/AssetLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/ScriptableObject.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace asset_link_test {

using engine::LogType;
using engine::Object;
using engine::Ref;
using tapfit::AssetLink;
using namespace std::chrono_literals;

class AlScreen : public engine::ScriptableObject {
 public:
  // Defaults to 0 while Start.asset holds 3, so finding 3 in a test shows that the value came from
  // the file.
  int order = 0;
  REFLECT_DERIVED(AlScreen, engine::ScriptableObject, FIELD(order))
};

// A settings asset holding links, as the content storage does.
class AlLinks : public engine::ScriptableObject {
 public:
  AssetLink byPath;
  std::map<int, AssetLink> byKey;
  REFLECT_DERIVED(AlLinks, engine::ScriptableObject, FIELD(byPath), FIELD(byKey))
};

constexpr auto kPatience = 10s;  // a file read that takes this long has hung

class AssetLinkTest : public testsupport::EngineTest {
 protected:
  explicit AssetLinkTest(engine::EngineOptions options = {}) : EngineTest(options) {}

  // Runs before each test body. Links spell the folder "Assets/" while the disk has "assets/", so
  // the prefix stands for the data path: Assets/Resources/Screens/Start.asset is
  // assets/Resources/Screens/Start.asset in the temporary folder.
  void SetUp() override {
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
    Engine().GetApplication().SetStreamingAssetsPath(streaming());
    Engine().GetResources().AddSource(std::make_shared<engine::ResourceFiles>());
    folder.Write("assets/Resources/Screens/Start.asset", R"({"$type": "AlScreen", "order": 3})");
    folder.Write("assets/Resources/Screens/Win.prefab", R"({"$type": "GameObject", "name": "Win"})");
    folder.Write("assets/StreamingAssets/Sounds/a.caf", "sound");
  }

  std::string streaming() const { return folder.PathText() + "/assets/StreamingAssets"; }
  bool Logged(LogType type, std::string_view text) { return LogSink().Contains(type, text); }

  testsupport::TempFolder folder;
};

TEST_F(AssetLinkTest, AResourcePathLoadsThroughTheResourceLoader) {
  AssetLink link("Assets/Resources/Screens/Start.asset");
  EXPECT_EQ(link.ResourcePath(), "Screens/Start");
  EXPECT_EQ(link.Name(), "Start");
  EXPECT_EQ(link.StreamingAssetPath(), "");
  EXPECT_TRUE(link.IsResource());
  EXPECT_FALSE(link.IsStreamingAsset());
  // Making the link loads nothing: its path is known, but IsLoaded stays false until GetAsset
  // loads on demand.
  EXPECT_TRUE(link.IsAssetExists());
  EXPECT_FALSE(link.IsLoaded());

  Ref<Object> asset = link.GetAsset();
  ASSERT_TRUE(asset);
  // The link hands out the loader's own object, not a copy, which is why unloading the link also
  // clears the reference held here.
  EXPECT_EQ(asset, engine::Resources::Load("Screens/Start"));
  EXPECT_TRUE(link.IsLoaded());
  EXPECT_EQ(link.GetWWW(), nullptr);

  link.Unload();
  EXPECT_FALSE(link.IsLoaded());
  EXPECT_FALSE(asset);  // the engine unloaded it
  EXPECT_FALSE(Engine().GetResources().IsLoaded("Screens/Start"));
}

TEST_F(AssetLinkTest, InstancesAreNewCopiesOfTheLoadedAsset) {
  AssetLink settings("Assets/Resources/Screens/Start.asset");
  // GetInstance loads the asset if needed and then copies it, so the field value 3 is carried over
  // while the two objects differ.
  Ref<Object> copy = settings.GetInstance();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, settings.GetAsset());
  auto* screen = dynamic_cast<AlScreen*>(copy.Get());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->order, 3);

  AssetLink prefab("Assets/Resources/Screens/Win.prefab");
  Ref<engine::GameObject> object = prefab.GetInstance().As<engine::GameObject>();
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Name(), "Win(Clone)");
  EXPECT_EQ(engine::GameObject::Find("Win(Clone)"), object.Get());  // in the scene, unlike the template
}

TEST_F(AssetLinkTest, AStreamingPathLoadsByAFileRequest) {
  AssetLink link("Assets/StreamingAssets/Sounds/a.caf");
  EXPECT_EQ(link.StreamingAssetPath(), streaming() + "/Sounds/a.caf");
  EXPECT_EQ(link.WWWStreamingAssetPath(), "file://" + streaming() + "/Sounds/a.caf");
  EXPECT_EQ(link.ResourcePath(), "");
  EXPECT_EQ(link.Name(), "a");
  EXPECT_TRUE(link.IsStreamingAsset());

  EXPECT_FALSE(link.GetAsset());  // only the request holds a streaming asset
  // The synchronous call waits for the read to end, so the request is done without a Step.
  AssetLink::Request request = link.GetWWW();
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Text(), "sound");
  EXPECT_TRUE(link.IsLoaded());

  // Unload disposes the request even though the test still holds a pointer to it, so a kept
  // request cannot be relied on afterwards.
  link.Unload();
  EXPECT_TRUE(request->IsDisposed());
  EXPECT_FALSE(link.IsLoaded());
}

TEST_F(AssetLinkTest, AFailedFileRequestIsLoggedAndLeavesNothingLoaded) {
  AssetLink missing("Assets/StreamingAssets/Sounds/missing.caf");
  // A failed read gives null instead of a request to inspect; the cause is found in the log.
  EXPECT_EQ(missing.GetWWW(), nullptr);
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_TRUE(Logged(LogType::Error, "AssetLink Error WWW :: file not found: " + streaming()));

  // On an Android device the folder is inside the package, which only "jar:" addresses reach.
  Engine().GetApplication().SetPlatform(engine::RuntimePlatform::Android);
  // The file is there on disk, so this failure comes from the form of the address alone.
  AssetLink packaged("Assets/StreamingAssets/Sounds/a.caf");
  EXPECT_EQ(packaged.WWWStreamingAssetPath(), "jar:file://" + streaming() + "/Sounds/a.caf");
  EXPECT_EQ(packaged.GetWWW(), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, "AssetLink Error WWW :: jar: addresses are not supported"));
}

TEST_F(AssetLinkTest, GetAssetAsyncOnALoadedLinkCallsBackBeforeReturning) {
  AssetLink link("Assets/Resources/Screens/Start.asset");
  ASSERT_TRUE(link.GetAsset());
  Ref<Object> received;
  int calls = 0;
  // The callback runs inside this call, so whatever it touches has to be ready beforehand.
  link.GetAssetAsync([&](Ref<Object> asset) {
    received = asset;
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(received, link.GetAsset());
}

// Unlike GetAssetAsync, LoadAsync makes no call for a link that is already loaded, so code that
// waits for the callback has to check IsLoaded first. The three frames rule out a call that is
// merely late.
TEST_F(AssetLinkTest, LoadAsyncOnALoadedLinkNeverCallsBack) {
  AssetLink link("Assets/Resources/Screens/Start.asset");
  link.Load();
  int calls = 0;
  link.LoadAsync([&] { ++calls; });
  Step(3);
  EXPECT_EQ(calls, 0);
}

TEST_F(AssetLinkTest, AnAsynchronousResourceLoadCallsBackOnALaterFrame) {
  AssetLink link("Assets/Resources/Screens/Start.asset");
  int calls = 0;
  Ref<Object> received;
  link.GetAssetAsync([&](Ref<Object> asset) {
    received = asset;
    ++calls;
  });
  // Nothing is delivered inside the call itself: the asset arrives with the next Step. The two
  // further steps at the end show that the callback is made once.
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(link.IsLoaded());

  Step();
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(received);
  EXPECT_EQ(received, engine::Resources::Load("Screens/Start"));
  EXPECT_TRUE(link.IsLoaded());
  Step(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(AssetLinkTest, AnAsynchronousFileRequestCallsBackOnceItHasCompleted) {
  AssetLink link("Assets/StreamingAssets/Sounds/a.caf");
  AssetLink::Request received;
  int calls = 0;
  link.GetWWWAsync([&](AssetLink::Request request) {
    received = request;
    ++calls;
  });
  EXPECT_EQ(calls, 0);
  // The running request is the link's while it loads.
  ASSERT_NE(link.GetWWW(), nullptr);
  // Waiting here makes it certain that the read has ended, so a single Step is enough to deliver
  // the callback, however slow the disk is.
  ASSERT_TRUE(link.GetWWW()->WaitFor(kPatience));

  Step();
  EXPECT_EQ(calls, 1);
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->Text(), "sound");

  AssetLink missing("Assets/StreamingAssets/Sounds/missing.caf");
  bool missingCalled = false;
  // Starts as a real request, so finding null afterwards shows that the callback passed null.
  AssetLink::Request missingReceived = engine::FileRequest::Get("x");
  missing.GetWWWAsync([&](AssetLink::Request request) {
    missingCalled = true;
    missingReceived = request;
  });
  ASSERT_TRUE(missing.GetWWW()->WaitFor(kPatience));
  Step();
  EXPECT_TRUE(missingCalled);
  EXPECT_EQ(missingReceived, nullptr);  // the load failed: called back with none
  EXPECT_FALSE(missing.IsLoaded());
}

TEST_F(AssetLinkTest, ALinkWithoutAUsablePathLoadsNothingAndNeverCallsBack) {
  AssetLink link("Assets/Textures/splash.png");
  // No such file was written: IsAssetExists reports that the link has a path, not that the disk
  // has the file.
  EXPECT_TRUE(link.IsAssetExists());
  EXPECT_FALSE(link.IsResource());
  EXPECT_FALSE(link.IsStreamingAsset());
  EXPECT_FALSE(link.GetAsset());
  int calls = 0;
  link.LoadAsync([&] { ++calls; });
  link.GetAssetAsync([&](Ref<Object>) { ++calls; });
  Step(3);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(link.IsLoaded());
}

TEST_F(AssetLinkTest, PathsLeadingOutOfTheDataFolderAreRefused) {
  // Lies beside the assets folder, exactly where the first path leads: two levels up from
  // assets/Resources. A null result there cannot be put down to a missing file.
  folder.Write("secret.asset", R"({"$type": "AlScreen"})");
  for (const char* path : {"Assets/Resources/../../secret.asset", "/tmp/Resources/secret.asset",
                           "Assets/StreamingAssets/../../../secret.asset", "Assets\\Resources\\x.asset"}) {
    AssetLink link(path);
    EXPECT_FALSE(link.GetAsset()) << path;
    EXPECT_EQ(link.GetWWW(), nullptr) << path;
    EXPECT_TRUE(Logged(LogType::Error, "AssetLink refused the path \"" + std::string(path) + "\"")) << path;
  }
}

// The debug gate is shut in a release build: refusing an unsafe path is still reported, the chatter is not.
class AssetLinkReleaseTest : public AssetLinkTest {
 protected:
  AssetLinkReleaseTest() : AssetLinkTest(ReleaseBuild()) {}
};

TEST_F(AssetLinkReleaseTest, PathsThatResolveOutsideTheirFolderAreRefusedInEveryBuild) {
  namespace fs = std::filesystem;
  // These files exist outside the assets folder. The links below reach them by a file link, a
  // linked directory and a link under Resources, so those paths look ordinary as text and only
  // resolving them shows where they end.
  folder.Write("secret/leak.caf", "topsecret");
  folder.Write("secret/Leak.asset", "topsecret");
  fs::create_symlink(folder.Path() / "secret/leak.caf", folder.Path() / "assets/StreamingAssets/leak.caf");
  fs::create_directory_symlink(folder.Path() / "secret", folder.Path() / "assets/StreamingAssets/Shared");
  fs::create_symlink(folder.Path() / "secret/Leak.asset", folder.Path() / "assets/Resources/Leak.asset");
  struct Case {
    const char* path;
    std::string logged;
  };
  const std::string outside = "\": it resolves outside the streaming-assets folder";
  const Case cases[] = {
      {"Assets/Resources/../../secret/Leak.asset", "AssetLink refused the path \"Assets/Resources/../../"},
      {"Assets/StreamingAssets/leak.caf",
       "AssetLink refused the path \"Assets/StreamingAssets/leak.caf" + outside},
      {"Assets/StreamingAssets/Shared/leak.caf",
       "AssetLink refused the path \"Assets/StreamingAssets/Shared/leak.caf" + outside},
      // Resource files are confined by the engine's loader.
      {"Assets/Resources/Leak.asset", "Resources: refused the resource path \"Leak\""},
  };
  for (const Case& c : cases) {
    AssetLink link(c.path);
    EXPECT_FALSE(link.GetAsset()) << c.path;
    EXPECT_EQ(link.GetWWW(), nullptr) << c.path;
    EXPECT_TRUE(Logged(LogType::Error, c.logged)) << c.path;
  }
  // A refusal may name the path, but no log entry may quote the content of the file.
  for (const engine::LogEntry& entry : LogSink().Entries())
    EXPECT_EQ(entry.message.find("topsecret"), std::string::npos) << entry.message;

  // In the default build the same lookup logs Info lines, as the GUID test below checks.
  AssetLink unknown;
  unknown.SetAssetGUID("g-unknown");
  EXPECT_FALSE(unknown.GetAsset());
  EXPECT_EQ(LogSink().Count(LogType::Info), 0u);  // the table's chatter stays behind the gate
}

TEST_F(AssetLinkTest, AGuidResolvesThroughTheTable) {
  folder.Write("assets/StreamingAssets/guids", R"({"g-start": "Assets/Resources/Screens/Start.asset"})");
  AssetLink link;
  link.SetAssetGUID("g-start");
  ASSERT_TRUE(link.FullPath().has_value());
  EXPECT_EQ(*link.FullPath(), "Assets/Resources/Screens/Start.asset");
  EXPECT_TRUE(link.GetAsset());

  AssetLink unknown;
  unknown.SetAssetGUID("g-unknown");
  EXPECT_FALSE(unknown.IsAssetExists());
  EXPECT_FALSE(unknown.GetAsset());
  EXPECT_TRUE(Logged(LogType::Info, "GUIDMapper.Log can't find path for Guid : g-unknown"));
  // IsAssetExists and GetAsset both needed the path, yet the unknown GUID is logged once, and one
  // parse of the table served both links.
  EXPECT_EQ(LogSink().Count(LogType::Info), 2u);  // the parse, then the unknown GUID once
}

TEST_F(AssetLinkTest, LinksInASettingsFileNameTheirAssetByPathOrGuid) {
  folder.Write("assets/StreamingAssets/guids", R"({"g-win": "Assets/Resources/Screens/Win.prefab"})");
  folder.Write("assets/Resources/Links.asset", R"({"$type": "AlLinks",
    "byPath": {"fullPath": "Assets/Resources/Screens/Start.asset"}, "byKey": {"2": {"assetGUID": "g-win"}}})");
  Ref<AlLinks> links = engine::Resources::Load<AlLinks>("Links");
  ASSERT_TRUE(links);
  EXPECT_EQ(links->byPath.GetAsset(), engine::Resources::Load("Screens/Start"));
  ASSERT_EQ(links->byKey.count(2), 1u);
  EXPECT_EQ(links->byKey.at(2).GetAsset(), engine::Resources::Load("Screens/Win"));
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

TEST_F(AssetLinkTest, APendingLoadOfADestroyedLinkIsDropped) {
  // Held by pointer so that the link can be destroyed while its load is pending. A live link would
  // have called back after one Step; here two pass without a call.
  auto link = std::make_unique<AssetLink>("Assets/Resources/Screens/Start.asset");
  int calls = 0;
  link->LoadAsync([&] { ++calls; });
  link.reset();
  Step(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(AssetLinkTest, ACopySharesWhatIsLoaded) {
  AssetLink link("Assets/Resources/Screens/Start.asset");
  link.Load();
  // The copy counts as loaded at once, without a load of its own, and gives the same object.
  AssetLink copy = link;
  EXPECT_TRUE(copy.IsLoaded());
  EXPECT_EQ(copy.GetAsset(), link.GetAsset());
  // Copy returns the link itself by reference and makes no new one.
  EXPECT_EQ(&copy.Copy(), &copy);
}

}  // namespace asset_link_test
