/*
 * Turns a GUID or a project path into a loaded asset, a copy of it, or a finished file request.
 * The path is resolved on first use, and the folder name found in it decides which of two loaders
 * runs; the strings derived from it are kept for later calls. Both loaders check the path first
 * and put their result in one of two shared slots, from which the getters then answer.
 * Asynchronous loads finish through a per-frame watcher, which drops the continuation when the
 * link has been destroyed or assigned over.
 */
#include "core/assets/AssetLink.h"

#include <chrono>
#include <thread>
#include <typeinfo>

#include "core/assets/AssetLinkRunner.h"
#include "core/assets/GUIDMapper.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceStore.h"
#include "foundation/debug/CustomDebug.h"
#include "util/PathUtils.h"

namespace tapfit {
namespace {

// A scene object or component is instantiated; any other asset is copied field by field into a new
// object of its reflected type, which the resource store keeps alive.
engine::Ref<engine::Object> CopyOf(engine::Object* original) {
  if (!original) return {};
  if (auto* object = dynamic_cast<engine::GameObject*>(original)) return engine::Instantiate(object);
  if (auto* component = dynamic_cast<engine::Component*>(original)) return engine::Instantiate(component);
  // Taking typeid of the dereferenced object gives its run-time type, so an asset held through the
  // base pointer is copied as its derived type.
  const engine::TypeInfo* type = engine::TypeRegistry::FindByTypeIndex(typeid(*original));
  std::unique_ptr<engine::Object> copy = type && type->CreateObject ? type->CreateObject() : nullptr;
  // Covers both a type that isn't registered and one that has no way to create an object, so type
  // is never null below this block.
  if (!copy) {
    CustomDebug::LogError("AssetLink can't copy the asset " + original->Name());
    return {};
  }
  // A copy of "Start" is named "Start(Clone)".
  copy->SetName(original->Name() + "(Clone)");
  void* to = type->FromObject(copy.get());
  void* from = type->FromObject(original);
  for (const engine::FieldInfo& field : type->AllFields()) {
    // Fields that are not serialized, or whose type can't be assigned, keep the value the new
    // object was created with.
    if (field.serialized && field.type->CopyAssign)
      field.type->CopyAssign(field.Address(to), field.Address(from));
  }
  return engine::Ref<engine::Object>(engine::Engine::Current().GetResources().Adopt(std::move(copy)));
}

// The text after the first `folder` in `path`, or none.
std::optional<std::string_view> After(std::string_view path, std::string_view folder) {
  const std::size_t at = path.find(folder);
  if (at == std::string_view::npos) return std::nullopt;
  return path.substr(at + folder.size());
}

}  // namespace

AssetLink::AssetLink(std::string path) : fullPath(std::move(path)) {}

AssetLink::AssetLink(const engine::Object*) {}

// life_ is left out of the list, so its default initializer gives the copy a token of its own.
// Sharing the original's token would keep the original's continuations running after it is
// destroyed, for as long as the copy lives.
AssetLink::AssetLink(const AssetLink& other)
    : Asset(other),
      assetGUID(other.assetGUID),
      fullPath(other.fullPath),
      resourcePath(other.resourcePath),
      name(other.name),
      streamingAssetPath(other.streamingAssetPath),
      cachedWWWStreamingAssetPath(other.cachedWWWStreamingAssetPath),
      loadedAsset(other.loadedAsset),
      loadedWWW(other.loadedWWW),
      guidAsked_(other.guidAsked_) {}

AssetLink& AssetLink::operator=(const AssetLink& other) {
  if (this == &other) return *this;
  // Copying strings can throw; doing it into a local first means such a failure leaves this link
  // as it was.
  AssetLink copy(other);
  assetGUID = std::move(copy.assetGUID);
  fullPath = std::move(copy.fullPath);
  resourcePath = std::move(copy.resourcePath);
  name = std::move(copy.name);
  streamingAssetPath = std::move(copy.streamingAssetPath);
  cachedWWWStreamingAssetPath = std::move(copy.cachedWWWStreamingAssetPath);
  loadedAsset = std::move(copy.loadedAsset);
  loadedWWW = std::move(copy.loadedWWW);
  guidAsked_ = copy.guidAsked_;
  life_ = std::make_shared<char>();  // continuations of what this link held no longer apply
  return *this;
}

const std::optional<std::string>& AssetLink::FullPath() {
  // A path that was given takes precedence over the GUID, which is then never looked up.
  if (!fullPath && !guidAsked_) {
    guidAsked_ = true;  // an unknown GUID is asked about (and logged) once per link
    fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
  }
  return fullPath;
}

bool AssetLink::IsAssetExists() {
  const std::optional<std::string>& path = FullPath();
  return path && !path->empty();
}

// For "Assets/Resources/Screens/Start.prefab" the last slash is at 24, so the name starts at 25;
// the dot at 30 cuts the extension and "Start" remains. Without a path the name is empty.
const std::string& AssetLink::Name() {
  if (!name) {
    std::string_view path = FullPath() ? std::string_view(*FullPath()) : std::string_view();
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the name
    // starts at 4, so nothing is cut and the result is "c".
    if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos && dot >= nameStart)
      path = path.substr(0, dot);
    name = std::string(path.substr(std::min(nameStart, path.size())));
  }
  return *name;
}

const std::string& AssetLink::ResourcePath() {
  if (!resourcePath) {
    // "Assets/Resources/Screens/Start.prefab" holds the folder at 7, and skipping its 10
    // characters leaves "Screens/Start.prefab", which becomes "Screens/Start". An empty result is
    // stored too and marks the link as not being a resource.
    const std::optional<std::string_view> below =
        FullPath() ? After(*FullPath(), RESOURCE_FOLDER) : std::nullopt;
    resourcePath = below ? PathUtils::RemovePathExtension(*below) : std::string();
  }
  return *resourcePath;
}

const std::string& AssetLink::StreamingAssetPath() {
  if (!streamingAssetPath) {
    const std::optional<std::string_view> below =
        FullPath() ? After(*FullPath(), STREAMING_ASSETS_FOLDER) : std::nullopt;
    streamingAssetPath =
        below ? PathUtils::AppendPathComponent(engine::Application::StreamingAssetsPath(), *below)
              : std::string();
  }
  return *streamingAssetPath;
}

const std::string& AssetLink::WWWStreamingAssetPath() {
  if (!cachedWWWStreamingAssetPath) {
    std::string address;
    if (!StreamingAssetPath().empty()) {
      address = PathUtils::AppendWwwFilePrefix(StreamingAssetPath());
      // Only an Android package is opened through "jar:" addresses; elsewhere the prefix would make
      // every request fail.
      if (engine::Application::Platform() == engine::RuntimePlatform::Android)
        address = PathUtils::AppendWwwJarPrefix(address);
    }
    cachedWWWStreamingAssetPath = std::move(address);
  }
  return *cachedWWWStreamingAssetPath;
}

bool AssetLink::IsLoaded() const {
  return static_cast<bool>(loadedAsset) || loadedWWW != nullptr;
}

bool AssetLink::MayLoad() {
  // With no path there is nothing to refuse; the loaders then find neither kind of asset and do
  // nothing.
  if (!IsAssetExists()) return true;
  if (!engine::ResourcePath::IsSafe(*FullPath()))
    return Refuse("it would lead outside the project data folder");
  // The engine's loader confines resource files itself; a streaming file is read from here.
  if (IsStreamingAsset()) {
    const std::string_view folder =
        engine::FileRequest::LocalPath(engine::Application::StreamingAssetsPath());
    // The dereference relies on the test above: a streaming path is non-empty only when the folder
    // was found in the full path.
    if (!engine::ResourcePath::Confine(folder, *After(*FullPath(), STREAMING_ASSETS_FOLDER)))
      return Refuse("it resolves outside the streaming-assets folder");
  }
  return true;
}

// Needs a resolved path, since it is dereferenced for the message. The constant false lets MayLoad
// report and return in one statement.
bool AssetLink::Refuse(std::string_view why) {
  // Straight to the engine log: an unsafe path is reported in every build, not only behind the gate.
  engine::Log::Error("AssetLink refused the path \"" + *FullPath() + "\": " + std::string(why));
  return false;
}

void AssetLink::Load() {
  if (IsLoaded() || !MayLoad()) return;
  // The resource branch is tested first, so it wins for a path that contains both folder names.
  if (IsResource()) {
    loadedWWW.reset();
    loadedAsset = engine::Resources::Load(ResourcePath());
  } else if (IsStreamingAsset()) {
    loadedAsset.Reset();
    Request request = engine::FileRequest::Get(WWWStreamingAssetPath());
    // Blocks the calling thread until the request ends, whether it succeeded or failed, polling
    // once a millisecond.
    while (!request->IsDone())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Must be stored before FinishRequest, which clears the slot only if it holds this same
    // request. In the opposite order a failed request would stay and make the link count as
    // loaded.
    loadedWWW = request;
    FinishRequest(request);
  }
}

// Returns without calling back when something is already loaded or the path is refused, which is
// why the Get...Async methods answer the loaded case themselves.
void AssetLink::LoadAsync(std::function<void()> callback) {
  if (IsLoaded() || !MayLoad()) return;
  if (IsResource()) {
    loadedWWW.reset();
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(ResourcePath());
    WhenDone([request] { return request->IsDone(); },
             [this, request, callback] {
               // The asset may be none after a failed load; the callback runs all the same and has
               // to check.
               loadedAsset = request->Asset();
               if (callback) callback();
             });
  } else if (IsStreamingAsset()) {
    loadedAsset.Reset();
    Request request = engine::FileRequest::Get(WWWStreamingAssetPath());
    loadedWWW = request;
    WhenDone([request] { return request->IsDone(); },
             [this, request, callback] {
               FinishRequest(request);
               if (callback) callback();
             });
  }
}

void AssetLink::FinishRequest(const Request& request) {
  if (request->Error().empty()) return;
  CustomDebug::LogError("AssetLink Error WWW :: " + request->Error());
  request->Dispose();
  // By the time an asynchronous request ends, the link may have been unloaded and hold another
  // request, which must not be dropped for this one's error.
  if (loadedWWW == request) loadedWWW.reset();
}

void AssetLink::WhenDone(std::function<bool()> isDone, std::function<void()> then) {
  AssetLinkRunner* runner = AssetLinkRunner::Instance();
  if (!runner) {
    CustomDebug::LogError("AssetLink can't watch an asynchronous load: no runner");
    return;
  }
  // The continuations capture a bare this, so the weak token is tested before they run. It expires
  // when the link is destroyed or assigned to, as either releases the only strong reference.
  runner->Watch(std::move(isDone), [life = std::weak_ptr<char>(life_), then = std::move(then)] {
    if (!life.expired()) then();
  });
}

void AssetLink::Unload() {
  if (!IsLoaded()) return;
  if (IsResource()) {
    // Comes before the slot is reset below, because the call needs the pointer it holds.
    engine::Resources::UnloadAsset(loadedAsset.Get());
  } else if (IsStreamingAsset()) {
    if (loadedWWW) loadedWWW->Dispose();
  } else {
    return;
  }
  loadedAsset.Reset();
  loadedWWW.reset();
}

engine::Ref<engine::Object> AssetLink::GetAsset() {
  Load();
  return loadedAsset;
}

engine::Ref<engine::Object> AssetLink::GetInstance() {
  Load();
  // Every call makes a separate copy; when nothing was loaded, the null pointer gives an empty
  // reference.
  return CopyOf(loadedAsset.Get());
}

AssetLink::Request AssetLink::GetWWW() {
  Load();
  return loadedWWW;
}

void AssetLink::GetAssetAsync(std::function<void(engine::Ref<engine::Object>)> callback) {
  if (!callback) {
    // Without a callback the call only starts the load in advance.
    LoadAsync(nullptr);
    return;
  }
  if (IsLoaded()) {
    callback(loadedAsset);
    return;
  }
  // The check happens when the load has ended, not when it was requested, so a failed load hands
  // over an empty reference.
  LoadAsync([this, callback] { callback(IsLoaded() ? loadedAsset : engine::Ref<engine::Object>()); });
}

void AssetLink::GetInstanceAsync(std::function<void(engine::Ref<engine::Object>)> callback) {
  if (!callback) {
    LoadAsync(nullptr);
    return;
  }
  if (IsLoaded()) {
    callback(CopyOf(loadedAsset.Get()));
    return;
  }
  // The copy is made inside the continuation, since there is nothing to copy before the load ends.
  LoadAsync(
      [this, callback] { callback(IsLoaded() ? CopyOf(loadedAsset.Get()) : engine::Ref<engine::Object>()); });
}

void AssetLink::GetWWWAsync(std::function<void(Request)> callback) {
  if (!callback) {
    LoadAsync(nullptr);
    return;
  }
  if (IsLoaded()) {
    callback(loadedWWW);
    return;
  }
  LoadAsync([this, callback] { callback(IsLoaded() ? loadedWWW : nullptr); });
}

}  // namespace tapfit
