/*
 * Tests the analytics bridge from its event names up to its on-screen test panel. The main fixture
 * writes a settings asset into a temporary folder and puts a recording Java runtime in place, so a
 * call to the manager reads its key from that asset and ends as a recorded method name with
 * arguments. Consent has to be given before Initialize, and the recording grows until it is
 * cleared, which is why several tests clear it between steps. The panel tests drive the same path
 * through simulated mouse clicks.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bridge/appsflyer/TestAppsflyer.h"
#include "bridge/appsflyer/ZnAppsflyerEvents.h"
#include "bridge/appsflyer/ZnAppsflyerManager.h"
#include "bridge/appsflyer/ZnAppsflyerSettings.h"
#include "engine/app/Application.h"
#include "engine/app/ApplicationState.h"
#include "engine/imgui/GUIState.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace {

using engine::JavaArgs;
using engine::JavaStringArray;
using engine::JavaValue;
using tapfit::ZnAppsflyerEvents;
using tapfit::ZnAppsflyerManager;

constexpr const char* kPluginClass = "com.orvane.ZnAppsflyerManager.ZnAppsflyerManager";
// Written into the settings asset and later searched for in the log, so it must be a text that no
// ordinary log line contains.
constexpr const char* kDevKey = "Qx7-dev-key-9";

// The expected value is derived from the constant's name, so LEVEL_ACHIEVED must give
// "af_level_achieved", unless the map below overrides it, as LATITUDE gives "af_lat" and not
// "af_latitude". The map's keys have to match the constants letter for letter to be found.
TEST(ZnAppsflyerEvents, EveryNameIsAfAndTheConstantInLowerCaseButTheServicesOwnSix) {
  const std::map<std::string_view, std::string_view> exceptions = {
      {"ADD_TO_WISH_LIST", "af_add_to_wishlist"},
      {"SPENT_CREDIT", "af_spent_credits"},
      {"REGSITRATION_METHOD", "af_registration_method"},
      {"PAYMENT_INFO_AVAILIBLE", "af_payment_info_available"},
      {"LATITUDE", "af_lat"},
      {"LONGTITUDE", "af_long"},
  };
  // Fatal on a wrong size, because a fixed index is read just below. The first, 51st and last
  // names pin the order of the table.
  ASSERT_EQ(ZnAppsflyerEvents::All.size(), 61u);
  EXPECT_EQ(ZnAppsflyerEvents::All.front().name, "LEVEL_ACHIEVED");
  EXPECT_EQ(ZnAppsflyerEvents::All[50].name, "RECEIPT_ID");
  EXPECT_EQ(ZnAppsflyerEvents::All.back().name, "PARAM_10");
  EXPECT_EQ(ZnAppsflyerEvents::PARAM_1, "af_param_1");
  std::set<std::string_view> names;
  int exceptionsSeen = 0;
  for (const auto& [name, value] : ZnAppsflyerEvents::All) {
    SCOPED_TRACE(std::string(name));
    // The insertion reports false for a name that is already in the set, which catches a duplicate
    // entry.
    EXPECT_TRUE(names.insert(name).second);
    std::string expected = "af_";
    for (char c : name)
      expected += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = exceptions.find(name); it != exceptions.end()) {
      expected = it->second;
      ++exceptionsSeen;
    }
    EXPECT_EQ(value, expected);
  }
  // As names are unique, six hits mean that each override in the map was used and none is stale.
  EXPECT_EQ(exceptionsSeen, 6);
}

// Members are built before the constructor body runs, so the folder is ready when the asset is
// written. The data path then points at its "assets" directory, where the settings are found under
// Resources.
class AppsflyerTest : public testsupport::EngineTest {
 protected:
  // The engine options are a parameter so that a derived fixture can run the same setup as another
  // kind of build.
  explicit AppsflyerTest(engine::EngineOptions options = {}) : EngineTest(options) {
    folder.Write("assets/Resources/ZnAppsflyerSettings.asset",
                 std::string(R"({"$type": "tapfit::ZnAppsflyerSettings", "appID": "id42", "devKey": ")") +
                     kDevKey + R"("})");
    Engine().GetApplication().SetDataPath(folder.PathText() + "/assets");
  }

  // The count covers everything recorded since the last Clear, so a test that makes several calls
  // has to clear in between. The check is non-fatal because a fatal one cannot be used in a
  // function that returns a value.
  const testsupport::RecordingJavaRuntime::Call& OnlyCall() {
    EXPECT_EQ(java->Calls().size(), 1u);
    return java->Calls().back();
  }

  // Reads the entries of every log type, so the key may not appear in an error or a warning
  // either.
  void ExpectNoLineCarriesTheKey() {
    for (const engine::LogEntry& entry : LogSink().Entries())
      EXPECT_EQ(entry.message.find(kDevKey), std::string::npos) << entry.message;
  }

  testsupport::TempFolder folder;
  testsupport::RecordingJavaRuntime::Scope java;
};

TEST_F(AppsflyerTest, ConsentThenInitialisePassesTheKeyAsASecretAndTheDebugFlag) {
  ZnAppsflyerManager::SetUserConsent(true);
  ZnAppsflyerManager::Initialize();

  // Fatal on a mismatch, because the calls are read by index below.
  ASSERT_EQ(java->Methods(), (std::vector<std::string>{"ZnAppsflyerSetUserConsent", "ZnAppsflyerInit"}));
  EXPECT_EQ(java->Calls()[0].className, kPluginClass);
  EXPECT_EQ(java->Calls()[0].args, (JavaArgs{true}));
  EXPECT_EQ(java->Calls()[1].args, (JavaArgs{JavaValue::Secret(kDevKey), true}));
  // The mark is checked on its own, besides the comparison of the arguments above.
  EXPECT_TRUE(java->Calls()[1].args[0].IsSecret());
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  ExpectNoLineCarriesTheKey();
}

class AppsflyerReleaseTest : public AppsflyerTest {
 protected:
  AppsflyerReleaseTest() : AppsflyerTest(ReleaseBuild()) {}
};

// Without consent, Initialize logs an error and requests a quit with exit code 1 before anything
// reaches Java. The quit is only a request, so the test can go on in the same engine, give consent
// and initialise successfully.
TEST_F(AppsflyerReleaseTest, InitialiseBeforeConsentIsAnErrorInEveryBuildAndQuitsWithoutCallingJava) {
  ZnAppsflyerManager::Initialize();

  EXPECT_TRUE(java->Calls().empty());
  EXPECT_TRUE(
      LogSink().Contains(engine::LogType::Error, "You should call SetUserConsent method before Initialize!"));
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_EQ(Engine().GetApplication().ExitCode(), 1);

  // Consent stays for the run; the debug flag follows the build.
  ZnAppsflyerManager::SetUserConsent(true);
  ZnAppsflyerManager::Initialize();
  // The second argument is false here and true in the test with default options, which shows that
  // it comes from the build and not from the caller.
  EXPECT_EQ(java->Last("ZnAppsflyerInit")->args, (JavaArgs{JavaValue::Secret(kDevKey), false}));
}

// Parameters cross to Java as a count and two parallel arrays, where the value at an index belongs
// to the key at the same index.
TEST_F(AppsflyerTest, RichEventsSendTheCountAndTheKeysAndValuesInInsertionOrder) {
  struct Case {
    const char* name;
    // Chooses a null pointer instead of the address of the list, because no list and an empty list
    // give different arguments: null arrays for the first, empty arrays for the second, and a
    // count of 0 for both.
    bool null;
    ZnAppsflyerManager::Parameters parameters;
    JavaArgs expected;
  };
  // The "not sorted" case puts "zeta" before "alpha", so a container that orders its keys would
  // fail it.
  const Case cases[] = {
      {"null", true, {}, {"level_start", std::int32_t{0}, nullptr, nullptr}},
      {"empty", false, {}, {"level_start", std::int32_t{0}, JavaStringArray{}, JavaStringArray{}}},
      {"in order",
       false,
       {{"level_number", "3"}, {"attempt", "1"}},
       {"level_start", std::int32_t{2}, JavaStringArray{"level_number", "attempt"},
        JavaStringArray{"3", "1"}}},
      {"not sorted",
       false,
       {{"zeta", "z"}, {"alpha", "a"}},
       {"level_start", std::int32_t{2}, JavaStringArray{"zeta", "alpha"}, JavaStringArray{"z", "a"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must leave exactly one recorded call for OnlyCall.
    java->Clear();
    ZnAppsflyerManager::LogRichEvent("level_start", c.null ? nullptr : &c.parameters);
    const auto& call = OnlyCall();
    EXPECT_EQ(call.method, "ZnAppsflyerLogRichEvent");
    EXPECT_EQ(call.args, c.expected);
  }
}

// A single value travels as a rich event with one pair. A missing value still counts as one, so
// the count stays 1 and the text is empty.
TEST_F(AppsflyerTest, ASingleValueEventGoesUnderParam1AndNoneAsAnEmptyText) {
  ZnAppsflyerManager::LogEvent("session_start", std::nullopt);
  EXPECT_EQ(OnlyCall().args,
            (JavaArgs{"session_start", std::int32_t{1}, JavaStringArray{"af_param_1"}, JavaStringArray{""}}));
  java->Clear();
  ZnAppsflyerManager::LogEvent("TEST", "080");
  EXPECT_EQ(OnlyCall().args,
            (JavaArgs{"TEST", std::int32_t{1}, JavaStringArray{"af_param_1"}, JavaStringArray{"080"}}));
}

// Seven values go in and five come out in another order: public key, signature, data, currency,
// price. All are texts, so a swap would compile and only this comparison would show it.
TEST_F(AppsflyerTest, APurchaseSendsTheKeyFirstAndThePriceLastButNeverTheProductOrTransaction) {
  ZnAppsflyerManager::LogPurchase("product", "EUR", "1.99", "transaction", "{data}", "signature",
                                  "public key");
  const auto& call = OnlyCall();
  EXPECT_EQ(call.method, "ZnAppsflyerLogPurchase");
  EXPECT_EQ(call.args, (JavaArgs{"public key", "signature", "{data}", "EUR", "1.99"}));
}

TEST_F(AppsflyerTest, TheUserIdIsThePluginsAnswer) {
  java->Answer("ZnAppsflyerGetUserID", JavaValue("device-7"));
  EXPECT_EQ(ZnAppsflyerManager::ZnAppsFlyerGetAppsFlyerUID(), "device-7");
  EXPECT_EQ(OnlyCall().args, JavaArgs{});
}

// Uses the plain engine fixture, so the shipped asset is read and not the one that AppsflyerTest
// writes.
class ShippedSettingsTest : public testsupport::EngineTest {};

TEST_F(ShippedSettingsTest, TheShippedAssetHoldsEmptyPlaceholders) {
  Engine().GetApplication().SetDataPath(testsupport::ShippedAssetsPath());
  // Fatal when the asset is not found, so the reads below are made against an asset that exists.
  ASSERT_TRUE(tapfit::ZnAppsflyerSettings::DoesInstanceExist());
  EXPECT_EQ(tapfit::ZnAppsflyerSettings::AppID(), "");
  EXPECT_EQ(tapfit::ZnAppsflyerSettings::DevKey(), "");
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

// The panel on a 1000 x 2000 screen: rows at 10 % of the width, 80 % wide, 6 % of the height high.
class TestPanelTest : public AppsflyerTest {
 protected:
  // The screen size is set before the step because the rows are laid out from it while the panel
  // draws. The step leaves one drawn frame for the test to look at.
  TestPanelTest() {
    Engine().GetApplication().SetScreenSize(1000, 2000);
    engine::GameObject::Create("Panel")->AddComponent<tapfit::TestAppsflyer>();
    Step();
  }

  std::span<const engine::GUIDrawCommand> Drawn() { return Engine().GetGUI().Commands(); }

  // Clicks the middle of the row whose top is at `y` (a fraction of the height, from the top).
  void Click(float y) {
    // Rows are measured from the top but the mouse from the bottom, hence the subtraction. Half of
    // a row's 6 % height is 0.03, so the row at 0.45 is clicked at 2000 - 0.48 * 2000 = 1040.
    const engine::Vector2 at{500, 2000 - (y + 0.03f) * 2000};
    Engine().GetInput().SetMousePosition(at);
    Engine().GetInput().PressMouseButton(0);
    // The press and the release each get a frame of their own, so the panel sees both halves of
    // the click.
    Step();
    Engine().GetInput().ReleaseMouseButton(0);
    Step();
  }
};

// Positions come from fractions of the screen: the row at 0.21 starts at 420 pixels, and 10 % and
// 80 % of the width give 100 and 800. Drawing alone must not call Java.
TEST_F(TestPanelTest, DrawsFiveRowsSizedToTheScreenWithTheKeyMasked) {
  struct Row {
    float y;
    std::string text;
  };
  const Row rows[] = {{0.21f, "APP ID = id42"},
                      {0.29f, "DEV KEY = ********"},
                      {0.45f, "Initialize "},
                      {0.61f, "Send Event = TEST"},
                      {0.69f, "Send Purchase = 0.66$"}};
  ASSERT_EQ(Drawn().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(rows[i].text);
    EXPECT_EQ(Drawn()[i].kind, engine::GUIControlKind::Button);
    EXPECT_EQ(Drawn()[i].text, rows[i].text);
    EXPECT_FLOAT_EQ(Drawn()[i].position.x, 100);
    EXPECT_FLOAT_EQ(Drawn()[i].position.y, rows[i].y * 2000);
    EXPECT_FLOAT_EQ(Drawn()[i].position.width, 800);
    EXPECT_FLOAT_EQ(Drawn()[i].position.height, 120);
    EXPECT_EQ(Drawn()[i].fontSize, 70);
  }
  // A missing key has its own text, so the panel can show whether one is set without showing the
  // key.
  EXPECT_EQ(tapfit::TestAppsflyer::MaskedDevKey(""), "(not set)");
  EXPECT_TRUE(java->Calls().empty());
}

TEST_F(TestPanelTest, ItsButtonsInitialiseSendTheTestEventAndTheTestPurchase) {
  // Without consent the Initialize button would request a quit instead of calling Java. The
  // consent call itself is then cleared, so the recording starts with the first click.
  ZnAppsflyerManager::SetUserConsent(true);
  java->Clear();
  Click(0.21f);  // the id row does nothing
  Click(0.45f);
  Click(0.61f);
  Click(0.69f);

  ASSERT_EQ(java->Methods(), (std::vector<std::string>{"ZnAppsflyerInit", "ZnAppsflyerLogRichEvent",
                                                       "ZnAppsflyerLogRichEvent"}));
  EXPECT_EQ(java->Calls()[1].args,
            (JavaArgs{"TEST", std::int32_t{1}, JavaStringArray{"af_param_1"}, JavaStringArray{"080"}}));
  // The test purchase goes out as an ordinary rich event with four pairs, not through the purchase
  // method of the plug-in.
  EXPECT_EQ(java->Calls()[2].args,
            (JavaArgs{"af_purchase", std::int32_t{4},
                      JavaStringArray{"af_content_id", "af_currency", "af_revenue", "af_quantity"},
                      JavaStringArray{"com.tapfit.test.product", "USD", "0.99", "1"}}));
  ExpectNoLineCarriesTheKey();
}

}  // namespace
