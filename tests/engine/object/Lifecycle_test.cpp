/*
 * Pins down which lifecycle calls a behaviour receives, in what order and in which frame. Recorder
 * writes its calls to a journal that the fixture owns, and the tests compare that journal with an
 * exact sequence after activating, stepping or destroying objects. Other small behaviours spawn,
 * throw or destroy from inside a call to check that the frame loop copes with changes made under
 * it. Objects are often deactivated before a recorder is added, so that its label is set before
 * the first call is written.
 */
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Points at the running fixture's list and is null between tests. Recorder checks it before each
// write, so a call that arrives with no fixture in place is dropped.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle call it receives as "<name>.<call>".
class Recorder : public engine::Behaviour {
 public:
  std::string label = "r";

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) {
    if (journal) journal->push_back(label + "." + call);
  }

  REFLECT_DERIVED(Recorder, engine::Behaviour, FIELD(label))
};

// Overrides nothing per frame, so it must never enter the per-frame lists.
class Quiet : public engine::Behaviour {
  REFLECT_DERIVED(Quiet, engine::Behaviour)
};

class LifecycleTest : public testsupport::EngineTest {
 protected:
  LifecycleTest() { journal = &calls; }
  // The destructor body runs before the members and the base class are destroyed, so calls made
  // during engine teardown cannot write to a list that is already gone.
  ~LifecycleTest() override { journal = nullptr; }

  Recorder* Add(GameObject* object, const std::string& label) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = label;
    return recorder;
  }
  // AddComponent runs Awake before the label is set; tests that care add to inactive objects.
  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, AddToActiveObjectAwakensAtOnceAndStartsBeforeFirstUpdate) {
  GameObject* object = GameObject::Create("A");
  object->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  calls.clear();
  // Two frames, because Start must appear once, ahead of the first Update, and not again in the
  // second frame.
  Step(2);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  Add(object, "a");
  Step();
  EXPECT_TRUE(calls.empty());
  object->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // The second activation adds OnEnable but no Awake: creation happens once, while enabling
  // follows every change of state.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ActivatingAParentCreatesTheWholeSubtreeInPreOrder) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C");
  child->GetTransform()->SetParent(parent->GetTransform());
  Add(parent, "p");
  Add(child, "c");
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  EXPECT_TRUE(child->ActiveInHierarchy());
  // Each object gets both Awake and OnEnable before its child gets either; the calls are not
  // grouped by kind across the subtree.
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledNorStarted) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  Recorder* recorder = Add(object, "a");
  recorder->SetEnabled(false);
  object->SetActive(true);
  Step();
  // Awake depends on the object being active, not on the component being enabled. OnEnable and
  // Start wait for the component's own flag.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
  recorder->SetEnabled(true);
  Step();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenEmptiesRefs) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  Recorder* recorder = Add(object, "a");
  object->SetActive(true);
  Ref<GameObject> objectRef(object);
  Ref<Recorder> recorderRef(recorder);
  Step();
  calls.clear();

  engine::Destroy(object);
  EXPECT_TRUE(objectRef);  // still there until the frame ends
  EXPECT_TRUE(recorderRef);
  Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(objectRef.Get(), nullptr);
  // The frame that carries the destruction still runs the frame calls first.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallsForTheSubtreeAndFreesIt) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C");
  child->GetTransform()->SetParent(parent->GetTransform());
  Add(parent, "p");
  Ref<Recorder> childRecorder(Add(child, "c"));
  parent->SetActive(true);
  calls.clear();
  engine::DestroyImmediate(parent);
  EXPECT_FALSE(childRecorder);
  // Teardown goes over the subtree twice: every OnDisable comes first, then every OnDestroy,
  // parent before child in both. A child can therefore still be disabled while its parent's
  // OnDestroy has not yet run.
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, NeverActivatedObjectGetsNoDestroyCall) {
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  Add(object, "a");
  engine::DestroyImmediate(object);
  // OnDestroy is the counterpart of Awake, so a component that was never awoken gets neither
  // OnDisable nor OnDestroy.
  EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject* object = GameObject::Create("A");
  Ref<Recorder> recorder(object->AddComponent<Recorder>());
  engine::Destroy(recorder.Get());
  Step();
  EXPECT_FALSE(recorder);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(object->GetTransform(), nullptr);
}

TEST_F(LifecycleTest, FrameCallsFollowCreationOrderNotActivationOrder) {
  GameObject* first = GameObject::Create("First");
  first->SetActive(false);
  Add(first, "first");
  GameObject* second = GameObject::Create("Second");
  second->SetActive(false);
  Add(second, "second");
  // Activated in reverse on purpose: lists ordered by activation would put second.Update ahead of
  // first.Update.
  second->SetActive(true);
  first->SetActive(true);
  Step();
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "second.Update", "first.LateUpdate",
                                             "second.LateUpdate"}));
}

// Adds a new recorder from its own Update: the newcomer starts next frame, before its first Update.
class Spawner : public engine::Behaviour {
 protected:
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    GameObject* object = GameObject::Create("Spawned");
    // Kept inactive until the label is set, so Awake is written as "spawned.Awake" and not under
    // the default label.
    object->SetActive(false);
    object->AddComponent<Recorder>()->label = "spawned";
    object->SetActive(true);
  }

 private:
  bool spawned_ = false;
  REFLECT_DERIVED(Spawner, engine::Behaviour)
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  GameObject::Create("S")->AddComponent<Spawner>();
  Step();
  // Awake and OnEnable run inside the spawner's Update, when the object is activated. Start,
  // Update and LateUpdate are all held over, so the newcomer does not even get the LateUpdate of
  // the frame it was born in.
  EXPECT_EQ(calls, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable"}));
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable", "spawned.Start",
                                             "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, HookMaskFollowsOverrides) {
  GameObject* object = GameObject::Create("A");
  EXPECT_EQ(object->AddComponent<Quiet>()->Hooks(), 0u);
  // Recorder also overrides Awake, Start and others, but the mask reports just the two per-frame
  // calls.
  EXPECT_EQ(object->AddComponent<Recorder>()->Hooks(), engine::kHookUpdate | engine::kHookLateUpdate);
}

class Thrower : public engine::Behaviour {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
  REFLECT_DERIVED(Thrower, engine::Behaviour)
};

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  // Created before the recorder, so its Update comes first and the recorder's Update can run only
  // if the loop survives the exception.
  GameObject::Create("T")->AddComponent<Thrower>();
  GameObject* object = GameObject::Create("A");
  object->SetActive(false);
  Add(object, "a");
  object->SetActive(true);
  Step();
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, "boom"));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "a.Update"), calls.end());
}

// Each link's destruction destroys the next one, as a badly written teardown might.
int chainLeft = 0;
// Counts OnDestroy calls. With chainLeft it must be reset by the test, as both outlive the
// fixture.
int chainDestroyed = 0;

// Each OnDestroy makes a new link and queues it for destruction until chainLeft is used up, so the
// queue gains an entry while it is being emptied.
class ChainLink : public engine::Behaviour {
 protected:
  void OnDestroy() override {
    ++chainDestroyed;
    if (chainLeft-- > 0)
      engine::Destroy(GameObject::Create("Link")->AddComponent<ChainLink>()->GetGameObject());
  }
  REFLECT_DERIVED(ChainLink, engine::Behaviour)
};

TEST_F(LifecycleTest, AnEndlessDestroyCascadeIsCutWithAWarningAndGoesOnNextFrame) {
  chainLeft = 99;
  chainDestroyed = 0;
  engine::Destroy(GameObject::Create("Link")->AddComponent<ChainLink>()->GetGameObject());
  Step();
  // One link dies per round. The first link plus 99 successors makes 100 in all: 64 go in this
  // frame and the remaining 36 in the next, which stays under the limit and so adds no second
  // warning.
  EXPECT_EQ(chainDestroyed, 64);
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "after 64 rounds; 1 wait for the next frame"));
  Step();
  EXPECT_EQ(chainDestroyed, 100);
  EXPECT_EQ(LogSink().Count(engine::LogType::Warning), 1u);
}

TEST_F(LifecycleTest, DelayedDestroysAreNotMistakenForACascade) {
  GameObject* later = GameObject::Create("Later");
  // The delay is far longer than three frames, so this entry is still waiting at each frame end
  // and must not count as leftover cascade work.
  engine::Destroy(later, 10.0f);
  Step(3);
  EXPECT_EQ(LogSink().Count(engine::LogType::Warning), 0u);
  EXPECT_TRUE(Ref<GameObject>(later));
}

// Destroys its own object at once, then throws: the log must not read the freed behaviour.
const char* selfDestroyIn = "";

class SelfDestroyingThrower : public engine::Behaviour {
 protected:
  void Start() override { Act("Start"); }
  void Update() override { Act("Update"); }

 private:
  void Act(const char* call) {
    // Compares text, not pointers, so one class can fail in either call, depending on what the
    // test selected.
    if (std::string(call) != selfDestroyIn) return;
    engine::DestroyImmediate(GetGameObject());
    // The behaviour has been freed by now, so nothing from here on may touch a member; the
    // exception carries a literal.
    throw std::runtime_error("gone");
  }
  REFLECT_DERIVED(SelfDestroyingThrower, engine::Behaviour)
};

TEST_F(LifecycleTest, ACallThatDestroysItsObjectAndThrowsIsLoggedWithoutReadingIt) {
  for (const char* call : {"Start", "Update"}) {
    selfDestroyIn = call;
    GameObject::Create("S")->AddComponent<SelfDestroyingThrower>();
    // In the "Start" case the object dies in the first frame, and the second frame shows that no
    // later call reaches it.
    Step(2);
    EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, std::string(call) + " threw: gone")) << call;
  }
  // One error per case: a further call on either destroyed behaviour would have logged another.
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 2u);
}

}  // namespace
