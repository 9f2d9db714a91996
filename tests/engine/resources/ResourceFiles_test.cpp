/*
 * Writes small JSON files into a temporary folder, loads them through Resources and checks both
 * the objects that result and the errors logged. The sample types are reflected, so a file can
 * name them in "$type". The base fixture points the data and streaming-assets paths into the
 * folder and adds the file source before a test body runs; the derived one adds a prefab whose
 * parts refer to each other. References come in three forms: "$ref" within a template, "$asset"
 * through the store and "$guid" through a table file. A bad reference leaves its field empty and
 * logs an error, while the asset around it still loads.
 */
#include "engine/resources/ResourceFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/ScriptableObject.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace resource_files_test {

using engine::GameObject;
using engine::LogType;
using engine::Ref;
using engine::Resources;

// A component with one reference field for each kind of target: an object, an engine component, a
// component of its own type, and the object it sits on. The same "$ref" form has to fill them all
// according to the field's type.
class RfMover : public engine::Behaviour {
 public:
  float speed = 1;
  Ref<GameObject> target;
  Ref<engine::Transform> targetTransform;
  Ref<RfMover> partner;
  Ref<GameObject> self;
  // Shared by all instances, so a test can tell that no mover woke, templates included.
  static inline int awakeCalls = 0;

 protected:
  void Awake() override { ++awakeCalls; }

  // The field names listed here are the keys the JSON files use.
  REFLECT_DERIVED(RfMover, engine::Behaviour, FIELD(speed), FIELD(target), FIELD(targetTransform),
                  FIELD(partner), FIELD(self))
};

// The defaults 1 and "none" differ from what the files set, so a value left out of a file can be
// told from one that was read. The mover field has a component type in order to test what an
// "$asset" that names a prefab gives it.
class RfSettings : public engine::ScriptableObject {
 public:
  int count = 1;
  std::string label = "none";
  Ref<GameObject> prefab;
  Ref<RfMover> mover;
  Ref<RfSettings> other;

  REFLECT_DERIVED(RfSettings, engine::ScriptableObject, FIELD(count), FIELD(label), FIELD(prefab),
                  FIELD(mover), FIELD(other))
};

// Reflected, so its name is found, but the pure virtual function means no instance can be made. It
// exists to reach that refusal.
class RfAbstract : public engine::ScriptableObject {
 public:
  virtual void Act() = 0;
  REFLECT_DERIVED(RfAbstract, engine::ScriptableObject)
};

// Reflected but neither a ScriptableObject nor a component, so it is refused both as a file's root
// and in a template's component list.
struct RfPlain {
  int x = 0;
  REFLECT(RfPlain, FIELD(x))
};

class ResourceFilesTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The data folder is a subfolder of the temporary one, which leaves room beside it for files
    // that count as outside.
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
    Engine().GetApplication().SetStreamingAssetsPath(folder.PathText() + "/assets/StreamingAssets");
    Engine().GetResources().AddSource(std::make_shared<engine::ResourceFiles>());
    // The counter is static and would otherwise carry over from a test run earlier in the same
    // process.
    RfMover::awakeCalls = 0;
  }

  // Writes a file below the data folder's Resources folder; returns its full path.
  std::string WriteResource(std::string_view relative, std::string_view content) {
    // Forward slashes on each platform, because the tests use the returned path as the start of
    // the expected log messages.
    return folder.Write("assets/Resources/" + std::string(relative), content).generic_string();
  }

  // Looks for the text within the error entries only; the same words at another log level do not
  // count.
  bool Logged(std::string_view text) { return LogSink().Contains(LogType::Error, text); }

  testsupport::TempFolder folder;
};

TEST_F(ResourceFilesTest, LoadsASettingsAssetFromItsFile) {
  WriteResource("Config/Main.asset", R"({"$type": "RfSettings", "count": 5, "label": "main"})");
  // A type may be named with or without its namespace; the file above uses the short form.
  WriteResource("Config/Named.asset", R"({"$type": "resource_files_test::RfSettings", "name": "Other"})");

  Ref<RfSettings> main = Resources::Load<RfSettings>("Config/Main");
  ASSERT_TRUE(main);
  EXPECT_EQ(main->Name(), "Main");  // the file name when the file gives none
  EXPECT_EQ(main->count, 5);
  EXPECT_EQ(main->label, "main");
  EXPECT_EQ(Resources::Load<RfSettings>("Config/Main"), main);  // loaded once, kept by the store

  Ref<RfSettings> named = Resources::Load<RfSettings>("Config/Named");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Name(), "Other");
  // The file gives no count, so the member's default stays.
  EXPECT_EQ(named->count, 1);
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

TEST_F(ResourceFilesTest, FindsTheFileByItsExtensionAssetFirst) {
  // The load path has no extension, so the source tries the ones it knows. C exists twice and the
  // .asset wins although the .json was written first. D holds valid content, but .txt is not among
  // the extensions tried.
  WriteResource("A.prefab", R"({"$type": "GameObject"})");
  WriteResource("B.json", R"({"$type": "RfSettings", "label": "json"})");
  WriteResource("C.json", R"({"$type": "RfSettings", "label": "json"})");
  WriteResource("C.asset", R"({"$type": "RfSettings", "label": "asset"})");
  WriteResource("D.txt", R"({"$type": "RfSettings"})");

  EXPECT_TRUE(Resources::Load<GameObject>("A"));
  EXPECT_EQ(Resources::Load<RfSettings>("B")->label, "json");
  EXPECT_EQ(Resources::Load<RfSettings>("C")->label, "asset");
  EXPECT_FALSE(Resources::Load("D"));
  EXPECT_FALSE(Resources::Load("Missing"));
}

TEST_F(ResourceFilesTest, AFileThatCannotBeBuiltLoadsNothingAndSaysWhy) {
  struct Case {
    std::string content;
    std::string logged;
  };
  // Each case stops at a different point: the parser, the root's shape, the "$type" key, the type
  // lookup, and what the type can be used for. A "$type" that is not a string is reported like an
  // absent one. RfMover is refused because a component cannot be a file of its own.
  const Case cases[] = {
      {R"({"$type": "RfSettings",)", ": line 1, column "},
      {R"([{"$type": "RfSettings"}])", ": (root): an asset file holds one JSON object"},
      {R"({"count": 2})", ": $type: missing"},
      {R"({"$type": 3})", ": $type: missing"},
      {R"({"$type": "NoSuchType"})", ": $type: no reflected type \"NoSuchType\""},
      {R"({"$type": "RfPlain"})", ": $type: RfPlain is neither an asset type"},
      {R"({"$type": "RfMover"})", ": $type: RfMover is neither an asset type"},
      {R"({"$type": "RfAbstract"})", ": $type: RfAbstract cannot be created (it is abstract)"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // A path of its own for each case, so no load meets an earlier result. The log keeps growing
    // through the loop, and the file name in the expected text ties each message to its case.
    const std::string path = "Broken/" + std::to_string(i);
    const std::string file = WriteResource(path + ".asset", cases[i].content);
    EXPECT_FALSE(Resources::Load(path)) << cases[i].content;
    EXPECT_TRUE(Logged(file + cases[i].logged)) << cases[i].content;
  }
}

// Materials, clips and controllers are assets of their own, each in its file, naming one another.
TEST_F(ResourceFilesTest, DataAssetsThatAreNotSettingsLoadFromTheirFilesToo) {
  // Only "_Color" is set. It is the one MainColor returns, while "_EmissionColor" counts as absent
  // and reads as white.
  WriteResource("Materials/Pig.asset", R"({"$type": "Material", "colors": {"_Color": [1, 0.6, 0.7, 1]}})");
  WriteResource("Animations/Hop.asset", R"({"$type": "AnimationClip", "length": 0.5, "wrapMode": "Loop",
      "curves": [{"path": "Body", "property": "PositionY",
                  "curve": {"keys_": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}}],
      "events": [{"time": 0.5, "functionName": "Landed"}]})");
  // "$asset" takes the same kind of path as Load: relative to Resources and without an extension.
  WriteResource("Animations/HopController.asset", R"({"$type": "AnimatorController",
      "states": [{"name": "Hop", "clip": {"$asset": "Animations/Hop"}}], "defaultState": "Hop"})");

  Ref<engine::Material> pig = Resources::Load<engine::Material>("Materials/Pig");
  ASSERT_TRUE(pig);
  EXPECT_EQ(pig->MainColor(), engine::Color(1, 0.6f, 0.7f, 1));
  EXPECT_FALSE(pig->HasColor("_EmissionColor"));
  EXPECT_EQ(pig->GetColor("_EmissionColor"), engine::Color::White()) << "an unset colour still shows";

  Ref<engine::AnimatorController> controller =
      Resources::Load<engine::AnimatorController>("Animations/HopController");
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->states.size(), 1u);
  const engine::AnimationClip* hop = controller->states[0].clip.Get();
  ASSERT_NE(hop, nullptr);
  // The reference and a direct load give the same object, so the clip exists once however it is
  // reached.
  EXPECT_EQ(hop, Resources::Load("Animations/Hop").Get());
  EXPECT_EQ(hop->GetWrapMode(), engine::WrapMode::Loop);
  ASSERT_EQ(hop->Curves().size(), 1u);
  // The second key lies at 0.5 with value 1, so the curve is read exactly at its end.
  EXPECT_FLOAT_EQ(hop->Curves()[0].curve.Evaluate(0.5f), 1.0f);
  ASSERT_EQ(hop->Events().size(), 1u);
  EXPECT_EQ(hop->Events()[0].functionName, "Landed");
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

TEST_F(ResourceFilesTest, PathsThatWouldLeaveTheResourcesFolderAreRefused) {
  // This file and Config/Main exist, so an empty result for the paths that lead to them comes from
  // the refusal and not from a missing file.
  folder.Write("assets/Outside.asset", R"({"$type": "RfSettings"})");
  WriteResource("Config/Main.asset", R"({"$type": "RfSettings"})");
  // The last three paths would stay inside the folder. They are refused for their spelling: a
  // backslash, a "." part and an empty part.
  for (const std::string path : {"../Outside", "Config/../../Outside", "/etc/passwd", "Config\\Main",
                                 "Config/./Main", "Config//Main"}) {
    EXPECT_FALSE(Resources::Load(path)) << path;
    EXPECT_TRUE(Logged("refused the resource path \"" + path + "\"")) << path;
  }
}

// A file or a folder linked from inside the data folder to one outside it: refused by where it resolves,
// and the refusal names the asked-for path without a word of what the outside file holds.
TEST_F(ResourceFilesTest, LinksThatResolveOutsideTheDataFolderAreRefusedUnread) {
  namespace fs = std::filesystem;
  // The word in front makes the text invalid JSON, so a loader that opened the file would have a
  // parse error to report. The loop at the end looks for that word in each log entry.
  folder.Write("outside/Secret.asset", "topsecret {\"$type\": \"RfSettings\"}");
  folder.Write("outside/guids", "topsecret");
  WriteResource("Config/Main.asset", R"({"$type": "RfSettings"})");
  // Making a link creates no folders. Resources is there from the write above; StreamingAssets has
  // to be made before the table's link.
  fs::create_symlink(folder.Path() / "outside/Secret.asset", folder.Path() / "assets/Resources/Secret.asset");
  fs::create_directory_symlink(folder.Path() / "outside", folder.Path() / "assets/Resources/Shared");
  fs::create_directories(folder.Path() / "assets/StreamingAssets");
  fs::create_symlink(folder.Path() / "outside/guids", folder.Path() / "assets/StreamingAssets/guids");
  // A link that stays inside is followed.
  fs::create_symlink(folder.Path() / "assets/Resources/Config/Main.asset",
                     folder.Path() / "assets/Resources/Alias.asset");
  // Its GUID reference makes the loader look for the table, which here is a link to the outside.
  // The asset itself still loads.
  WriteResource("ByGuid.asset", R"({"$type": "RfSettings", "other": {"$guid": "g"}})");

  // Neither path has a ".." in it, so the spelling rule lets both through and only the resolved
  // location gives them away. The first crosses a linked file, the second a linked folder.
  for (const std::string path : {"Secret", "Shared/Secret"}) {
    EXPECT_FALSE(Resources::Load(path)) << path;
    EXPECT_TRUE(Logged("Resources: refused the resource path \"" + path +
                       "\": its file resolves outside the data folder"))
        << path;
  }
  EXPECT_TRUE(Resources::Load<RfSettings>("Alias"));
  EXPECT_TRUE(Resources::Load<RfSettings>("ByGuid"));
  EXPECT_TRUE(
      Logged("GUID table " + folder.PathText() +
             "/assets/StreamingAssets/guids: refused, it resolves outside the streaming-assets folder"));
  for (const engine::LogEntry& entry : LogSink().Entries())
    EXPECT_EQ(entry.message.find("topsecret"), std::string::npos) << entry.message;
}

class ResourceTemplateTest : public ResourceFilesTest {
 protected:
  // Writes a three-level prefab, Start with Body and Hand below it, that uses both spellings of a
  // vector, object and array, and both type names of RfMover.
  void WriteStartScreen() {
    // A "$ref" path starts at the template's root wherever it is written: both "" and "." mean
    // Start, even inside Body. The field's type decides what is taken from the object found, and
    // "component" can name it outright. Rotation takes three numbers as degrees and four as a
    // quaternion; 0.7071068 is the sine of 45 degrees, so Hand is turned 90 degrees about y.
    file = WriteResource("Screens/Start.prefab", R"({
      "$type": "GameObject", "name": "Start", "tag": "Player", "layer": 3,
      "transform": {"position": {"x": 0, "y": 2, "z": 0}, "rotation": {"x": 0, "y": 90, "z": 0}, "scale": [2, 2, 2]},
      "components": [{"$type": "RfMover", "speed": 3, "target": {"$ref": "Body/Hand"},
                      "targetTransform": {"$ref": "Body"}, "partner": {"$ref": "Body", "component": "RfMover"},
                      "self": {"$ref": ""}}],
      "children": [{"name": "Body", "active": false,
                    "components": [{"$type": "resource_files_test::RfMover", "enabled": false,
                                    "partner": {"$ref": "."}}],
                    "children": [{"name": "Hand", "transform": {"position": [1, 0, 0],
                                                            "rotation": [0, 0.7071068, 0, 0.7071068]}}]}]
    })");
  }

  std::string file;
};

TEST_F(ResourceTemplateTest, BuildsADetachedTemplateWhoseReferencesPointInsideIt) {
  WriteStartScreen();
  Ref<GameObject> start = Resources::Load<GameObject>("Screens/Start");
  ASSERT_TRUE(start);
  // The message after << is built only when the check fails. There is then at least one entry, so
  // front() is valid.
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u) << LogSink().Entries().front().message;

  EXPECT_EQ(start->Name(), "Start");
  EXPECT_EQ(start->Tag(), "Player");
  EXPECT_EQ(start->Layer(), 3);
  engine::Transform* transform = start->GetTransform();
  EXPECT_EQ(transform->LocalPosition(), engine::Vector3(0, 2, 0));
  // Compared with a tolerance because the angle is worked back from the stored rotation.
  EXPECT_NEAR(transform->LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(transform->LocalScale(), engine::Vector3(2, 2, 2));
  // Find reaches Body although it is inactive.
  engine::Transform* body = transform->Find("Body");
  engine::Transform* hand = transform->Find("Body/Hand");
  ASSERT_TRUE(body && hand);
  EXPECT_FALSE(body->GetGameObject()->ActiveSelf());
  EXPECT_EQ(hand->LocalPosition(), engine::Vector3(1, 0, 0));
  EXPECT_NEAR(hand->LocalEulerAngles().y, 90.0f, 1e-3f);  // four numbers: a quaternion

  auto* mover = start->GetComponent<RfMover>();
  auto* bodyMover = body->GetGameObject()->GetComponent<RfMover>();
  ASSERT_TRUE(mover && bodyMover);
  EXPECT_EQ(mover->speed, 3.0f);
  // The path "Body/Hand" gives the object itself here, since the field holds a GameObject; the
  // next field holds a Transform and gets Body's.
  EXPECT_EQ(mover->target.Get(), hand->GetGameObject());
  EXPECT_EQ(mover->targetTransform.Get(), body);
  EXPECT_EQ(mover->partner.Get(), bodyMover);
  EXPECT_EQ(mover->self.Get(), start.Get());
  EXPECT_EQ(bodyMover->partner.Get(), mover);  // the root object stands for its RfMover
  EXPECT_FALSE(bodyMover->Enabled());

  // A template is in no scene and never runs.
  Step(2);
  // Zero even though Start is active and its mover enabled, so it is being a template that keeps
  // it from waking.
  EXPECT_EQ(RfMover::awakeCalls, 0);
  EXPECT_EQ(GameObject::Find("Start"), nullptr);
  EXPECT_EQ(GameObject::Find("Body"), nullptr);
}

TEST_F(ResourceTemplateTest, CopiesOfATemplateRunAndReferToThemselves) {
  WriteStartScreen();
  // The copy is live when Instantiate returns: no Step runs before the count of woken movers is
  // checked.
  GameObject* copy = engine::Instantiate(Resources::Load<GameObject>("Screens/Start").Get());
  ASSERT_NE(copy, nullptr);

  EXPECT_EQ(RfMover::awakeCalls, 1);  // Body is inactive, so its mover waits
  auto* mover = copy->GetComponent<RfMover>();
  engine::Transform* body = copy->GetTransform()->Find("Body");
  ASSERT_TRUE(mover && body);
  // Body was looked up below the copy, so this fails if the reference still points into the
  // template. The next two checks hold the same rule for the object itself and for a component.
  EXPECT_EQ(mover->targetTransform.Get(), body);
  EXPECT_EQ(mover->self.Get(), copy);
  EXPECT_EQ(mover->partner.Get(), body->GetGameObject()->GetComponent<RfMover>());
  EXPECT_FALSE(body->GetGameObject()->GetComponent<RfMover>()->Enabled());
}

TEST_F(ResourceTemplateTest, BrokenPartsAreLoggedAndTheRestOfTheTemplateLoads) {
  // Each bad part costs only itself. A layer of 40 leaves the default 0, an unusable component is
  // skipped, and a reference that finds nothing stays empty, while the speed next to it is still
  // read. With no name given, the file's name is used.
  file = WriteResource("Broken.prefab", R"({
    "$type": "GameObject", "layer": 40, "colour": "red",
    "transform": {"position": "up", "spin": 1},
    "components": [{"$type": "NoSuchComponent"}, {"$type": "RfPlain"}, {"speed": 1},
                   {"$type": "RfMover", "speed": 4, "target": {"$ref": "Nowhere"},
                    "partner": {"$ref": "Child", "component": "RfSettings"}, "self": {"$asset": "Missing"}}],
    "children": [{"name": "Child", "$type": "RfSettings"}, 5]
  })");
  Ref<GameObject> broken = Resources::Load<GameObject>("Broken");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->Name(), "Broken");
  EXPECT_EQ(broken->Layer(), 0);
  auto* mover = broken->GetComponent<RfMover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->speed, 4.0f);
  // A wrong "$type" on a child is logged, but the child is made all the same; the 5 after it
  // cannot become an object.
  EXPECT_NE(broken->GetTransform()->Find("Child"), nullptr);

  // Each message gives the place in the file. Indices count the file's own entries, so the mover
  // is components[3] although the three before it produced nothing.
  for (const char* logged : {
           ": layer: a layer is 0 to 31, not 40",
           ": colour: not a key of a template object",
           ": transform.position: expected an object of Vector3 fields",
           ": transform.spin: not a key of a transform",
           ": components[0].$type: no reflected type \"NoSuchComponent\"",
           ": components[1].$type: RfPlain is not a component type that can be created",
           ": components[2]: a component is an object with its \"$type\"",
           ": components[3].target: no object \"Nowhere\" in this template",
           ": components[3].partner: the object 'Child' has no RfSettings",
           ": components[3].self: no asset \"Missing\"",
           ": children[0].$type: the objects of a template are GameObjects",
           ": children[1]: expected an object",
       }) {
    EXPECT_TRUE(Logged(file + logged)) << logged;
  }
}

TEST_F(ResourceTemplateTest, AssetReferencesLoadThroughTheStoreAndStayLoaded) {
  WriteStartScreen();
  WriteResource("Config/Main.asset", R"({"$type": "RfSettings", "label": "main"})");
  // Two fields name the same prefab, one as an object and one as a component. Both must lead to a
  // single template, which the checks below compare by identity.
  WriteResource("Config/Links.asset", R"({"$type": "RfSettings", "prefab": {"$asset": "Screens/Start"},
    "mover": {"$asset": "Screens/Start"}, "other": {"$asset": "Config/Main"}})");

  Ref<RfSettings> links = Resources::Load<RfSettings>("Config/Links");
  ASSERT_TRUE(links);
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u) << LogSink().Entries().front().message;
  // A load by path returns what the reference already holds, so references and direct loads share
  // the store's copy.
  EXPECT_EQ(links->prefab, Resources::Load<GameObject>("Screens/Start"));
  EXPECT_EQ(links->mover.Get(), links->prefab->GetComponent<RfMover>());  // a component type takes the root's
  EXPECT_EQ(links->other, Resources::Load<RfSettings>("Config/Main"));
  EXPECT_TRUE(Engine().GetResources().IsLoaded("Screens/Start"));
}

TEST_F(ResourceTemplateTest, ReferencesThatFormACircleStopAndAreLogged) {
  const std::string a =
      WriteResource("Cycle/A.asset", R"({"$type": "RfSettings", "other": {"$asset": "Cycle/B"}})");
  const std::string b =
      WriteResource("Cycle/B.asset", R"({"$type": "RfSettings", "other": {"$asset": "Cycle/A"}})");
  // A settings asset has no template around it, so "$ref" has nothing to point into. The field
  // stays empty and the asset still loads.
  WriteResource("Self.asset", R"({"$type": "RfSettings", "other": {"$ref": "."}})");

  Ref<RfSettings> first = Resources::Load<RfSettings>("Cycle/A");
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->other);
  // Loading A builds B for its field, and B asks for A while A is still being built. That inner
  // reference is left empty, so the chain ends after one step, and the error names B's file
  // because the circle closes there.
  EXPECT_FALSE(first->other->other);
  EXPECT_TRUE(Logged(b + ": other: \"Cycle/A\" refers back to itself"));

  EXPECT_TRUE(Resources::Load<RfSettings>("Self"));
  EXPECT_TRUE(Logged("Self.asset: other: $ref points into a template and works only there"));
}

TEST_F(ResourceTemplateTest, GuidReferencesResolveThroughTheBuildsTable) {
  WriteResource("Config/Main.asset", R"({"$type": "RfSettings", "label": "main"})");
  // The table maps a GUID to a project path with "Assets/Resources/" in front and the extension at
  // the end. Only paths below that folder can be used: the other three climb out of it, lie in
  // another folder or are absolute.
  folder.Write("assets/StreamingAssets/guids", R"({"g-main": "Assets/Resources/Config/Main.asset",
    "g-escape": "Assets/Resources/../../secret.asset", "g-stream": "Assets/StreamingAssets/a.caf",
    "g-absolute": "/etc/passwd.asset"})");
  // One good reference and two bad ones in the same file, to show that the failures do not disturb
  // the field that resolves.
  const std::string file = WriteResource("Config/ByGuid.asset", R"({"$type": "RfSettings",
    "other": {"$guid": "g-main"}, "prefab": {"$guid": "g-unknown"}, "mover": {"$guid": "g-escape"}})");
  WriteResource("Config/Stream.asset", R"({"$type": "RfSettings", "other": {"$guid": "g-stream"}})");
  WriteResource("Config/Absolute.asset", R"({"$type": "RfSettings", "other": {"$guid": "g-absolute"}})");

  Ref<RfSettings> byGuid = Resources::Load<RfSettings>("Config/ByGuid");
  ASSERT_TRUE(byGuid);
  EXPECT_EQ(byGuid->other, Resources::Load<RfSettings>("Config/Main"));
  EXPECT_TRUE(Logged(file + ": prefab: no GUID \"g-unknown\" in the GUID table"));
  EXPECT_TRUE(Logged(file + ": mover: refused the path \"Assets/Resources/../../secret.asset\""));

  // The asset itself loads, so it can be dereferenced here; only its field is empty.
  EXPECT_FALSE(Resources::Load<RfSettings>("Config/Stream")->other);
  EXPECT_TRUE(Logged("Stream.asset: other: refused the path \"Assets/StreamingAssets/a.caf\""));
  EXPECT_FALSE(Resources::Load<RfSettings>("Config/Absolute")->other);
  EXPECT_TRUE(Logged("Absolute.asset: other: refused the path \"/etc/passwd.asset\""));
}

TEST_F(ResourceTemplateTest, AMissingGuidTableIsLoggedAndKnowsNoGuid) {
  // SetUp names a streaming-assets folder but nothing is written there, so the table cannot be
  // opened. That is logged once for the table and once for the reference that needed it.
  const std::string file =
      WriteResource("ByGuid.asset", R"({"$type": "RfSettings", "other": {"$guid": "g"}})");
  ASSERT_TRUE(Resources::Load<RfSettings>("ByGuid"));
  EXPECT_TRUE(
      Logged("GUID table " + folder.PathText() + "/assets/StreamingAssets/guids: could not open the file"));
  EXPECT_TRUE(Logged(file + ": other: no GUID \"g\""));
}

TEST_F(ResourceFilesTest, AnAsynchronousLoadCompletesOnTheNextFrame) {
  WriteResource("Config/Main.asset", R"({"$type": "RfSettings", "label": "main"})");
  auto request = Resources::LoadAsync("Config/Main");
  auto missing = Resources::LoadAsync("Config/Missing");
  int completions = 0;
  std::shared_ptr<engine::ResourceRequest> followUp;
  // The handler starts another load from within a completion, the moment at which a list of
  // pending requests could be changed while it is being worked through.
  request->Completed().Add([&] {
    ++completions;
    followUp = Resources::LoadAsync("Config/Main");
  });
  // Asking does no work yet: until the frame runs, the store does not hold the asset either.
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(Engine().GetResources().IsLoaded("Config/Main"));

  Step();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(request->Asset());
  EXPECT_EQ(request->Asset(), Resources::Load("Config/Main"));
  // Done means finished, not found: a missing asset completes in the same frame with an empty
  // result.
  EXPECT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->Asset());
  ASSERT_NE(followUp, nullptr);
  EXPECT_FALSE(followUp->IsDone());  // made during completion: waits for the next frame

  Step();
  // Still 1: a finished request does not report again on later frames.
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(followUp->IsDone());
  EXPECT_EQ(followUp->Asset(), request->Asset());
  // The handler refers to this function's local variables, so it is removed before they go out of
  // scope.
  request->Completed().Clear();
}

TEST_F(ResourceFilesTest, UnloadingLetsTheNextLoadReadTheFileAgain) {
  const std::string file = WriteResource("Config/Main.asset", R"({"$type": "RfSettings", "count": 1})");
  Ref<RfSettings> first = Resources::Load<RfSettings>("Config/Main");
  ASSERT_TRUE(first);
  // Rewritten while the first object is still loaded, so a count of 2 later on can only come from
  // a new read.
  WriteResource("Config/Main.asset", R"({"$type": "RfSettings", "count": 2})");

  Resources::UnloadAsset(first.Get());
  // Unloading destroys the object, and the reference that pointed to it now tests as empty.
  EXPECT_FALSE(first);
  Ref<RfSettings> second = Resources::Load<RfSettings>("Config/Main");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->count, 2);
}

}  // namespace resource_files_test
