/*
 * Collects the build lines and manifest entries of all services into a Plan before it writes, so
 * an entry that cannot be filled stops the run with both templates untouched. Run checks that the
 * templates exist, starts an engine on the project folder and calls MakePlan, which takes the
 * build tools' own settings first and then each service type in name order. WriteGradle and
 * WriteManifest then carry out the plan and share one Outcome, which decides the closing message
 * and the exit code.
 */
#include "buildtools/AndroidBuildCommand.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buildtools/AndroidBuildSettings.h"
#include "buildtools/AndroidManifestTemplate.h"
#include "buildtools/AndroidSettingUtils.h"
#include "buildtools/AndroidUtilsConstants.h"
#include "buildtools/GradleBuldSettings.h"
#include "buildtools/TemplateFile.h"
#include "engine/Engine.h"
#include "engine/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/format/Format.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/ScriptableObject.h"

namespace tapfit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCommand = "tapfit-buildtools";
// Both names are looked up as text in the reflection registry. A service type that declares either
// one under another name is passed over without a message.
constexpr std::string_view kDependenciesConstant = "DEPENDENCIES_GRADLE_ELEMENTS";
constexpr std::string_view kSettingsProperty = "AndroidSettings";

struct GradleLine {
  // Used only in the report; it has no effect on what is written.
  std::string source;  // the settings type that asked for it
  AndroidGradleElement element;
};

struct ManifestEntry {
  std::string source;
  AndroidManifestParent parent = AndroidManifestParent::Manifest;
  std::string text;
};

// What the services ask for, gathered before anything is written.
struct Plan {
  // Kept in the order of writing; WriteGradle matches its results to these lines by index.
  std::vector<GradleLine> gradle;
  std::vector<ManifestEntry> manifest;
  bool failed = false;  // an entry could not be filled: write nothing
};

struct Outcome {
  int changes = 0;
  // Does not stop the remaining lines and entries, but makes the exit code 1 even when others were
  // added.
  bool missing = false;  // a tag or node was not found
};

// The settings asset types that declare build lines, by name so the report reads the same every run.
std::vector<const engine::TypeInfo*> ServiceTypes() {
  const engine::TypeInfo& scriptable = engine::TypeOf<engine::ScriptableObject>();
  const engine::TypeInfo& own = engine::TypeOf<GradleBuldSettings>();
  std::vector<const engine::TypeInfo*> types;
  for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
    // The build tools' own settings are left out because MakePlan adds them itself. A type without
    // CreateObject is skipped since SettingsAsset may have to create a default one.
    if (type == &own || !type->isObject || !type->CreateObject || !type->IsAssignableTo(scriptable)) continue;
    if (type->FindConstant(kDependenciesConstant) && type->FindProperty(kSettingsProperty))
      types.push_back(type);
  }
  std::sort(types.begin(), types.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
  return types;
}

// The type's settings asset, or a default one (kept in `defaults`) when the project has none.
engine::Object* SettingsAsset(const engine::TypeInfo& type,
                              std::vector<std::unique_ptr<engine::Object>>& defaults, std::ostream& out) {
  // An asset of this name that is not of the expected type counts as absent, and the defaults are
  // used.
  if (engine::Object* asset = engine::Resources::Load(type.name).Get(); asset && type.FromObject(asset))
    return asset;
  out << kCommand << ": no settings asset " << type.name << ": using its defaults\n";
  // The vector owns the object through a pointer, so the returned address stays valid when later
  // defaults make the vector grow.
  return defaults.emplace_back(type.CreateObject()).get();
}

// The dependency lines of `lines` first, then the lines the settings were given in the editor.
void AddLines(Plan& plan, const std::string& source, AndroidBuildSettings settings,
              const std::vector<std::string>& lines) {
  // The editor's lines must be copied before Reset, which clears the list they come from. The
  // settings parameter is itself a copy, so the asset keeps its lines.
  const std::vector<AndroidGradleElement> editorLines = settings.AndroidGradleElements();
  settings.Reset();
  settings.AddGradleElements(AndroidGradleTagType::Dependencies, lines);
  for (AndroidGradleElement& element : settings.AndroidGradleElements())
    plan.gradle.push_back({source, std::move(element)});
  for (const AndroidGradleElement& element : editorLines)
    plan.gradle.push_back({source, element});
}

// A key's position is the number of the placeholder it fills: the first marked field goes to {0},
// the second to {1}. The names run parallel to the keys so that a message can tell which field is
// empty.
std::vector<std::string> ManifestKeys(const engine::TypeInfo& type, engine::Object* asset,
                                      std::vector<std::string>& names) {
  std::vector<std::string> keys;
  void* instance = type.FromObject(asset);
  for (const engine::FieldInfo& field : type.AllFields()) {
    // A marked field that is not a string is skipped and takes up no placeholder number, so the
    // keys after it move down by one.
    if (!field.HasAttribute(kAndroidManifestKey.name) || field.type != &engine::TypeOf<std::string>())
      continue;
    keys.push_back(*static_cast<const std::string*>(field.Address(instance)));
    names.push_back(field.name);
  }
  return keys;
}

// Fills the settings' manifest entries with the asset's keys. An empty key leaves the service's entries
// out (the templates only grow, so an entry written empty could not be corrected by a later run).
void AddEntries(Plan& plan, const std::string& source, AndroidBuildSettings& settings,
                std::vector<std::string> keys, const std::vector<std::string>& keyNames, std::ostream& out,
                std::ostream& err) {
  // Comes before the key check so that a service without manifest entries is not reported for an
  // empty key.
  if (settings.AndroidManifestElements().empty()) return;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // One empty key drops all of the service's entries, including those that do not use it.
    if (!keys[i].empty()) continue;
    out << kCommand << ": " << source << "." << keyNames[i]
        << " is empty: its manifest entries are left out\n";
    return;
  }
  try {
    // SetValues only logs and leaves the content alone when given no keys, so that case is skipped
    // here and checked in the loop below.
    if (!keys.empty()) settings.SetKeysToManifest(keys);
    for (const AndroidManifestElement& element : settings.AndroidManifestElements()) {
      // Without keys nothing was filled: a placeholder left in the text is the same fault.
      if (keys.empty()) (void)engine::Format(element.Content(), std::vector<engine::Variant>{});
      plan.manifest.push_back({source, element.parent, element.Content()});
    }
  } catch (const engine::FormatError& error) {
    // Entries added before the exception stay in the plan, but the failed flag keeps Run from
    // writing them.
    err << kCommand << ": " << source << ": a manifest entry does not fill with " << keys.size()
        << (keys.size() == 1 ? " key" : " keys") << ": " << error.what() << "\n";
    plan.failed = true;
  }
}

// Each versionGradleTags name replaced by its value, in the order the settings list them.
std::string WithVersions(std::string line, const engine::OrderedMap<std::string, std::string>& versions) {
  // A name that begins a longer name has to be listed after it: with $SUPPORT ahead of
  // $SUPPORT_V7, the text $SUPPORT_V7 would become the first value followed by _V7.
  for (const auto& [name, value] : versions) {
    // An empty name is found at every position, so the loop below would never end.
    if (name.empty()) continue;
    // The search goes on behind the inserted value, so a value that contains its own name is not
    // replaced again without end.
    for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + value.size()))
      line.replace(at, name.size(), value);
  }
  return line;
}

Plan MakePlan(std::ostream& out, std::ostream& err, std::vector<std::unique_ptr<engine::Object>>& defaults) {
  Plan plan;
  const AndroidBuildSettings& own = GradleBuldSettings::AndroidSettings();
  AddLines(plan, engine::TypeOf<GradleBuldSettings>().name, own,
           own.IsUseStartGradleElements() ? GradleBuldSettings::DependenciesGradleElements()
                                          : std::vector<std::string>{});
  for (const engine::TypeInfo* type : ServiceTypes()) {
    engine::Object* asset = SettingsAsset(*type, defaults, out);
    const engine::Variant lines = AndroidSettingUtils::GetConstantValue(asset, kDependenciesConstant);
    const engine::Variant settings = AndroidSettingUtils::GetPropertyValue(asset, kSettingsProperty);
    const auto* text = lines.TryGet<std::string>();
    const auto* build = settings.TryGet<AndroidBuildSettings>();
    if (!text || !build) {
      err << kCommand << ": " << type->name << ": " << kDependenciesConstant << " is not a text or "
          << kSettingsProperty << " not build settings\n";
      plan.failed = true;
      // Goes on to the next type so that one run reports the problems of all services.
      continue;
    }
    // Filling in the keys rewrites the manifest elements, so it is done on a copy and the settings
    // read from the asset stay as they are.
    AndroidBuildSettings filled = *build;
    AddLines(plan, type->name, filled, AndroidSettingUtils::SplitString(*text));
    std::vector<std::string> keyNames;
    std::vector<std::string> keys = ManifestKeys(*type, asset, keyNames);
    AddEntries(plan, type->name, filled, std::move(keys), keyNames, out, err);
  }
  // Runs after everything is gathered, so the build tools' own lines and the editor's lines get
  // their versions too. Manifest entries are not touched.
  for (GradleLine& line : plan.gradle)
    line.element.additionalText =
        WithVersions(line.element.additionalText, GradleBuldSettings::VersionGradleTags());
  return plan;
}

void WriteGradle(const Plan& plan, std::ostream& out, Outcome& outcome) {
  std::vector<AndroidGradleElement> elements;
  for (const GradleLine& line : plan.gradle)
    elements.push_back(line.element);
  // One call takes all the lines, and results[i] belongs to plan.gradle[i]; the list of elements
  // must therefore not be filtered or reordered on the way.
  const std::vector<PutTextResult> results = AndroidSettingUtils::AddGradleElements(elements);
  const std::string file = fs::path(AndroidUtilsConstants::GRADLE_FILE_PATH).filename().string();
  for (std::size_t i = 0; i < results.size(); ++i) {
    const GradleLine& line = plan.gradle[i];
    const std::string tag = GradleBuldSettings::GetTagByType(line.element.type);
    const std::string written = AndroidSettingUtils::GradleLineAsWritten(line.element.additionalText);
    switch (results[i]) {
      case PutTextResult::Inserted:
        out << file << ": added " << written << " above " << tag << " (" << line.source << ")\n";
        ++outcome.changes;
        break;
      // TagNotFound means the template lacks the tag of this kind of line, whereas NoTag means the
      // kind itself has no tag to look for.
      case PutTextResult::TagNotFound:
        out << file << ": no tag " << tag << ": left out " << written << " (" << line.source << ")\n";
        outcome.missing = true;
        break;
      case PutTextResult::NoTag:
        out << file << ": no tag for " << engine::EnumName(line.element.type) << ": left out " << written
            << " (" << line.source << ")\n";
        outcome.missing = true;
        break;
      // Stays silent, so a second run over an unchanged project reports only what it had to leave
      // out.
      case PutTextResult::AlreadyPresent:
        break;
    }
  }
}

// The entries go into the text in memory, each insertion seeing those before it, and the file is
// written once at the end.
void WriteManifest(const Plan& plan, const fs::path& path, std::ostream& out, Outcome& outcome) {
  std::string manifest = TemplateFile::Read(path);
  const std::string file = path.filename().string();
  int inserted = 0;
  for (const ManifestEntry& entry : plan.manifest) {
    switch (AndroidManifestTemplate::Insert(manifest, entry.parent, entry.text)) {
      case ManifestInsertResult::Inserted:
        out << file << ": added " << entry.text << " under " << engine::EnumName(entry.parent) << " ("
            << entry.source << ")\n";
        ++inserted;
        break;
      case ManifestInsertResult::NodeNotFound:
        out << file << ": no " << engine::EnumName(entry.parent) << " node: left out " << entry.text << " ("
            << entry.source << ")\n";
        outcome.missing = true;
        break;
      case ManifestInsertResult::AlreadyPresent:
        break;
    }
  }
  // With nothing inserted the file is not rewritten, so its modification time stays the same.
  if (inserted > 0) TemplateFile::Write(path, manifest);
  outcome.changes += inserted;
}

}  // namespace

int AndroidBuildCommand::Run(const fs::path& project, std::ostream& out, std::ostream& err) {
  const fs::path root = fs::absolute(project);
  const fs::path gradle = root / AndroidUtilsConstants::GRADLE_FILE_PATH;
  const fs::path manifest = root / AndroidManifestTemplate::MANIFEST_FILE_PATH;
  bool found = true;
  // Both files are checked before returning, so one run names every template that is absent.
  for (const fs::path& file : {gradle, manifest}) {
    // The overload with an error code does not throw; a path that cannot be examined is reported
    // like an absent template.
    std::error_code error;
    if (fs::is_regular_file(file, error)) continue;
    err << kCommand << ": no template " << file.string() << "\n";
    found = false;
  }
  if (!found) return 1;

  engine::EngineOptions options;
  options.debugBuild = false;  // the report says what matters; the system's diagnostics stay out
  engine::Engine engine(options);
  // The paths have to be set before MakePlan, which loads the settings assets through this engine.
  engine.GetApplication().SetDataPath(root.string());
  engine.GetApplication().SetStreamingAssetsPath((root / "StreamingAssets").string());

  // Declared after the engine, so the default assets are destroyed before it. They also outlive
  // MakePlan, which only borrows the vector.
  std::vector<std::unique_ptr<engine::Object>> defaults;
  const Plan plan = MakePlan(out, err, defaults);
  if (plan.failed) {
    err << kCommand << ": nothing written\n";
    return 1;
  }
  Outcome outcome;
  try {
    WriteGradle(plan, out, outcome);
    WriteManifest(plan, manifest, out, outcome);
  } catch (const fs::filesystem_error& error) {
    err << kCommand << ": " << error.what() << "\n";
    return 1;
  }
  // This message can come with exit code 1: when the only lines left to add have no tag or node,
  // nothing changes but missing is set.
  if (outcome.changes == 0) {
    out << kCommand << ": no change: " << root.string() << " already holds every line and entry it can\n";
  } else {
    out << kCommand << ": " << outcome.changes << (outcome.changes == 1 ? " change" : " changes") << " in "
        << root.string() << "\n";
  }
  return outcome.missing ? 1 : 0;
}

}  // namespace tapfit
