/*
 * Loads a project's content through the running engine and gathers what is wrong with it into one
 * report. A run first loads the files under Resources/, noting which asset came from which file
 * and which had errors, then reads the GUID table, then follows the content storage's links to the
 * levels and their parts. The later stages rely on the notes of the earlier ones to name files and
 * to keep quiet about faults already reported, so the order matters. The hit window calculation at
 * the end keeps no state and also serves callers outside a run.
 */
#include "game/content/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "core/content/AlwaysExistingManagerType.h"
#include "core/content/CommonPrefabType.h"
#include "core/content/ContentStorage.h"
#include "core/content/GuiPopupType.h"
#include "core/content/GuiScreenType.h"
#include "core/content/LevelType.h"
#include "core/content/PaletteType.h"
#include "core/content/SimpleManagerType.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/GuidTable.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "game/palette/Palette.h"
#include "game/path/CameraAnchor.h"
#include "game/path/MovingPath.h"
#include "game/path/TargetPoint.h"

namespace tapfit {
namespace {

namespace fs = std::filesystem;

// The data path stands for this folder, so the prefix is cut off before a project path is looked
// up on disk.
constexpr std::string_view kProjectFolder = "Assets/";
constexpr std::string_view kStreamingProjectFolder = "Assets/StreamingAssets/";
// Compared with an event's functionName letter for letter.
constexpr std::string_view kFinishEvent = "FinishAnimationCompleted";
constexpr std::string_view kContentStorage = "ContentStorage";  // the settings asset's resource path

// Shortest text that reads back as the same float, so 0.1 prints as 0.1 and not as a long tail of
// digits.
std::string Number(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("?");
}

// "Base/Key" from the level's root; "(root)" for the root itself.
std::string ObjectPath(const engine::Transform* transform, const engine::Transform* root) {
  if (transform == root) return "(root)";
  std::string path;
  // Climbs from the object to the root and puts each parent's name in front: "Key" first, then
  // "Base/Key". The root's own name is left out.
  for (const engine::Transform* at = transform; at && at != root; at = at->Parent())
    path = path.empty() ? at->Name() : at->Name() + "/" + path;
  return path;
}

std::string ObjectPath(const engine::Component& component, const engine::Transform* root) {
  return ObjectPath(component.GetTransform(), root);
}

// Looks only at components on the object itself, not on its children or parents. A component
// without type information cannot be a receiver.
bool HasReceiver(const engine::GameObject& object, std::string_view operation) {
  return std::any_of(object.Components().begin(), object.Components().end(), [&](const auto& component) {
    const engine::TypeInfo* type = component->Type();
    return type && type->FindMethod(operation);
  });
}

// The root counts as inside. A reference that fails this test points at an object outside the
// level's own hierarchy.
bool Inside(const engine::Component& component, const engine::Transform* root) {
  const engine::Transform* transform = component.GetTransform();
  return transform == root || transform->IsChildOf(root);
}

// The longest run of hits, the sampled cycle read as a ring: the end of one cycle joins the start of the
// next.
int LongestRun(const std::vector<bool>& hits) {
  const std::size_t count = hits.size();
  // A ring of nothing but hits has no end, and the double walk below would count it twice, so it
  // is answered here. An empty list also ends here, with 0, before the modulo could divide by
  // zero.
  if (std::all_of(hits.begin(), hits.end(), [](bool hit) { return hit; })) return static_cast<int>(count);
  int longest = 0;
  int run = 0;
  // Two laps let a run cross the seam. For hit, hit, miss, hit the counter goes 1, 2, 0, 1, 2, 3,
  // 0, 1, so the answer is 3, where a single lap would find only 2.
  for (std::size_t i = 0; i < 2 * count; ++i) {
    run = hits[i % count] ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Holds the state of one run. Good for a single Run, because the report is moved out at the end.
class Checker {
 public:
  // Generic strings keep forward slashes on every platform, so the file names joined from them
  // read the same in the report.
  explicit Checker(const fs::path& assets)
      : dataPath_(assets.generic_string()), streamingPath_((assets / "StreamingAssets").generic_string()) {}

  ContentCheckReport Run() {
    // The engine gets the same two folders the checker builds its own file names from, and gets
    // them before the first load.
    engine::ApplicationState& application = engine::Engine::Current().GetApplication();
    application.SetDataPath(dataPath_);
    application.SetStreamingAssetsPath(streamingPath_);
    // Stays in place for the whole run. LoadFile reads the captured entries to learn whether a
    // load went well.
    engine::ScopedLogSink capture(log_);
    // With nothing to load, the one problem already reported is enough, and the later checks would
    // only add lines that follow from it.
    if (LoadEveryFile()) {
      CheckGuidTable();
      CheckContentStorage();
    }
    return std::move(report_);
  }

 private:
  // ---- reporting

  void Problem(const std::string& file, const std::string& field, const std::string& problem) {
    AddLine(file + ": " + field + ": " + problem);
  }
  // The reader's lines already name their file and field.
  void AddLine(std::string line) {
    // The set drops a line that was already reported, while the vector keeps the order in which
    // the lines first came up.
    if (reported_.insert(line).second) report_.problems.push_back(std::move(line));
  }

  std::string ResourceFile(const std::string& relative) const { return dataPath_ + "/Resources/" + relative; }
  std::string TableFile() const { return streamingPath_ + "/" + std::string(engine::GuidTable::kFileName); }
  // An asset that LoadFile did not record, such as one held inside another file, is named by its
  // quoted object name. Null gives "(none)".
  std::string FileOf(const engine::Object* asset) const {
    auto it = files_.find(asset);
    return it == files_.end() ? (asset ? "'" + asset->Name() + "'" : "(none)") : it->second;
  }
  // Broken assets have their errors in the report already, so callers stop at them without adding
  // a line.
  bool IsBroken(const engine::Object* asset) const { return broken_.contains(asset); }

  // ---- every file under Resources/

  // False when there is nothing to load.
  bool LoadEveryFile() {
    const fs::path root = fs::path(dataPath_) / "Resources";
    std::vector<std::string> files;
    std::error_code error;
    // The error_code forms do not throw. A missing folder ends the loop at once and leaves the
    // list empty, which is reported below.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      const std::string extension = it->path().extension().string();
      if (extension == ".asset" || extension == ".prefab")
        files.push_back(fs::relative(it->path(), root, error).generic_string());
    }
    if (files.empty()) {
      Problem(dataPath_ + "/Resources", "(folder)", "no settings assets or templates here");
      return false;
    }
    // Directory order is unspecified, and sorting gives the same order of loads and report lines
    // on each run.
    std::sort(files.begin(), files.end());
    for (const std::string& relative : files)
      LoadFile(relative);
    return true;
  }

  void LoadFile(const std::string& relative) {
    // "Levels/Level1.prefab" becomes "Levels/Level1". The extension is lost, so an .asset and a
    // .prefab of the same name compete for one resource path.
    const std::string resourcePath = relative.substr(0, relative.rfind('.'));
    const std::optional<fs::path> found = engine::ResourceFiles::FileOf(resourcePath);
    std::error_code error;
    // The lookup settles on one file per resource path. If it is not this one, loading would
    // return the other file's asset under this file's name.
    if (found && !fs::equivalent(*found, fs::path(dataPath_) / "Resources" / relative, error)) {
      Problem(ResourceFile(relative), "(file)",
              "never loads: " + resourcePath + found->extension().string() + " has the same resource path");
      return;
    }
    // Cleared so that the entries read below come from this load alone.
    log_.Clear();
    engine::Object* asset = engine::Engine::Current().GetResources().Load(resourcePath);
    bool clean = true;
    for (const engine::LogEntry& entry : log_.Entries()) {
      // Warnings and plain messages neither reach the report nor mark the asset as broken.
      if (entry.type != engine::LogType::Error) continue;
      AddLine(entry.message);
      clean = false;
    }
    // Nothing was built, so there is no asset to count or remember, and any errors have been added
    // above.
    if (!asset) return;
    ++report_.filesLoaded;
    files_.emplace(asset, ResourceFile(relative));
    // An asset can be built in spite of errors. It counts as loaded, but the later checks pass
    // over it.
    if (!clean) broken_.insert(asset);
  }

  // ---- the GUID table

  // The engine reports a table it cannot read when a file first asks it for a GUID; here only entries
  // that lead nowhere are reported.
  void CheckGuidTable() {
    std::string ignored;
    const std::optional<engine::Variant> table = engine::JsonFile::Read(TableFile(), ignored);
    const engine::VariantDict* entries = table ? table->TryGet<engine::VariantDict>() : nullptr;
    // Leaves guids_ empty, so Resolve will report each link that carries a GUID as not being in
    // the table.
    if (!entries) return;
    for (const auto& [guid, value] : *entries) {
      const std::string* path = value.TryGet<std::string>();
      if (!path) continue;
      // Recorded before the path is checked, so a link using this GUID is not also reported as
      // unknown. missing_ carries the news that the path leads nowhere.
      guids_.emplace(guid, *path);
      // The prefix test has to come first: substr throws when the path is shorter than the prefix,
      // and the short circuit prevents that.
      if (!std::string_view(*path).starts_with(kProjectFolder) ||
          !engine::ResourcePath::IsSafe(path->substr(kProjectFolder.size()))) {
        Problem(TableFile(), guid, "\"" + *path + "\" is not a project path (Assets/...)");
        missing_.insert(*path);
        continue;
      }
      std::error_code error;
      // "Assets/Resources/a.prefab" is looked for at Resources/a.prefab under the data path.
      if (!fs::is_regular_file(fs::path(dataPath_) / path->substr(kProjectFolder.size()), error)) {
        Problem(TableFile(), guid, "no file \"" + *path + "\"");
        missing_.insert(*path);
      }
    }
  }

  // ---- the content storage and its sub-storages

  void CheckContentStorage() {
    engine::Object* asset = engine::Engine::Current().GetResources().Load(kContentStorage);
    if (!asset) {
      // A file that is there but did not build was reported by the reader.
      if (!engine::ResourceFiles::FileOf(kContentStorage))
        Problem(ResourceFile(std::string(kContentStorage) + ".asset"), "(file)",
                "missing; the game would find no manager, screen or level");
      return;
    }
    auto* storage = dynamic_cast<ContentStorage*>(asset);
    if (!storage) {
      Problem(FileOf(asset), "$type",
              "not a ContentStorage; the game would find no manager, screen or level");
      return;
    }
    // Entries of a storage that was only partly read could raise problems that merely follow from
    // the reported ones.
    if (IsBroken(storage)) return;
    CheckStorage(*storage, storage->StorageOf<CommonPrefabType>(), "commonPrefabsStorage", Expect::Template);
    CheckStorage(*storage, storage->StorageOf<AlwaysExistingManagerType>(), "alwaysExistingManagersStorage",
                 Expect::Template);
    // This map and the one for levels are kept because the sequence check and the level checks
    // need the resolved assets. The other storages are checked for their problems alone.
    const auto managers = CheckStorage(*storage, storage->StorageOf<SimpleManagerType>(),
                                       "simpleManagersStorage", Expect::Template);
    CheckStorage(*storage, storage->StorageOf<GuiScreenType>(), "screensStorage", Expect::Template);
    CheckStorage(*storage, storage->StorageOf<GuiPopupType>(), "popupsStorage", Expect::Template);
    CheckStorage(*storage, storage->StorageOf<PaletteType>(), "palettesStorage", Expect::Palette);
    const auto levels =
        CheckStorage(*storage, storage->StorageOf<LevelType>(), "levelsStorage", Expect::Template);

    // Two level types may link to the same template. It is checked and summarised once, under the
    // first type in map order.
    std::set<const engine::Object*> checked;
    for (const auto& [type, level] : levels) {
      // The cast holds because Resolve lets only GameObjects through for Expect::Template.
      if (checked.insert(level).second) CheckLevel(type, static_cast<engine::GameObject&>(*level));
    }
    // Takes the levels storage and not the resolved map: a kind whose link failed does have an
    // entry, and its failure is reported already.
    CheckLevelSequence(storage->StorageOf<SimpleManagerType>(), managers, storage->StorageOf<LevelType>());
  }

  enum class Expect { Template, Palette };

  // Every entry of `storage`; gives the assets that loaded cleanly and are of the expected kind.
  template <class T>
  std::map<T, engine::Object*> CheckStorage(const ContentStorage& content, PrefabsStorage<T>* storage,
                                            const std::string& field, Expect expect) {
    std::map<T, engine::Object*> resolved;
    // A missing storage gives an empty map, so what follows simply finds nothing in it.
    if (!storage) {
      Problem(FileOf(&content), field, "none; the game would find no entry of it");
      return resolved;
    }
    if (IsBroken(storage)) return resolved;
    // Keys are copied first, so no iterator into the storage is held while links are resolved and
    // assets loaded.
    std::vector<T> keys;
    for (const auto& entry : storage->Prefabs())
      keys.push_back(entry.first);
    for (T key : keys) {
      AssetLinkWrapper* wrapper = nullptr;
      storage->TryGetPrefab(key, wrapper);
      // Reads like "prefabs[Level3].link" in the report.
      const std::string at = "prefabs[" + engine::EnumName(key) + "].link";
      // Failed entries are left out, so a key found in the map has a usable asset of the expected
      // kind.
      if (engine::Object* asset = Resolve(FileOf(storage), at, wrapper->link, expect))
        resolved.emplace(key, asset);
    }
    return resolved;
  }

  // Follows a link from GUID to project path to resource path to asset. It returns null at the
  // first step that fails, and adds a line only if the cause has not been reported elsewhere.
  engine::Object* Resolve(const std::string& file, const std::string& field, AssetLink& link, Expect expect) {
    const std::string& guid = link.AssetGUID();
    // An empty GUID is allowed and leaves the link to its full path.
    if (!guid.empty() && !guids_.contains(guid)) {
      Problem(file, field + ".assetGUID", "no GUID \"" + guid + "\" in the GUID table");
      return nullptr;
    }
    const std::optional<std::string>& path = link.FullPath();
    if (!path || path->empty()) {
      Problem(file, field, "neither an assetGUID nor a fullPath");
      return nullptr;
    }
    if (missing_.contains(*path)) return nullptr;  // the table's entry is reported
    // A path can pass the GUID table check, which accepts files anywhere under Assets/, and still
    // fail here.
    const std::optional<std::string> resourcePath = engine::ResourcePath::FromProjectPath(*path);
    if (!resourcePath) {
      Problem(file, field,
              "\"" + *path + "\" is not under Assets/Resources/, where templates and settings live");
      return nullptr;
    }
    engine::Object* asset = engine::Engine::Current().GetResources().Load(*resourcePath);
    if (!asset) {
      // A file that exists but did not build was reported by the reader.
      if (!engine::ResourceFiles::FileOf(*resourcePath)) Problem(file, field, "no file \"" + *path + "\"");
      return nullptr;
    }
    if (IsBroken(asset)) return nullptr;
    // Loading proves only that the file builds. The kind is tested here so that callers can cast
    // without asking again.
    if (expect == Expect::Template && !dynamic_cast<engine::GameObject*>(asset)) {
      Problem(file, field, "\"" + *path + "\" is not a template (a GameObject)");
      return nullptr;
    }
    if (expect == Expect::Palette && !dynamic_cast<Palette*>(asset)) {
      Problem(file, field, "\"" + *path + "\" is not a Palette");
      return nullptr;
    }
    return asset;
  }

  // The levels manager's sequence may name only kinds the levels storage has.
  void CheckLevelSequence(PrefabsStorage<SimpleManagerType>* managersStorage,
                          const std::map<SimpleManagerType, engine::Object*>& managers,
                          PrefabsStorage<LevelType>* levelsStorage) {
    // Either case was reported by CheckStorage or by the reader.
    if (!managersStorage || IsBroken(managersStorage)) return;
    AssetLinkWrapper* entry = nullptr;
    // A missing entry and an entry that failed to resolve are told apart: the first is reported
    // here, the second shows up as a gap in the managers map.
    if (!managersStorage->TryGetPrefab(SimpleManagerType::LevelManager, entry)) {
      Problem(FileOf(managersStorage), "prefabs",
              "no LevelManager entry; the game could not create its levels");
      return;
    }
    auto it = managers.find(SimpleManagerType::LevelManager);
    if (it == managers.end()) return;  // reported where it failed
    auto& object = static_cast<engine::GameObject&>(*it->second);
    const std::string file = FileOf(&object);
    const LevelsManager* manager = object.GetComponent<LevelsManager>();
    if (!manager) {
      Problem(file, "(root)", "no LevelsManager component");
      return;
    }
    if (manager->levels.empty())
      Problem(file, "(root): LevelsManager.levels", "empty; there is nothing to play");
    // Comes after the empty test, which needs no levels storage.
    if (!levelsStorage || IsBroken(levelsStorage)) return;
    // Goes by position, so a kind that is listed twice and has no entry gives two lines with
    // different indexes.
    for (std::size_t i = 0; i < manager->levels.size(); ++i) {
      AssetLinkWrapper* level = nullptr;
      if (!levelsStorage->TryGetPrefab(manager->levels[i], level))
        Problem(file, "(root): LevelsManager.levels[" + std::to_string(i) + "]",
                engine::EnumName(manager->levels[i]) + " has no entry in the levels storage");
    }
  }

  // ---- levels

  void CheckLevel(LevelType type, engine::GameObject& object) {
    const std::string file = FileOf(&object);
    const engine::Transform* root = object.GetTransform();
    Level* level = object.GetComponent<Level>();
    // Without the component there is nothing further to check, and the level gets no summary.
    if (!level) {
      Problem(file, "(root)", "no Level component");
      return;
    }
    if (!object.GetComponent<CameraAnchor>())
      Problem(file, "(root)", "no CameraAnchor; the level has no camera pose for its finish");
    // The window starts at the largest int so that the first judged movable object replaces it.
    LevelSummary summary{engine::EnumName(type), file, 0, std::numeric_limits<int>::max(),
                         static_cast<int>(level->finishAnimations.size())};
    if (level->movableObjects.empty())
      Problem(file, "(root): Level.movableObjects", "empty; a level plays at least one movable object");
    for (std::size_t i = 0; i < level->movableObjects.size(); ++i) {
      const std::string field = "(root): Level.movableObjects[" + std::to_string(i) + "]";
      MovableObject* movable = level->movableObjects[i].Get();
      if (!movable) {
        Problem(file, field, "none");
        continue;
      }
      if (!Inside(*movable, root)) {
        Problem(file, field, "'" + movable->Name() + "' is not part of this level");
        continue;
      }
      // Counted before its parts are checked, so an incomplete movable object is still included.
      ++summary.movableObjects;
      // An incomplete object gives no value and leaves the minimum alone, while a target that is
      // never met gives 0 and becomes the minimum.
      if (const std::optional<int> window = CheckMovable(*movable, root, file))
        summary.tightestWindow = std::min(summary.tightestWindow, *window);
    }
    CheckFinishAnimations(*level, root, file);
    // No movable object could be judged, so the starting value is turned into 0 and does not reach
    // the summary.
    if (summary.tightestWindow == std::numeric_limits<int>::max()) summary.tightestWindow = 0;
    report_.levels.push_back(std::move(summary));
  }

  // The movable object's hit window, or none when it is missing a part (reported).
  std::optional<int> CheckMovable(MovableObject& movable, const engine::Transform* root,
                                  const std::string& file) {
    const std::string at = ObjectPath(movable, root) + ": MovableObject.";
    // Cleared by faults that rule out judging the hit window. The checks carry on regardless, so
    // one run reports all the faults of the object.
    bool complete = true;
    if (!movable.movingObject) {
      Problem(file, at + "movingObject", "none; there is no key object to stop");
      complete = false;
    } else if (!movable.movingObject->rigidBody) {
      // Does not clear the flag: the rigid body plays no part in the hit window, which is still
      // worked out.
      Problem(file, ObjectPath(*movable.movingObject, root) + ": KeyObject.rigidBody",
              "none; a missed key object could not be thrown");
    }
    if (!movable.targetPoint) {
      Problem(file, at + "targetPoint", "none; nothing judges where the key object stops");
      complete = false;
    }
    if (!movable.path) {
      Problem(file, at + "path", "none; the key object has no route");
      complete = false;
    } else {
      // Only references that are set count, so three entries with one left empty make two points.
      const auto live = std::count_if(movable.path->path.begin(), movable.path->path.end(),
                                      [](const engine::Ref<PathPoint>& point) { return bool(point); });
      if (live < 2) {
        Problem(file, ObjectPath(*movable.path, root) + ": MovingPath.path",
                std::to_string(live) + (live == 1 ? " point" : " points") + "; a path needs at least two");
        complete = false;
      }
    }
    // Written as a negation so that NaN, which fails any comparison, is caught along with zero and
    // negative times.
    if (!(movable.timePathMoving > 0)) {
      Problem(file, at + "timePathMoving", Number(movable.timePathMoving) + " s; a pass must take some time");
      complete = false;
    } else if (movable.timePathMoving > ContentCheck::kLongestPass) {
      Problem(file, at + "timePathMoving",
              Number(movable.timePathMoving) + " s; a pass longer than " +
                  Number(ContentCheck::kLongestPass) + " s is not played through here");
      complete = false;
    }
    if (!complete) return std::nullopt;

    const HitWindow window = ContentCheck::HitWindowOf(movable);
    // The closest distance goes into the line so an author can see how far the radius falls short.
    if (window.longestRun == 0) {
      const TargetPoint& target = *movable.targetPoint;
      Problem(file, ObjectPath(target, root) + ": TargetPoint.errorRadius",
              Number(target.errorRadius) + " is never met: the key object comes no closer than " +
                  Number(window.closestDistance) + " (ignoring " + engine::EnumName(target.ignoringAxis) +
                  ")");
    }
    return window.longestRun;
  }

  void CheckFinishAnimations(const Level& level, const engine::Transform* root, const std::string& file) {
    // Both flags gather over all the animations: one clip that completes is enough for the level.
    bool completes = false;
    bool deafEvents = false;
    for (std::size_t i = 0; i < level.finishAnimations.size(); ++i) {
      const std::string field = "(root): Level.finishAnimations[" + std::to_string(i) + "]";
      const engine::Animator* animator = level.finishAnimations[i].Get();
      if (!animator) {
        Problem(file, field, "none");
        continue;
      }
      if (!Inside(*animator, root)) {
        Problem(file, field, "'" + animator->Name() + "' is not part of this level");
        continue;
      }
      const engine::AnimatorController* controller = animator->Controller().Get();
      if (!controller) {
        Problem(file, ObjectPath(*animator, root) + ": Animator.controller",
                "none; there is nothing to play");
        continue;
      }
      for (const engine::AnimatorState& state : controller->states) {
        // A state without a clip is no problem in itself, but it cannot complete the level either.
        const engine::AnimationClip* clip = state.clip.Get();
        // The call stands to the left of the or on purpose. The other way round, clips after the
        // first completing one would be skipped and their events not reported.
        if (clip) completes = CheckClipEvents(*clip, *animator, root, file, deafEvents) || completes;
      }
    }
    // An event without a receiver is the likelier fault (a misspelt name), and is reported already.
    if (!level.finishAnimations.empty() && !completes && !deafEvents)
      Problem(file, "(root): Level.finishAnimations",
              "no clip calls FinishAnimationCompleted; the level would never complete");
  }

  // Whether the clip calls FinishAnimationCompleted on a receiver. An event nothing on the animator's
  // object takes is reported against the clip's file, and counted in `deafEvents`.
  bool CheckClipEvents(const engine::AnimationClip& clip, const engine::Animator& animator,
                       const engine::Transform* root, const std::string& levelFile, bool& deafEvents) {
    bool completes = false;
    const std::vector<engine::AnimationEvent>& events = clip.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
      const std::string& operation = events[i].functionName;
      if (HasReceiver(*animator.GetGameObject(), operation)) {
        // The finish event counts only here, once a receiver is known. Without one, the call would
        // complete nothing.
        completes = completes || operation == kFinishEvent;
        continue;
      }
      deafEvents = true;
      // The line names the animator and level as well as the clip, so a clip shared by two
      // animators is reported for each. The same clip in two states of one controller gives
      // identical lines, which AddLine merges.
      Problem(
          FileOf(&clip), "events[" + std::to_string(i) + "].functionName",
          "nothing on '" + ObjectPath(animator, root) + "' of " + levelFile + " takes \"" + operation + "\"");
    }
    return completes;
  }

  std::string dataPath_;
  std::string streamingPath_;
  engine::MemoryLogSink log_;
  ContentCheckReport report_;
  // Lines already in the report, kept for the duplicate test in AddLine.
  std::set<std::string> reported_;
  std::map<std::string, std::string, std::less<>> guids_;  // GUID -> project path
  std::set<std::string> missing_;                          // project paths the table names that lead nowhere
  // Filled by LoadFile only, so it must run before any check that names files through FileOf.
  std::map<const engine::Object*, std::string> files_;     // loaded asset -> its file
  std::set<const engine::Object*> broken_;                 // assets whose file had problems
};

}  // namespace

// A new Checker for each call, so no notes carry over from an earlier run.
ContentCheckReport ContentCheck::Run(const std::filesystem::path& assetsFolder) {
  return Checker(assetsFolder).Run();
}

HitWindow ContentCheck::HitWindowOf(MovableObject& movable) {
  const TargetPoint* target = movable.targetPoint.Get();
  const float pass = movable.timePathMoving;
  // Gives a run of 0 and a distance of 0, not a measured result. The upper limit also bounds the
  // number of samples below.
  if (!target || !movable.path || !(pass > 0) || pass > kLongestPass) return {};
  const engine::TweenPath& route = movable.path->Path();  // the route the key object travels
  const engine::EaseFunction ease = engine::Easing::Function(movable.easePathMoving);

  // One back-and-forth cycle, sampled where the frames land: a tween made during a frame first moves by
  // that frame's delta. Odd passes of the loop replay the forward pass backwards in time.
  const int frames = std::max(1, static_cast<int>(std::ceil(2.0f * pass / kFrameSeconds)));
  // One flag per frame, with frame k at index k - 1. A pass of 0.26 s has a cycle of 0.52 s, or
  // 31.2 frames, rounded up to 32.
  std::vector<bool> hits(static_cast<std::size_t>(frames));
  // Infinity lets the first sample set the closest distance.
  HitWindow window{0, std::numeric_limits<float>::infinity()};
  for (int k = 1; k <= frames; ++k) {
    const float time = static_cast<float>(k) * kFrameSeconds;
    // Whole passes finished so far. With a pass of 0.5 s, frame 48 lies at 0.8 s: one pass is
    // done, raw is 0.6, and the odd count means the object is on its way back.
    const float legs = std::floor(time / pass);
    const float raw = (time - legs * pass) / pass;
    const bool backwards = static_cast<long>(legs) % 2 != 0;
    // The mirroring goes inside the ease, so the way back retraces the eased motion: 0.6 of the
    // way back is where the forward pass stood at 0.4. Easing first and mirroring after would give
    // other positions for an asymmetric ease.
    const engine::Vector3 at = route.PointAt(ease(backwards ? 1.0f - raw : raw));
    window.closestDistance = std::min(window.closestDistance, target->HitDistance(at));
    // The target's own test decides, so its radius and ignored axis apply here without being
    // repeated.
    hits[static_cast<std::size_t>(k - 1)] = target->CheckHitOnSuccess(at);
  }
  // Read as a ring because the motion loops: hits at the end of one cycle and the start of the
  // next form one run.
  window.longestRun = LongestRun(hits);
  return window;
}

}  // namespace tapfit
