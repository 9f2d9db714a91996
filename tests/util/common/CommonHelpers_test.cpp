/*
 * Checks version text parsing and ordering, the listing of enum values, and a coroutine that calls
 * back at the end of a frame. The frame tests use a host behaviour that writes marks into a vector
 * owned by the fixture, so the order of the marks shows when each phase ran. Frames advance only
 * through Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"
#include "util/common/BaseExtension.h"
#include "util/common/CommonUtills.h"

namespace utiltest {

// Declared out of numeric order and with two names for 2, so that sorting and shared values both
// show in the result.
enum class Shuffled { Late = 5, Early = -1, Middle = 2, AlsoMiddle = 2 };
REFLECT_ENUM(Shuffled, Late, Early, Middle, AlsoMiddle)

}  // namespace utiltest

namespace {

using tapfit::BaseExtension;
using tapfit::CommonUtills;
using tapfit::Version;

TEST(BaseExtensionTest, ToVersionReadsTwoToFourParts) {
  struct Case {
    std::string text;
    Version expected;
  };
  const Case cases[] = {
      {"1.2", Version(1, 2)},
      {"1.2.3", Version(1, 2, 3)},
      {"10.0.7.42", Version(10, 0, 7, 42)},
      {" 1 . 2 ", Version(1, 2)},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(BaseExtension::ToVersion(text), expected) << text;
  }
  EXPECT_EQ(BaseExtension::ToVersion("1.2.3").ToString(), "1.2.3");
}

TEST(BaseExtensionTest, ToVersionFailsOnOtherText) {
  for (const char* text : {"", "1", "1.2.3.4.5", "1..2", "a.b", "1.-2", "1.2.", "1.2x"}) {
    EXPECT_THROW(BaseExtension::ToVersion(text), engine::FormatError) << text;
    // Starts as 3.3 to show that a failed TryParse still overwrites its output with a default
    // Version.
    Version parsed(3, 3);
    EXPECT_FALSE(Version::TryParse(text, parsed)) << text;
    EXPECT_EQ(parsed, Version()) << text;
  }
}

TEST(BaseExtensionTest, VersionsCompareByPartWithMissingPartsFirst) {
  // Parts compare as numbers, 2 < 10; as text, "1.10" would come first.
  EXPECT_LT(BaseExtension::ToVersion("1.2"), BaseExtension::ToVersion("1.10"));
  // A missing part is not the same as 0: it ranks below it, so 1.2 and 1.2.0 are ordered and
  // unequal.
  EXPECT_LT(BaseExtension::ToVersion("1.2"), BaseExtension::ToVersion("1.2.0"));
  EXPECT_LT(BaseExtension::ToVersion("1.9.9.9"), BaseExtension::ToVersion("2.0"));
  EXPECT_NE(BaseExtension::ToVersion("1.2"), BaseExtension::ToVersion("1.2.0"));
}

TEST(BaseExtensionTest, GetEnumValuesAreInAscendingOrderOfValue) {
  using utiltest::Shuffled;
  // Middle and AlsoMiddle are equal, so the values are -1, 2, 2, 5 and the comparison cannot tell
  // which of the two names came first.
  EXPECT_EQ(BaseExtension::GetEnumValues<Shuffled>(),
            (std::vector<Shuffled>{Shuffled::Early, Shuffled::Middle, Shuffled::AlsoMiddle, Shuffled::Late}));
}

class Host : public engine::Behaviour {
  REFLECT_DERIVED(Host, engine::Behaviour)

 public:
  std::vector<std::string>* marks = nullptr;
  bool startInUpdate = false;

  void Update() override {
    if (!startInUpdate) return;
    // Cleared before the coroutine starts, so one arming gives one callback however many frames
    // follow.
    startInUpdate = false;
    marks->push_back("update");
    StartCoroutine(CommonUtills::CallInEndOfFrame([this] { marks->push_back("end of frame"); }));
  }
  void LateUpdate() override {
    // Marks only after something else has, so idle frames leave the vector empty.
    if (!marks->empty()) marks->push_back("late update");
  }
};

class CallInEndOfFrameTest : public testsupport::EngineTest {
 protected:
  std::vector<std::string> marks;
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();

  // LateUpdate dereferences marks without a null check, so the pointer must be set before the
  // first Step.
  CallInEndOfFrameTest() { host->marks = &marks; }
};

TEST_F(CallInEndOfFrameTest, CallsBackAfterTheRestOfTheSameFrameOnce) {
  host->startInUpdate = true;
  Step();
  EXPECT_EQ(marks, (std::vector<std::string>{"update", "late update", "end of frame"}));
  // With the vector empty and startInUpdate off, only a repeated callback could add a mark in the
  // next three frames.
  marks.clear();
  Step(3);
  EXPECT_TRUE(marks.empty());
}

TEST_F(CallInEndOfFrameTest, DoesNotCallBackWhenTheHostIsDestroyedFirstAndAllowsAnEmptyCallback) {
  int calls = 0;
  host->StartCoroutine(CommonUtills::CallInEndOfFrame([&calls] { ++calls; }));
  // An empty function must be tolerated when the frame ends, not called.
  host->StartCoroutine(CommonUtills::CallInEndOfFrame({}));
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);

  host->StartCoroutine(CommonUtills::CallInEndOfFrame([&calls] { ++calls; }));
  // Destroying the host before the frame ends takes its pending coroutine with it, so the count
  // stays at 1.
  engine::DestroyImmediate(host->GetGameObject());
  Step();
  EXPECT_EQ(calls, 1);
}

}  // namespace
