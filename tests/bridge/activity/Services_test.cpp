/*
 * Checks three small services of the bridge through their static functions: callbacks run on a
 * memory warning, a fixed country code, and a web address handed to the engine's opener. The
 * callbacks and the launcher are process-wide hooks that capture locals, so each test takes its
 * own off again before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/activity/ZnApplicationWebViewController.h"
#include "bridge/activity/ZnCountryCodeRegister.h"
#include "bridge/activity/ZnMemoryWarningManager.h"
#include "engine/platform/UrlOpener.h"
#include "support/EngineTest.h"

namespace {

using tapfit::ZnMemoryWarningManager;
using Action = ZnMemoryWarningManager::Action;

class ZnMemoryWarningManagerTest : public testsupport::EngineTest {};

TEST_F(ZnMemoryWarningManagerTest, AWarningRunsTheRegisteredCallbacksInOrder) {
  ZnMemoryWarningManager::MemoryWarningCallback();  // none registered: nothing happens
  std::vector<std::string> ran;
  // The actions are named because Unregister is given the same object that was registered.
  const Action a([&] { ran.push_back("a"); });
  const Action b([&] { ran.push_back("b"); });
  ZnMemoryWarningManager::RegisterMemoryWarning(a);
  ZnMemoryWarningManager::RegisterMemoryWarning(b);
  ZnMemoryWarningManager::MemoryWarningCallback();
  // Only b is left for the second warning, hence a, b, b.
  ZnMemoryWarningManager::UnregisterMemoryWarning(a);
  ZnMemoryWarningManager::MemoryWarningCallback();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b"}));
  ZnMemoryWarningManager::UnregisterMemoryWarning(b);
}

TEST(ZnCountryCodeRegisterTest, TheCountryCodeIsFixed) {
  EXPECT_EQ(tapfit::ZnCountryCodeRegister::LocalPlayerCountryCode(), "BY");
}

TEST(ZnApplicationWebViewControllerTest, TheAddressGoesToTheEnginesOpenerAndTheTitleNowhere) {
  std::vector<std::vector<std::string>> launched;
  // SetLauncher returns the launcher it replaces, which is put back below. This one only notes the
  // command, so no browser opens.
  auto previous = engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return 0;
  });
  tapfit::ZnApplicationWebViewController::ShowUrlInApplication("https://example.com/help", "Help");
  engine::UrlOpener::SetLauncher(previous);
  EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.com/help"}}));
}

}  // namespace
