/*
 * Checks that a component tells its subscribers when it becomes enabled or disabled, whether
 * through its object or its own switch, and that destroying the object sends a last report and
 * then releases the subscribers.
 */
#include "core/helpers/ActivityDetector.h"

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using tapfit::ActivityDetector;

using ActivityDetectorTest = testsupport::EngineTest;

TEST_F(ActivityDetectorTest, ReportsEnableAndDisable) {
  GameObject* object = GameObject::Create("object");
  auto* detector = object->AddComponent<ActivityDetector>();
  // Shared, as the engine's teardown after the test still reports the disable.
  auto heard = std::make_shared<std::vector<bool>>();
  detector->ActiveStateChagedEvent.Add([heard](bool active) { heard->push_back(active); });

  object->SetActive(false);
  object->SetActive(true);
  detector->SetEnabled(false);
  object->SetActive(false);  // already disabled: nothing new
  object->SetActive(true);
  detector->SetEnabled(true);

  // The entries come from the object going off and on, then the component going off and on; the
  // object's second off and on changed nothing for a disabled component.
  EXPECT_EQ(*heard, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ActivityDetectorTest, DestroyReportsDisableThenDropsSubscribers) {
  GameObject* object = GameObject::Create("object");
  auto* detector = object->AddComponent<ActivityDetector>();
  auto heard = std::make_shared<std::vector<bool>>();
  detector->ActiveStateChagedEvent.Add([heard](bool active) { heard->push_back(active); });
  // One owner is this local variable, the other the subscriber's capture.
  ASSERT_EQ(heard.use_count(), 2);

  engine::Destroy(object);
  // The checks come after a step, so that the requested destruction has been carried out.
  Step();

  EXPECT_EQ(*heard, (std::vector<bool>{false}));
  // Back to one owner: the event no longer holds the subscriber.
  EXPECT_EQ(heard.use_count(), 1);
}

}  // namespace
