/*
 * Plays both sides of the bridge on the desktop: calls go in through JavaClass by class and method
 * name, and DesktopPlugin's static functions then stand for the user or the platform, pressing a
 * button or reporting a change. Recording proxies and a memory log show what came out. The
 * plugin's state is shared by the process, so the fixture resets it after each test, and a proxy
 * must be handed over before a report can reach it.
 */
#include "engine/java/desktop/DesktopPlugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaProxy.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"

namespace {

using engine::DesktopPlugin;
using engine::JavaKind;
using engine::JavaStringArray;
using engine::JavaValue;
using Button = DesktopPlugin::PopupButton;

constexpr const char* kActivity = "com.orvane.ZnActivity.ZnActivity";

// A proxy of the bridge's callback interface that writes down what it hears.
class Heard : public engine::JavaProxy {
 public:
  explicit Heard(std::string name)
      : JavaProxy("com.orvane.ZnActivity.IOrvaneCallback"), name_(std::move(name)) {
    // The four overloads share one name and differ in their parameter lists, so the recorded text
    // shows which one ran: a bare "later" for the empty list, "network:2" for the int.
    ImplementVoid("OnCallback", {}, [this](auto) { calls.push_back(name_); });
    ImplementVoid("OnCallback", {JavaKind::Bool},
                  [this](auto args) { calls.push_back(name_ + (args[0].AsBool() ? ":true" : ":false")); });
    ImplementVoid("OnCallback", {JavaKind::Int},
                  [this](auto args) { calls.push_back(name_ + ":" + std::to_string(args[0].AsInt())); });
    ImplementVoid("OnCallback", {JavaKind::String}, [this](auto args) {
      calls.push_back(name_ + ":" + (args[0].IsNull() ? "null" : args[0].AsString()));
    });
  }
  std::vector<std::string> calls;

 private:
  std::string name_;
};

class DesktopPluginTest : public ::testing::Test {
 public:
  // Drops what the plugin still holds, such as a dialog whose proxy refers to this fixture. A
  // destructor's body runs before the members are destroyed, so the log and its scope still exist
  // while Reset works.
  ~DesktopPluginTest() override { DesktopPlugin::Reset(); }

  // Public because the Chain proxy below calls it from outside the fixture. Labels and proxies are
  // matched by place: labels[0] goes with positive, labels[1] with negative, labels[2] with
  // neutral.
  void ShowPopup(JavaValue labels, JavaValue positive, JavaValue negative, JavaValue neutral) {
    engine::JavaClass(kActivity).CallStatic(
        "ZnActivityShowPopup", {"Rate us", "Do you like it?", true, std::move(labels), std::move(positive),
                                std::move(negative), std::move(neutral), false});
  }

 protected:
  // Must stay above logScope, which refers to it: members are destroyed in reverse order, so the
  // scope ends while the sink still exists.
  engine::MemoryLogSink log;
  engine::ScopedLogSink logScope{log};
};

TEST_F(DesktopPluginTest, AToastIsLoggedAndASecretOneMasked) {
  engine::JavaClass(kActivity).CallStatic("ZnActivityShowToast", {"Press Back to exit"});
  engine::JavaClass(kActivity).CallStatic("ZnActivityShowToast", {JavaValue::Secret("pin 4711")});
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "toast: Press Back to exit"));
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "toast: ***"));
  EXPECT_FALSE(log.Contains(engine::LogType::Info, "4711"));
}

TEST_F(DesktopPluginTest, AToastReachesTheSinkUnmaskedUntilReset) {
  std::vector<std::string> shown;
  // The sink writes to a local by reference, so it has to be dropped before that local goes; the
  // Reset below does so, and the last check proves it.
  DesktopPlugin::SetToastSink([&shown](const std::string& text) { shown.push_back(text); });
  engine::JavaClass(kActivity).CallStatic("ZnActivityShowToast", {"Saved"});
  engine::JavaClass(kActivity).CallStatic("ZnActivityShowToast", {JavaValue::Secret("pin 4711")});
  EXPECT_EQ(shown, (std::vector<std::string>{"Saved", "pin 4711"})) << "the screen shows what the log masks";
  EXPECT_FALSE(log.Contains(engine::LogType::Info, "4711"));
  DesktopPlugin::Reset();
  engine::JavaClass(kActivity).CallStatic("ZnActivityShowToast", {"After"});
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(DesktopPluginTest, ADialogIsLoggedAndLeftOpenWithoutPressingAnyButton) {
  auto yes = std::make_shared<Heard>("yes");
  auto later = std::make_shared<Heard>("later");
  ShowPopup(JavaStringArray{"Yes", std::nullopt, "Later"}, yes, nullptr, later);

  // The missing middle label leaves no empty brackets in the line, yet its slot stays: "Later" is
  // still at index 2.
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "dialog \"Rate us\": Do you like it? [Yes] [Later]"));
  EXPECT_TRUE(yes->calls.empty());
  EXPECT_TRUE(later->calls.empty());
  const auto popup = DesktopPlugin::ShownPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->title, "Rate us");
  EXPECT_TRUE(popup->cancelable);
  EXPECT_EQ(popup->labels[2], "Later");
  EXPECT_FALSE(popup->labels[1]);
}

TEST_F(DesktopPluginTest, PressingAButtonCallsItsProxyOnceAndClosesTheDialog) {
  auto yes = std::make_shared<Heard>("yes");
  auto later = std::make_shared<Heard>("later");
  ShowPopup(JavaStringArray{"Yes", std::nullopt, "Later"}, yes, nullptr, later);

  EXPECT_FALSE(DesktopPlugin::PressPopupButton(Button::Negative));  // no such button: the dialog stays
  EXPECT_TRUE(DesktopPlugin::PressPopupButton(Button::Neutral));
  EXPECT_FALSE(DesktopPlugin::PressPopupButton(Button::Positive));  // closed by the first press
  EXPECT_FALSE(DesktopPlugin::ShownPopup());
  EXPECT_TRUE(yes->calls.empty());
  // One entry without a suffix: the proxy heard a single call, on the overload that takes no
  // arguments.
  EXPECT_EQ(later->calls, (std::vector<std::string>{"later"}));
}

TEST_F(DesktopPluginTest, ADialogWithoutButtonsOrLabelsHasNothingToPress) {
  // Here the whole label array is null, not one label in it; slot 0 must still be readable, and
  // empty.
  ShowPopup(nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(DesktopPlugin::ShownPopup());
  EXPECT_FALSE(DesktopPlugin::ShownPopup()->labels[0]);
  EXPECT_FALSE(DesktopPlugin::PressPopupButton(Button::Positive));
}

TEST_F(DesktopPluginTest, AButtonMayOpenTheNextDialog) {
  struct Chain : engine::JavaProxy {
    explicit Chain(DesktopPluginTest& test) : JavaProxy("com.orvane.ZnActivity.IOrvaneCallback") {
      ImplementVoid("OnCallback", {}, [&test](auto) { test.ShowPopup(nullptr, nullptr, nullptr, nullptr); });
    }
  };
  ShowPopup(JavaStringArray{"Next"}, std::make_shared<Chain>(*this), nullptr, nullptr);
  EXPECT_TRUE(DesktopPlugin::PressPopupButton(Button::Positive));
  // The new dialog opens while the press on the old one is still running. Clearing the shown
  // dialog after the callback, not before it, would wipe out the new one and fail here.
  EXPECT_TRUE(DesktopPlugin::ShownPopup());
}

TEST_F(DesktopPluginTest, PlatformNoticesReachTheProxiesTheServicesHandedOver) {
  auto visibility = std::make_shared<Heard>("visible");
  auto network = std::make_shared<Heard>("network");
  auto saved = std::make_shared<Heard>("saved");
  auto loaded = std::make_shared<Heard>("loaded");
  EXPECT_FALSE(DesktopPlugin::ReportVisibility(false));  // nothing handed over yet

  engine::JavaClass(kActivity).CallStatic("ZnActivitySetCallbackChangeVisibleState", {visibility});
  engine::JavaClass("com.orvane.ZnNetworkReachability.ZnNetworkReachability")
      .CallStatic("ZnNetworkReachabilityInit", {network});
  // One call hands over two proxies, told apart by their place in the list: save answers go to the
  // first, load answers to the second.
  engine::JavaClass("com.orvane.ZnSocialGPGS.ZnSavedGamesGPGS")
      .CallStatic("ZnSavedGamesGPGSSetCallbacks", {saved, loaded});

  EXPECT_TRUE(DesktopPlugin::ReportVisibility(false));
  EXPECT_TRUE(DesktopPlugin::ReportVisibility(true));
  EXPECT_TRUE(DesktopPlugin::ReportNetworkStatus(2));
  EXPECT_TRUE(DesktopPlugin::AnswerSavedGameSave(true));
  EXPECT_TRUE(DesktopPlugin::AnswerSavedGameLoad("{\"a\":1}"));
  // A null carries no kind of its own; it has to arrive at the String overload, which writes it
  // down as "loaded:null".
  EXPECT_TRUE(DesktopPlugin::AnswerSavedGameLoad(nullptr));
  EXPECT_EQ(visibility->calls, (std::vector<std::string>{"visible:false", "visible:true"}));
  EXPECT_EQ(network->calls, (std::vector<std::string>{"network:2"}));
  EXPECT_EQ(saved->calls, (std::vector<std::string>{"saved:true"}));
  EXPECT_EQ(loaded->calls, (std::vector<std::string>{"loaded:{\"a\":1}", "loaded:null"}));
}

TEST_F(DesktopPluginTest, ALaterRegistrationReplacesTheKeptProxy) {
  auto first = std::make_shared<Heard>("first");
  auto second = std::make_shared<Heard>("second");
  engine::JavaClass(kActivity).CallStatic("ZnActivitySetCallbackChangeVisibleState", {first});
  engine::JavaClass(kActivity).CallStatic("ZnActivitySetCallbackChangeVisibleState", {second});
  DesktopPlugin::ReportVisibility(true);
  EXPECT_TRUE(first->calls.empty());
  EXPECT_EQ(second->calls, (std::vector<std::string>{"second:true"}));
}

TEST_F(DesktopPluginTest, AReceiverThatFailsIsLoggedAndDoesNotUnwindIntoTheCaller) {
  struct Throws : engine::JavaProxy {
    Throws() : JavaProxy("com.orvane.ZnActivity.IOrvaneCallback") {
      ImplementVoid("OnCallback", {JavaKind::Bool}, [](auto) { throw std::runtime_error("receiver broke"); });
    }
  };
  engine::JavaClass(kActivity).CallStatic("ZnActivitySetCallbackChangeVisibleState",
                                          {std::make_shared<Throws>()});
  // The exception ends inside the plugin and comes out as false plus an Error entry, so a caller
  // that ignores the result still leaves a trace in the log.
  EXPECT_FALSE(DesktopPlugin::ReportVisibility(true));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "receiver broke"));
  // A proxy without the overload the notice needs is refused the same way.
  EXPECT_FALSE(DesktopPlugin::CallBack("ZnActivitySetCallbackChangeVisibleState", 0, {"text"}));
}

TEST_F(DesktopPluginTest, TheKeptProxiesGoWhenTheEngineShutsDown) {
  auto visibility = std::make_shared<Heard>("visible");
  {
    // The variable does not hide the namespace in the next line: C++ ignores variables when it
    // looks up a name before "::".
    engine::Engine engine;
    engine::JavaClass(kActivity).CallStatic("ZnActivitySetCallbackChangeVisibleState", {visibility});
    // One count is the test's own pointer, the other the plugin's; the temporary argument list has
    // already let go of its copy.
    EXPECT_EQ(visibility.use_count(), 2);
  }
  EXPECT_EQ(visibility.use_count(), 1);
  EXPECT_FALSE(DesktopPlugin::ReportVisibility(true));
}

}  // namespace
