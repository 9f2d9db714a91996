/*
 * Checks how static calls turn into Java method calls and how the plug-in's answers come back,
 * against a recording runtime in place of a real one. A call leaves its class, method and
 * arguments in that runtime; the tests then take proxies out of the recorded arguments and invoke
 * them as the plug-in would. The same path serves dialog buttons and visibility reports.
 * Visibility subscribers belong to the running engine, and the first one to arrive triggers the
 * registration.
 */
#include "bridge/activity/ZnActivity.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/activity/ZnApplicationStateRegister.h"
#include "bridge/activity/ZnApplicationVersionComparator.h"
#include "engine/java/JavaProxy.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"

namespace {

using engine::JavaArgs;
using engine::JavaKind;
using engine::JavaStringArray;
using engine::JavaValue;
using tapfit::ZnActivity;
using tapfit::ZnAndroidButtonOnPopup;
using ButtonIndex = ZnAndroidButtonOnPopup::ButtonIndex;
using testsupport::RecordingJavaRuntime;

constexpr const char* kActivity = "com.orvane.ZnActivity.ZnActivity";

// The plug-in calling a proxy it was handed.
void CallBack(const JavaValue& proxy, const engine::JavaSignature& kinds, const JavaArgs& args) {
  // `kinds` describes the types in `args` and must match them in number and order. The value has
  // to hold a proxy, so callers rule out null first.
  proxy.AsProxy()->Invoke("OnCallback", kinds, args);
}

class ZnActivityTest : public testsupport::EngineTest {
 protected:
  RecordingJavaRuntime::Scope java;
};

// ---- Static calls ----

struct CallCase {
  const char* method;
  std::function<void()> call;
  JavaArgs args;
};

TEST_F(ZnActivityTest, EachOperationCallsItsMethodWithItsArguments) {
  const std::vector<CallCase> cases = {
      {"ZnActivitySetDebugEnable", [] { ZnActivity::SetDebugEnable(true); }, {true}},
      {"ZnActivityShowToast", [] { ZnActivity::ShowToast("Press Back to exit"); }, {"Press Back to exit"}},
      {"ZnActivityIsNeedToUpdate", [] { ZnActivity::IsNeedUpdate(); }, {}},
  };
  for (const CallCase& c : cases) {
    // Clearing first makes the single recorded call, and so index 0, belong to this case.
    java->Clear();
    c.call();
    ASSERT_EQ(java->Calls().size(), 1u) << c.method;
    EXPECT_EQ(java->Calls()[0].className, kActivity);
    EXPECT_EQ(java->Calls()[0].method, c.method);
    EXPECT_EQ(java->Calls()[0].args, c.args) << c.method;
  }
}

TEST_F(ZnActivityTest, AnUpdateIsNeededExactlyWhenTheCurrentVersionIsNotTheLatest) {
  for (bool update : {false, true}) {
    // Sets what the runtime returns for the method. Both functions are checked against the same
    // answer, the second being its negation.
    java->Answer("ZnActivityIsNeedToUpdate", update);
    EXPECT_EQ(ZnActivity::IsNeedUpdate(), update);
    EXPECT_EQ(tapfit::ZnApplicationVersionComparator::IsCurrentGameVersionLatest(), !update);
  }
}

// ---- The system dialog ----

struct PopupCase {
  const char* what;
  std::vector<ButtonIndex> indices;        // button i is labelled "b<i>" and counts its presses in pressed[i]
  std::vector<std::optional<int>> bySlot;  // which button each slot holds, if any
};

TEST_F(ZnActivityTest, ShowPopupSendsOneLabelAndProxyPerSlotAndAPressRunsThatButton) {
  // The slots run Positive, Negative, Neutral. In "all three" button 1 is Positive, 2 is Negative
  // and 0 is Neutral, hence {1, 2, 0}. Of two Negative buttons the later wins slot 1. Indices 3
  // and -1 fit no slot and are dropped.
  const std::vector<PopupCase> cases = {
      {"no buttons", {}, {std::nullopt, std::nullopt, std::nullopt}},
      {"all three", {ButtonIndex::Neutral, ButtonIndex::Positive, ButtonIndex::Negative}, {1, 2, 0}},
      {"the later of two Negative",
       {ButtonIndex::Negative, ButtonIndex::Negative},
       {std::nullopt, 1, std::nullopt}},
      {"an index out of range",
       {static_cast<ButtonIndex>(3), static_cast<ButtonIndex>(-1)},
       {std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const PopupCase& c : cases) {
    java->Clear();
    std::vector<int> pressed(c.indices.size(), 0);
    std::vector<ZnAndroidButtonOnPopup> buttons;
    // Each handler keeps its own copy of i but shares `pressed`, which has its full size already
    // and is not moved by later growth.
    for (std::size_t i = 0; i < c.indices.size(); ++i)
      buttons.push_back({"b" + std::to_string(i), [&pressed, i] { ++pressed[i]; }, c.indices[i]});

    ZnActivity::ShowPopup("Title", "Message", true, buttons, false);

    const auto* call = java->Last("ZnActivityShowPopup");
    ASSERT_NE(call, nullptr) << c.what;
    const JavaArgs& args = call->args;
    // The eight arguments are title, message, a flag, the label array, three proxies at 4 to 6 and
    // a last flag at 7. The check guards the indexing below.
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0], JavaValue("Title"));
    EXPECT_EQ(args[1], JavaValue("Message"));
    EXPECT_EQ(args[2], JavaValue(true));
    EXPECT_EQ(args[7], JavaValue(false));
    JavaStringArray labels;
    for (std::size_t slot = 0; slot < 3; ++slot) {
      const auto button = c.bySlot[slot];
      // An empty slot has a null label, not an empty string, and a null proxy to go with it.
      labels.push_back(button ? std::optional<std::string>("b" + std::to_string(*button)) : std::nullopt);
      const JavaValue& proxy = args[4 + slot];
      ASSERT_EQ(proxy.IsNull(), !button) << c.what << ", slot " << slot;
      if (!button) continue;
      CallBack(proxy, {}, {});
      EXPECT_EQ(pressed[*button], 1) << c.what << ": the press runs at once, slot " << slot;
    }
    EXPECT_EQ(args[3], JavaValue(labels)) << c.what;
    std::vector<int> expected(c.indices.size(), 0);  // skipped and replaced buttons are never pressed
    for (const auto& button : c.bySlot)
      if (button) expected[*button] = 1;
    EXPECT_EQ(pressed, expected) << c.what;
  }
}

// ---- Visibility ----

// The proxy the plug-in was handed for visibility reports, and reporting through it.
class Visibility {
 public:
  explicit Visibility(RecordingJavaRuntime& java) : java_(java) {}
  int Registrations() const {
    int count = 0;
    // The comparison gives 0 or 1, so the sum is the number of registrations since the runtime was
    // last cleared.
    for (const auto& call : java_.Calls())
      count += call.method == "ZnActivitySetCallbackChangeVisibleState";
    return count;
  }
  void Report(bool visible) const {
    // The latest registration is used, so a report goes through the newest proxy. At least one
    // registration must have been made before.
    CallBack(java_.Last("ZnActivitySetCallbackChangeVisibleState")->args[0], {JavaKind::Bool}, {visible});
  }

 private:
  RecordingJavaRuntime& java_;
};

TEST_F(ZnActivityTest, TheFirstSubscriberRegistersOneProxyForAllAndTheNextFirstOneRegistersAgain) {
  Visibility visibility(*java);
  std::vector<std::string> heard;
  // The handlers are kept as objects so that the same ones can be taken off with -=.
  const ZnActivity::VisibleStateEvent::Handler a(
      [&](bool v) { heard.push_back(std::string("a") + (v ? "1" : "0")); });
  const ZnActivity::VisibleStateEvent::Handler b(
      [&](bool v) { heard.push_back(std::string("b") + (v ? "1" : "0")); });

  ZnActivity::OnChangeVisibleState += a;
  ZnActivity::OnChangeVisibleState += b;
  EXPECT_EQ(visibility.Registrations(), 1);
  // One proxy serves both subscribers, which hear the report in the order they were added.
  visibility.Report(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"a0", "b0"}));

  ZnActivity::OnChangeVisibleState -= a;
  ZnActivity::OnChangeVisibleState -= b;
  // The old proxy still works after the last subscriber has left; its report simply reaches
  // nobody, so `heard` stays at two entries.
  visibility.Report(true);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(visibility.Registrations(), 1);  // the plug-in is not told

  // The list had become empty, so this subscriber counts as a first one again and causes the
  // second registration.
  ZnActivity::OnChangeVisibleState += a;
  EXPECT_EQ(visibility.Registrations(), 2);
  visibility.Report(true);
  EXPECT_EQ(heard.back(), "a1");
  // The handler writes to `heard`, a local that goes before the fixture's engine does.
  ZnActivity::OnChangeVisibleState -= a;
}

TEST_F(ZnActivityTest, AReportDuringTheRegistrationReachesNoSubscriber) {
  // The answer runs while the registration call is still under way, like a plug-in that reports at
  // once. The subscriber that caused the registration must not hear that report.
  java->Answer("ZnActivitySetCallbackChangeVisibleState", [](auto args) {
    CallBack(args[0], {JavaKind::Bool}, {false});
    return JavaValue();
  });
  int heard = 0;
  const ZnActivity::VisibleStateEvent::Handler first([&](bool) { ++heard; });
  ZnActivity::OnChangeVisibleState += first;
  EXPECT_EQ(heard, 0);
  ZnActivity::OnChangeVisibleState -= first;
}

TEST_F(ZnActivityTest, EnteredBackgroundIsTheOppositeOfVisibleAndArrivesInTheSameCall) {
  Visibility visibility(*java);
  // This subscribes to the visibility event and so registers the proxy that Report needs.
  tapfit::ZnApplicationStateRegister::Initialize();
  std::vector<bool> background;
  const engine::Delegate<void(bool)> record([&](bool value) { background.push_back(value); });
  tapfit::ZnApplicationStateRegister::OnApplicationEnteredBackground += record;

  visibility.Report(false);
  EXPECT_EQ(background, std::vector<bool>{true});
  visibility.Report(true);
  EXPECT_EQ(background, (std::vector<bool>{true, false}));
  // This entry is called directly, without the proxy, and takes the same visible flag: false adds
  // a true.
  tapfit::ZnApplicationStateRegister::ApplicationChangedState(false);  // the native entry
  EXPECT_EQ(background, (std::vector<bool>{true, false, true}));

  tapfit::ZnApplicationStateRegister::OnApplicationEnteredBackground -= record;
}

// Subscribers belong to one engine run: the next engine hands its plug-in a proxy of its own.
TEST(ZnActivityEngineRunTest, AFreshEngineRegistersVisibilityAgain) {
  // The runtime is outside the loop and keeps its calls across both engines, so the count goes
  // from 1 to 2. Had the first engine's subscriber survived, the second Initialize would not be a
  // first subscription and the count would stay at 1.
  RecordingJavaRuntime::Scope java;
  Visibility visibility(*java);
  for (int run = 1; run <= 2; ++run) {
    engine::Engine engine;
    tapfit::ZnApplicationStateRegister::Initialize();
    EXPECT_EQ(visibility.Registrations(), run);
  }
}

}  // namespace
