#pragma once
// A link to an asset by the GUID the editor gave it (or by project path). The GUID becomes a project path
// through GUIDMapper; a path under "Resources/" loads through the engine's resources, one under
// "StreamingAssets/" as a file request. The link keeps what it loaded until Unload.
//
// In asset files a link is written {"assetGUID": "<guid>"} or, without a GUID table,
// {"fullPath": "Assets/Resources/Screens/Start.prefab"}. A path that would leave the project data folder
// (rooted, "..", backslashes, or a streaming file that resolves outside its folder through a symbolic
// link) is refused with an error in every build and loads nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/assets/Asset.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/FileRequest.h"

namespace tapfit {

class AssetLink : public Asset {
 public:
  static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
  static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

  using Request = std::shared_ptr<engine::FileRequest>;

  AssetLink() = default;
  explicit AssetLink(std::string path);
  // A link for an editor object: nothing is recorded at run time, so it resolves through its GUID only.
  explicit AssetLink(const engine::Object* asset);
  // A copy shares what is loaded, but not the original's pending asynchronous loads.
  AssetLink(const AssetLink& other);
  AssetLink& operator=(const AssetLink& other);
  ~AssetLink() override = default;

  // The GUID, as the editor sets it.
  const std::string& AssetGUID() const { return assetGUID; }
  void SetAssetGUID(std::string guid) {
    assetGUID = std::move(guid);
    guidAsked_ = false;
  }

  // The project path; asked of GUIDMapper on first use when none was given.
  const std::optional<std::string>& FullPath();
  bool IsAssetExists();
  // The file name without folder and extension.
  const std::string& Name();
  // The path below "Resources/" without extension, or empty.
  const std::string& ResourcePath();
  // The full path in the engine's streaming-assets folder, or empty.
  const std::string& StreamingAssetPath();
  // The request address of the streaming asset, or empty.
  const std::string& WWWStreamingAssetPath();
  bool IsResource() { return !ResourcePath().empty(); }
  bool IsStreamingAsset() { return !StreamingAssetPath().empty(); }

  bool IsLoaded() const override;
  void Load() override;
  void LoadAsync(std::function<void()> callback) override;
  void Unload() override;

  // Loaded first (synchronously) when needed. GetAsset is none for a streaming asset: its data is the
  // request of GetWWW. GetInstance is a new copy of the asset.
  engine::Ref<engine::Object> GetAsset();
  engine::Ref<engine::Object> GetInstance();
  Request GetWWW();
  // At once when loaded; otherwise once the asynchronous load completes, with none if it failed. A link
  // without a usable path never calls back.
  void GetAssetAsync(std::function<void(engine::Ref<engine::Object>)> callback);
  void GetInstanceAsync(std::function<void(engine::Ref<engine::Object>)> callback);
  void GetWWWAsync(std::function<void(Request)> callback);

 private:
  // False (logged in every build) for a path that would lead outside its folder.
  bool MayLoad();
  bool Refuse(std::string_view why);
  // Runs `then` on the main thread once `isDone` holds, unless this link is gone by then.
  void WhenDone(std::function<bool()> isDone, std::function<void()> then);
  void FinishRequest(const Request& request);

  std::string assetGUID;
  std::optional<std::string> fullPath;
  std::optional<std::string> resourcePath;
  std::optional<std::string> name;
  std::optional<std::string> streamingAssetPath;
  std::optional<std::string> cachedWWWStreamingAssetPath;
  engine::Ref<engine::Object> loadedAsset;
  Request loadedWWW;
  bool guidAsked_ = false;
  std::shared_ptr<char> life_ = std::make_shared<char>();  // watched by pending continuations

  REFLECT(AssetLink, "Serializable", FIELD(assetGUID, attr::SerializeField),
          FIELD(fullPath, attr::SerializeField), FIELD(resourcePath, attr::Private),
          FIELD(name, attr::Private), FIELD(streamingAssetPath, attr::Private),
          FIELD(cachedWWWStreamingAssetPath, attr::Private), FIELD(loadedAsset, attr::Private))
};

}  // namespace tapfit
