/*
 * Tests the static popup manager from three sides: the guard that makes every show and hide call
 * fail until Initialize, the route of texts through a localisation manager, and the store that
 * turns button callbacks into keys. The manager's state is static and therefore shared by all
 * calls in a test, so the order of Initialize calls matters. Its private helpers are reached
 * through a small access struct.
 */
#include "bridge/activity/ZnSystemPopupManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace tapfit {

// The private text and key helpers that a platform with native popups builds its buttons from.
struct ZnSystemPopupManagerTestAccess {
  static std::string CheckText(const std::string& value) { return ZnSystemPopupManager::CheckText(value); }
  static std::string CheckCallback(ZnSystemPopupManager::Action callback) {
    return ZnSystemPopupManager::CheckCallback(std::move(callback));
  }
};

}  // namespace tapfit

namespace {

using tapfit::ZnSystemPopupManager;
using Access = tapfit::ZnSystemPopupManagerTestAccess;

// A localisation manager on a scene object, as a game would have it.
class Localization : public engine::Behaviour, public tapfit::ILocalizationManager {
 public:
  // The angle brackets make a localised text differ from its source, so a test can tell which
  // route a text took.
  std::string LocalizedStringOrSource(const std::string& source) override { return "<" + source + ">"; }
  REFLECT_DERIVED(Localization, engine::Behaviour)
};

// Each test runs its own engine, and the manager starts uninitialised with each.
class ZnSystemPopupManagerTest : public testsupport::EngineTest {
 protected:
  Localization* MakeLocalization() { return engine::GameObject::Create("loc")->AddComponent<Localization>(); }
};

// Both initialisation tests run this one list, so an operation added here is checked before and
// after Initialize.
const std::vector<std::function<void()>>& ShowAndHideOperations() {
  static const std::vector<std::function<void()>> operations = {
      [] { ZnSystemPopupManager::ShowPopupWithoutButtons("t", "m"); },
      [] { ZnSystemPopupManager::HidePopupWithoutButtons(); },
      [] { ZnSystemPopupManager::ShowPopUp("t", "m", "ok", [] {}); },
      [] {
        ZnSystemPopupManager::ShowPopUpWithTwoButtons(
            "t", "m", "a", "b", [] {}, [] {}, true);
      },
  };
  return operations;
}

TEST_F(ZnSystemPopupManagerTest, EveryShowAndHideBeforeInitializeFailsWithTheMessage) {
  for (const auto& operation : ShowAndHideOperations()) {
    try {
      operation();
      // Reached only when the operation returned normally; a recorded failure, unlike a fatal one,
      // lets the loop go on to the remaining operations.
      ADD_FAILURE() << "no error before Initialize";
    } catch (const engine::InvalidOperationError& error) {
      EXPECT_STREQ(error.what(), "ZnSystemPopupManager: You need to Initialize() it first!");
    }
  }
}

TEST_F(ZnSystemPopupManagerTest, InitializeWithNullIsEnoughAndTheFirstCallsManagerStays) {
  ZnSystemPopupManager::Initialize(nullptr);
  for (const auto& operation : ShowAndHideOperations())
    EXPECT_NO_THROW(operation());
  ZnSystemPopupManager::Initialize(MakeLocalization());
  // A manager that had taken the second call's object would answer "<Title>"; the plain text shows
  // that the first call's null was kept.
  EXPECT_EQ(Access::CheckText("Title"), "Title");
}

TEST_F(ZnSystemPopupManagerTest, TextsGoThroughTheLocalizationManagerWhileItLives) {
  Localization* localization = MakeLocalization();
  ZnSystemPopupManager::Initialize(localization);
  // An empty text skips localisation, otherwise the result would be "<>".
  EXPECT_EQ(Access::CheckText(""), "");
  EXPECT_EQ(Access::CheckText("Title"), "<Title>");
  // Destroying the object takes the component with it, so the manager must notice that its
  // reference is dead and fall back to the source text. The local pointer must not be used after
  // this.
  engine::DestroyImmediate(localization->GetGameObject());
  EXPECT_EQ(Access::CheckText("Title"), "Title");
}

TEST_F(ZnSystemPopupManagerTest, ButtonKeysAreFreshGuidsAndEachFiresAtMostOnce) {
  std::vector<std::string> ran;
  EXPECT_EQ(Access::CheckCallback({}), "");
  const std::string first = Access::CheckCallback([&] { ran.push_back("first"); });
  // Reporting its own key again from inside the callback must not run it twice.
  std::string second;
  // The key exists only once CheckCallback has returned, so the lambda captures the variable by
  // reference and reads it when it runs. The entry has to leave the store before its callback is
  // run, or the nested report would run it again.
  second = Access::CheckCallback([&] {
    ran.push_back("second");
    ZnSystemPopupManager::PopUpManagerCallback(second);
  });
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(first, guid)) << first;
  EXPECT_NE(first, second);

  // The empty and the unknown key do nothing, "second" runs once and its nested report is ignored,
  // "first" runs once, and the last two repeats find nothing. The result follows the order of
  // reporting, not of storing.
  for (const std::string& key : {std::string(), std::string("never-stored"), second, first, first, second})
    ZnSystemPopupManager::PopUpManagerCallback(key);
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
