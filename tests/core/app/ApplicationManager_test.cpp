/*
 * Runs ApplicationManager's creation sequence and checks the order in which managers are created
 * and initialised around the loaded and started events. The fixture writes a content storage and a
 * scene template to a temporary folder, instantiates the scene, and the tests read the manager's
 * state, its children and the log. Probe managers, event delegates and an update probe append to
 * one static journal, so their relative order can be compared as a single list. UseProbeContent
 * has to come before StartApplication, since it also sets the data path from which the scene is
 * loaded. The last test uses the shipped assets instead.
 */
#include "core/app/ApplicationManager.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Updater.h"
#include "core/assets/GUIDMapper.h"
#include "core/managers/AlwaysExistingManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/GuiManager.h"
#include "core/singletons/Singleton.h"
#include "core/statistics/AnalyticsStatistics.h"
#include "core/statistics/StatisticsManager.h"
#include "engine/app/Application.h"
#include "engine/app/ApplicationState.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::LogType;
using tapfit::ApplicationManager;

// The list is static and survives from one test to the next, so the fixture's constructor has to
// empty it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A manager that writes its creation and initialisation to the journal.
template <class T>
class Probe : public tapfit::AlwaysExistingManager<T> {
 public:
  // The entry is written after the base has finished, so "init" stands for a completed
  // initialisation. It carries the reflected name of T, as in "init AppProbeFirst".
  void Initialize() override {
    tapfit::AlwaysExistingManager<T>::Initialize();
    Journal().push_back("init " + engine::TypeOf<T>().name);
  }

 protected:
  void Awake() override {
    tapfit::AlwaysExistingManager<T>::Awake();
    Journal().push_back("create " + engine::TypeOf<T>().name);
  }

  REFLECT_DERIVED(Probe, tapfit::AlwaysExistingManager<T>)
};

// Each probe is a type of its own because InstanceIfExist and the reflected name go by type. The
// names have to match the "$type" that UseProbeContent builds from "AppProbe" and First, Second or
// Third.
class AppProbeFirst final : public Probe<AppProbeFirst> {
  REFLECT_DERIVED(AppProbeFirst, Probe<AppProbeFirst>)
};
class AppProbeSecond final : public Probe<AppProbeSecond> {
  REFLECT_DERIVED(AppProbeSecond, Probe<AppProbeSecond>)
};
class AppProbeThird final : public Probe<AppProbeThird> {
  REFLECT_DERIVED(AppProbeThird, Probe<AppProbeThird>)
};
// A template root without an initialisable component.
class AppProbePlain final : public engine::Behaviour {
  REFLECT_DERIVED(AppProbePlain, engine::Behaviour)
};

class ApplicationTest : public testsupport::EngineTest {
 protected:
  // The options are passed on to the engine's fixture, which lets a derived fixture choose a
  // release build.
  explicit ApplicationTest(engine::EngineOptions options = {}) : EngineTest(options) {
    Journal().clear();
    ApplicationManager::OnApplicationLoaded.Add(loaded);
    ApplicationManager::OnApplicationStarted.Add(started);
  }
  ~ApplicationTest() override {
    ApplicationManager::OnApplicationLoaded.Remove(loaded);
    ApplicationManager::OnApplicationStarted.Remove(started);
  }

  // A content storage whose managers are the probes: GuiManager, TouchManager and Game are probes,
  // Scheduler has no initialisable component, Statistics has no entry.
  void UseProbeContent() {
    folder.Write("assets/Resources/ContentStorage.asset",
                 R"({"$type": "ContentStorage", "alwaysExistingManagersStorage": {"$asset": "Managers"}})");
    // The keys are the names used in the manager lists, and each link leads to a template:
    // "GuiManager" to First.prefab and so to AppProbeFirst. Leaving Statistics out is what
    // produces the missing-template case.
    folder.Write("assets/Resources/Managers.asset", R"({"$type": "AlwaysExistingManagersStorage", "prefabs": {
        "GuiManager": {"link": {"fullPath": "Assets/Resources/Probes/First.prefab"}, "shouldUsePool": false},
        "TouchManager": {"link": {"fullPath": "Assets/Resources/Probes/Second.prefab"}, "shouldUsePool": false},
        "Game": {"link": {"fullPath": "Assets/Resources/Probes/Third.prefab"}, "shouldUsePool": false},
        "Scheduler": {"link": {"fullPath": "Assets/Resources/Probes/Plain.prefab"}, "shouldUsePool": false}}})");
    for (const char* name : {"First", "Second", "Third", "Plain"}) {
      // The template's position (0, 2, 0) differs from a reset pose; with zeros, the pose check in
      // the list-order test would pass even without a reset.
      folder.Write(std::string("assets/Resources/Probes/") + name + ".prefab",
                   std::string(R"({"$type": "GameObject", "name": ")") + name +
                       R"(", "transform": {"position": [0, 2, 0]}, "components": [{"$type": "AppProbe)" +
                       name + R"("}]})");
    }
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
  }

  // Creates the application from a scene template with these manager lists (JSON lists of names).
  ApplicationManager* StartApplication(const std::string& preloaded, const std::string& postloaded) {
    // The lists are pasted in as they are, so they have to be valid JSON, such as ["GuiManager"],
    // or [] for none.
    folder.Write(
        "assets/Resources/Scenes/Test.prefab",
        R"({"$type": "GameObject", "name": "Application", "components": [{"$type": "ApplicationManager",
                     "preloadedManagerTypes": )" +
            preloaded + R"(, "postloadedManagerTypes": )" + postloaded + "}]}");
    return StartScene("Scenes/Test");
  }

  // Instantiating the scene runs the creation sequence before this returns. A template that cannot
  // be loaded gives null, so callers assert on the result. The search covers children, so the
  // manager need not sit on the scene's root.
  ApplicationManager* StartScene(const char* path) {
    engine::Ref<GameObject> scene = engine::Resources::Load<GameObject>(path);
    if (!scene) return nullptr;
    GameObject* copy = engine::Instantiate(scene.Get());
    return copy ? copy->GetComponentInChildren<ApplicationManager>() : nullptr;
  }

  testsupport::TempFolder folder;
  // The creation sequence calls the platform bridge; these tests leave its answers neutral.
  testsupport::RecordingJavaRuntime::Scope java;

 private:
  engine::Delegate<void()> loaded{[] { Journal().push_back("loaded"); }};
  engine::Delegate<void()> started{[] { Journal().push_back("started"); }};
};

using Lines = std::vector<std::string>;

TEST_F(ApplicationTest, ManagersComeUpInListOrderEachInitialisedBeforeTheNextIsCreated) {
  UseProbeContent();
  ApplicationManager* application = StartApplication(R"(["GuiManager", "TouchManager"])", R"(["Game"])");
  ASSERT_NE(application, nullptr);

  // Two orders are fixed here: each manager is initialised before the next is created, and
  // "loaded" falls between the preloaded list and the postloaded one, with "started" after both.
  EXPECT_EQ(Journal(), (Lines{"create AppProbeFirst", "init AppProbeFirst", "create AppProbeSecond",
                              "init AppProbeSecond", "loaded", "create AppProbeThird", "init AppProbeThird",
                              "started"}));
  engine::Transform* root = application->GetTransform();
  ASSERT_EQ(root->ChildCount(), 3);
  EXPECT_EQ(root->GetChild(0)->GetGameObject()->GetComponent<AppProbeFirst>(),
            AppProbeFirst::InstanceIfExist());
  EXPECT_EQ(root->GetChild(2)->GetGameObject()->GetComponent<AppProbeThird>(),
            AppProbeThird::InstanceIfExist());
  // Created with a reset pose, whatever the template's own.
  EXPECT_EQ(root->GetChild(1)->LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(application->Managers().size(), 3u);
  EXPECT_EQ(application->GetStartupState(), ApplicationManager::StartupState::Started);
  EXPECT_EQ(application->StartupStopReason(), "");
  EXPECT_EQ(LogSink().Count(LogType::Error), 0u);
}

TEST_F(ApplicationTest, AnApplicationObjectThatNeverRanItsCreationHasNotStarted) {
  GameObject* object = GameObject::Create("Application");
  // Deactivated before the component is added: on an active object, AddComponent would run the
  // creation sequence at once.
  object->SetActive(false);
  ApplicationManager* application = object->AddComponent<ApplicationManager>();
  EXPECT_EQ(application->GetStartupState(), ApplicationManager::StartupState::NotStarted);
  EXPECT_EQ(Journal(), Lines{});
}

TEST_F(ApplicationTest, WithEmptyListsTheApplicationStillLoadsAndStartsAndFixesTheFrameSettings) {
  GameObject::Create("Application")->AddComponent<ApplicationManager>();

  EXPECT_EQ(Journal(), (Lines{"loaded", "started"}));
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
  EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_EQ(engine::Screen::SleepTimeout(), engine::SleepTimeout::NeverSleep);
}

// One broken preload list, with the reason it has to give and the journal up to the stop. Cases
// that leave out releaseBuild run with the default engine options.
struct BrokenCase {
  const char* preloaded;
  const char* expectedReason;
  Lines expectedJournal;
  bool releaseBuild = false;
};

class BrokenEditorDataTest : public ApplicationTest, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  // GetParam is a static member and the parameter is set before the fixture is constructed, so it
  // can choose the options for ApplicationTest although the parameter interface is a later base.
  BrokenEditorDataTest()
      : ApplicationTest(GetParam().releaseBuild ? ReleaseBuild() : engine::EngineOptions{}) {}
};

TEST_P(BrokenEditorDataTest, StopsTheCreationSequenceWithAnErrorNamingTheType) {
  UseProbeContent();
  ApplicationManager* application = StartApplication(GetParam().preloaded, R"(["Game"])");
  ASSERT_NE(application, nullptr);
  Step();

  const std::string reason = GetParam().expectedReason;
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "ApplicationManager: " + reason + "; start-up stopped"))
      << reason;
  EXPECT_EQ(application->GetStartupState(), ApplicationManager::StartupState::Stopped);
  EXPECT_EQ(application->StartupStopReason(), reason);
  EXPECT_EQ(Journal(), GetParam().expectedJournal);
  // Nothing half set up is left behind.
  EXPECT_EQ(application->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(AppProbeThird::InstanceIfExist(), nullptr);
}

// Each list begins with a manager that comes up, so the expected journal places the stop at the
// second entry: a TouchManager listed third adds nothing, and neither "loaded" nor "started"
// appears. For the repeated GuiManager, the lack of a second "create" shows that the duplicate is
// refused before its probe is created again.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEditorDataTest,
    ::testing::Values(BrokenCase{R"(["GuiManager", "Statistics", "TouchManager"])",
                                 "manager Statistics has no template in the content storage",
                                 {"create AppProbeFirst", "init AppProbeFirst"}},
                      BrokenCase{R"(["GuiManager", "GuiManager", "TouchManager"])",
                                 "manager GuiManager is listed more than once",
                                 {"create AppProbeFirst", "init AppProbeFirst"}},
                      BrokenCase{R"(["GuiManager", "Scheduler", "TouchManager"])",
                                 "manager Scheduler has a template without an initialisable component",
                                 {"create AppProbeFirst", "init AppProbeFirst"}},
                      // The debug gate is shut in a release build, but a stopped start-up is still reported.
                      BrokenCase{R"(["GuiManager", "Statistics"])",
                                 "manager Statistics has no template in the content storage",
                                 {"create AppProbeFirst", "init AppProbeFirst"},
                                 true}));

// Receives the Updater's three calls: names to the journal, values kept here.
class FrameProbe : public tapfit::IUpdatable, public tapfit::IFixedUpdatable, public tapfit::ILateUpdatable {
 public:
  void CustomUpdate(float deltaTime) override { Write("update", deltaTime); }
  void CustomFixedUpdate(float fixedDeltaTime) override { Write("fixed", fixedDeltaTime); }
  void CustomLateUpdate(float deltaTime) override { Write("late", deltaTime); }

  std::vector<std::pair<std::string, float>> calls;

 private:
  void Write(const char* call, float value) {
    Journal().push_back(call);
    calls.emplace_back(call, value);
  }
};

TEST_F(ApplicationTest, ForwardsEveryFrameCallWithItsDeltaAndHandlesEscapeAfterTheDispatch) {
  GameObject::Create("Application")->AddComponent<ApplicationManager>();
  FrameProbe probe;
  tapfit::Updater& updater = tapfit::Singleton<tapfit::Updater>::Instance();
  updater.Register(&probe);
  engine::Delegate<void()> escape{[] { Journal().push_back("escape"); }};
  ApplicationManager::OnEscapeButtonClicked.Add(escape);
  // Set before the first Step, so each recorded delta is taken at half speed: updates receive half
  // of kFrame, while the fixed delta is not scaled.
  engine::Time::SetTimeScale(0.5f);
  Step(3);
  Journal().clear();

  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Step(2);  // held through the second frame: still one press
  // The delegate and the probe are locals, so they are removed before the ASSERT below, which
  // returns from the test when it fails and would leave both registered.
  ApplicationManager::OnEscapeButtonClicked.Remove(escape);
  updater.Unregister(&probe);

  Lines frameCalls;
  // How many fixed steps fall in a frame depends on the game time gathered so far, so they are
  // left out of the order check and only have to occur.
  std::copy_if(Journal().begin(), Journal().end(), std::back_inserter(frameCalls),
               [](const std::string& call) { return call != "fixed"; });
  EXPECT_EQ(frameCalls, (Lines{"update", "escape", "late", "update", "late"}));
  ASSERT_GT(std::count(Journal().begin(), Journal().end(), "fixed"), 0);
  for (const auto& [call, value] : probe.calls)
    EXPECT_FLOAT_EQ(value, call == "fixed" ? engine::Time::FixedDeltaTime() : 0.5f * kFrame) << call;
}

TEST_F(ApplicationTest, StartsFromTheShippedAssets) {
  const std::string assets = testsupport::ShippedAssetsPath();
  Engine().GetApplication().SetDataPath(assets);
  Engine().GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
  // Comes after the streaming-assets path is set, as the GUID table is read from that folder.
  tapfit::GUIDMapper::RuntimeInitialize();
  // The state is sampled inside the events, because once the scene is up the game manager exists
  // and the order can no longer be seen.
  bool statisticsReadyWhenLoaded = false;
  bool gameAbsentWhenLoaded = false;
  bool gamePresentWhenStarted = false;
  engine::Delegate<void()> onLoaded{[&] {
    auto* statistics = tapfit::StatisticsManager::InstanceIfExist();
    // Stops at the first null, so the flag is true only if the statistics manager, its analytics
    // part and that part's settings are present at "loaded".
    statisticsReadyWhenLoaded =
        statistics && statistics->AnalyticsStats() && statistics->AnalyticsStats()->Settings();
    gameAbsentWhenLoaded = tapfit::GameManager::InstanceIfExist() == nullptr;
  }};
  engine::Delegate<void()> onStarted{
      [&] { gamePresentWhenStarted = tapfit::GameManager::InstanceIfExist(); }};
  ApplicationManager::OnApplicationLoaded.Add(onLoaded);
  ApplicationManager::OnApplicationStarted.Add(onStarted);

  ApplicationManager* application = StartScene("Scenes/Main");
  // Both delegates hold references to locals, so they are removed before the first ASSERT; a
  // failing one would return with the static events still holding them.
  ApplicationManager::OnApplicationLoaded.Remove(onLoaded);
  ApplicationManager::OnApplicationStarted.Remove(onStarted);
  ASSERT_NE(application, nullptr);
  Step(3);

  EXPECT_EQ(Journal(), (Lines{"loaded", "started"}));
  EXPECT_TRUE(statisticsReadyWhenLoaded);
  EXPECT_TRUE(gameAbsentWhenLoaded);
  EXPECT_TRUE(gamePresentWhenStarted);
  // Children in list order, each the singleton instance of its manager.
  engine::Transform* root = application->GetTransform();
  // Children 0, 2 and 4 are matched by component and singleton, 1 and 3 through the Managers
  // table, so together the checks fix all five places.
  ASSERT_EQ(root->ChildCount(), 5);
  EXPECT_EQ(application->Managers().size(), 5u);
  EXPECT_EQ(root->GetChild(0)->GetGameObject()->GetComponent<tapfit::GuiManager>(),
            tapfit::GuiManager::InstanceIfExist());
  EXPECT_EQ(root->GetChild(2)->GetGameObject()->GetComponent<tapfit::StatisticsManager>(),
            tapfit::StatisticsManager::InstanceIfExist());
  EXPECT_EQ(root->GetChild(4)->GetGameObject()->GetComponent<tapfit::GameManager>(),
            tapfit::GameManager::InstanceIfExist());
  using Type = tapfit::AlwaysExistingManagerType;
  for (auto [index, type] : {std::pair{1, Type::TouchManager}, std::pair{3, Type::Scheduler}})
    EXPECT_EQ(application->Managers().at(type).Get(), root->GetChild(index)->GetGameObject());
  EXPECT_FALSE(LogSink().Contains(LogType::Error, "start-up stopped"));
}

}  // namespace
