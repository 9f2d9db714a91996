/*
 * Each GUI pass redraws a column of five buttons, placed by fractions of the current screen size.
 * The first two ignore their result and so serve as labels, while the other three call
 * ZnAppsflyerManager directly. The panel keeps no state between passes.
 */
#include "bridge/appsflyer/TestAppsflyer.h"

#include "bridge/appsflyer/ZnAppsflyerEvents.h"
#include "bridge/appsflyer/ZnAppsflyerManager.h"
#include "bridge/appsflyer/ZnAppsflyerSettings.h"
#include "engine/app/Screen.h"
#include "engine/imgui/GUI.h"
#include "engine/math/Rect.h"

namespace tapfit {
namespace {

// The panel's layout, as fractions of the screen.
constexpr float kLeft = 0.1f;
constexpr float kWidth = 0.8f;
constexpr float kHeight = 0.06f;
constexpr float kFontSize = 0.035f;  // of the screen height
// Rows 0.08 apart leave a gap of 0.02, since each is kHeight (0.06) tall; a new row needs at least
// 0.06 to avoid overlap.
constexpr float kAppIdRow = 0.21f;
constexpr float kDevKeyRow = 0.29f;
constexpr float kInitializeRow = 0.45f;
constexpr float kEventRow = 0.61f;
constexpr float kPurchaseRow = 0.69f;

// The label names 0.66 while 0.99 is sent; both are test values, kept as the panel always had them.
constexpr std::string_view kTestProductId = "com.tapfit.test.product";
constexpr std::string_view kTestRevenue = "0.99";

// Turns a row's top fraction into pixels: on a 1080 by 1920 screen, Row(0.45f) gives about x 108,
// y 864, width 864 and height 115.
engine::Rect Row(float y) {
  const auto width = static_cast<float>(engine::Screen::Width());
  const auto height = static_cast<float>(engine::Screen::Height());
  return {kLeft * width, y * height, kWidth * width, kHeight * height};
}

}  // namespace

std::string TestAppsflyer::MaskedDevKey(std::string_view devKey) {
  return devKey.empty() ? "(not set)" : "********";
}

void TestAppsflyer::OnGUI() {
  engine::GUI::Skin().button.fontSize =
      static_cast<int>(static_cast<float>(engine::Screen::Height()) * kFontSize);
  engine::GUI::Button(Row(kAppIdRow), "APP ID = " + ZnAppsflyerSettings::AppID());
  engine::GUI::Button(Row(kDevKeyRow), "DEV KEY = " + MaskedDevKey(ZnAppsflyerSettings::DevKey()));
  // SetUserConsent must have been called elsewhere first, or this press makes the application
  // quit.
  if (engine::GUI::Button(Row(kInitializeRow), "Initialize ")) ZnAppsflyerManager::Initialize();
  if (engine::GUI::Button(Row(kEventRow), "Send Event = TEST")) ZnAppsflyerManager::LogEvent("TEST", "080");
  if (engine::GUI::Button(Row(kPurchaseRow), "Send Purchase = 0.66$")) SendTestPurchase();
}

void TestAppsflyer::SendTestPurchase() {
  ZnAppsflyerManager::Parameters parameters;
  parameters.insert_or_assign(std::string(ZnAppsflyerEvents::CONTENT_ID), std::string(kTestProductId));
  parameters.insert_or_assign(std::string(ZnAppsflyerEvents::CURRENCY), std::string("USD"));
  parameters.insert_or_assign(std::string(ZnAppsflyerEvents::REVENUE), std::string(kTestRevenue));
  parameters.insert_or_assign(std::string(ZnAppsflyerEvents::QUANTITY), std::string("1"));
  // Passing the address of a local is enough, as LogRichEvent reads the map before it returns.
  ZnAppsflyerManager::LogRichEvent(std::string(ZnAppsflyerEvents::PURCHASE), &parameters);
}

}  // namespace tapfit
