/*
 * Tests the proxy that lets a Java plug-in call back into C++. ProxyCallback wraps a callable and
 * a delay; an incoming OnCallback is matched against the callable's own parameter types, its
 * values are converted, and it then runs either inside the plug-in's call or later through the
 * scheduler. Mismatches are reported to the caller at once, in both modes. Creating a proxy also
 * makes a shared dummy scene object when none is alive. Deferred cases need the engine to be
 * stepped before anything is delivered.
 */
#include "bridge/core/ZnAndroidJavaCallback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/scheduler/Scheduler.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::JavaArgs;
using engine::JavaKind;
using engine::JavaProxy;
using engine::JavaSignature;
using engine::JavaStringArray;
using engine::JavaValue;
using tapfit::LateBoundDelegate;
using tapfit::ZnAndroidJavaCallback;
using Proxy = ZnAndroidJavaCallback::AndroidJavaProxyCallback;

// The plug-in's side of a callback: OnCallback with exactly these parameter kinds.
void CallBack(JavaProxy& proxy, const JavaSignature& kinds, const JavaArgs& args) {
  // The kinds are passed beside the arguments because a null argument has no kind of its own.
  proxy.Invoke("OnCallback", kinds, args);
}

// ---- Arguments reach the callback by position, as the callback's own types ----

// The callback interface's parameter lists, spelt as the C++ callbacks take them.
using CallbackLists =
    std::tuple<std::tuple<>, std::tuple<std::string>, std::tuple<std::string, bool>,
               std::tuple<std::string, std::int32_t>, std::tuple<std::string, std::string>,
               std::tuple<std::string, std::string, bool, bool>, std::tuple<bool>, std::tuple<std::int32_t>,
               std::tuple<std::string, std::string, std::string, std::int32_t>,
               std::tuple<std::string, std::string, std::int32_t>,
               std::tuple<std::string, std::string, std::int32_t, std::int32_t>,
               std::tuple<std::int32_t, bool>, std::tuple<JavaStringArray>,
               std::tuple<std::int32_t, std::string, std::string>, std::tuple<std::int32_t, std::string>,
               std::tuple<std::int32_t, std::int32_t, std::string>,
               std::tuple<std::int32_t, std::int32_t, std::string, std::string>,
               std::tuple<std::int32_t, std::int32_t, std::int32_t, std::string>,
               std::tuple<std::int32_t, std::int32_t, std::int32_t, std::string, std::string>>;

// Declared without a definition, so a parameter list with a new type does not link until a sample
// for that type is added.
template <class T>
T Sample(std::size_t position);
template <>
std::string Sample(std::size_t position) {
  // The position is part of the text, so two swapped strings would be noticed.
  return "text" + std::to_string(position);
}
template <>
bool Sample(std::size_t position) {
  // Neighbouring positions differ: in the list with two flags at positions 2 and 3 they are true
  // and false, so a swap shows.
  return position % 2 == 0;
}
template <>
std::int32_t Sample(std::size_t position) {
  // Negative and different at each position, for example -7 at 0 and -10 at 3, which also checks
  // that the sign survives.
  return -7 - static_cast<std::int32_t>(position);
}
template <>
JavaStringArray Sample(std::size_t) {
  // Holds a null element and an empty one, which must not turn into each other on the way.
  return {"a", std::nullopt, ""};
}

// The tuple pointer only carries the types to be deduced and is never dereferenced. The callback
// is built with exactly those types, and what it receives is packed again and compared with what
// was sent.
template <class... P, std::size_t... I>
void ExpectRoundTrip(std::tuple<P...>*, std::index_sequence<I...>) {
  const JavaArgs sent{JavaValue(Sample<P>(I))...};
  JavaSignature kinds;
  // Reading the kind without a check is allowed because no sample is a null value.
  for (const JavaValue& value : sent)
    kinds.push_back(*value.Kind());
  // Stays empty if the callback never runs, so a lost call fails the comparison too. The delay of
  // -1 makes the callback run before CallBack returns.
  std::optional<JavaArgs> received;
  auto proxy = ZnAndroidJavaCallback::ProxyCallback(
      [&](P... values) { received = JavaArgs{JavaValue(values)...}; }, -1);
  CallBack(*proxy, kinds, sent);
  EXPECT_EQ(received, sent) << "parameter list " << engine::JavaSignatureText(kinds);
}

// The fold runs one round trip for each list, handing over a null pointer of the tuple type and
// the matching positions.
template <std::size_t... L>
void ExpectEveryListRoundTrips(std::index_sequence<L...>) {
  (ExpectRoundTrip(static_cast<std::tuple_element_t<L, CallbackLists>*>(nullptr),
                   std::make_index_sequence<std::tuple_size_v<std::tuple_element_t<L, CallbackLists>>>()),
   ...);
}

class ZnAndroidJavaCallbackTest : public testsupport::EngineTest {};

TEST_F(ZnAndroidJavaCallbackTest, EveryParameterListOfTheInterfaceRoundTripsItsValues) {
  // Stops the build when the number of lists in the interface changes without this tuple
  // following. It compares only the count, not the types.
  static_assert(std::tuple_size_v<CallbackLists> == tapfit::detail::kCallbackParameterLists.size());
  ExpectEveryListRoundTrips(std::make_index_sequence<std::tuple_size_v<CallbackLists>>());
}

// The callback takes a single bool, yet the proxy claims every list of the interface. Whether a
// call fits the callback is decided only when it arrives.
TEST_F(ZnAndroidJavaCallbackTest, AProxyImplementsTheCallbackInterfaceWhateverItsCallbackTakes) {
  auto proxy = ZnAndroidJavaCallback::ProxyCallback([](bool) {}, -1);
  EXPECT_EQ(proxy->InterfaceName(), "com.orvane.ZnActivity.IOrvaneCallback");
  for (const auto& list : tapfit::detail::kCallbackParameterLists) {
    const JavaSignature kinds(list.View().begin(), list.View().end());
    EXPECT_TRUE(proxy->Implements("OnCallback", kinds)) << engine::JavaSignatureText(kinds);
  }
}

struct MismatchCase {
  const char* what;
  JavaSignature kinds;
  JavaArgs args;
};

// The callback takes a text and a bool. With an immediate and with a deferred delay alike, the
// error has to come out of the plug-in's call itself, so the check precedes any scheduling.
TEST_F(ZnAndroidJavaCallbackTest, AParameterListOtherThanTheCallbacksIsAnArgumentError) {
  const std::vector<MismatchCase> cases = {
      {"too few", {JavaKind::String}, {"id"}},
      {"too many",
       {JavaKind::String, JavaKind::String, JavaKind::Bool, JavaKind::Bool},
       {"id", "x", true, false}},
      {"another kind", {JavaKind::String, JavaKind::Int}, {"id", std::int32_t{1}}},
      {"swapped", {JavaKind::Int, JavaKind::Bool}, {std::int32_t{1}, true}},
  };
  for (float time : {-1.0f, 0.0f}) {
    int calls = 0;
    auto proxy = ZnAndroidJavaCallback::ProxyCallback([&](const std::string&, bool) { ++calls; }, time);
    for (const MismatchCase& c : cases)
      EXPECT_THROW(CallBack(*proxy, c.kinds, c.args), std::invalid_argument) << c.what << ", time " << time;
    // Gives a wrongly scheduled delivery the time to run, so that the zero count covers the
    // deferred mode as well.
    Step(2);
    EXPECT_EQ(calls, 0) << "time " << time;
  }
}

// A plain string cannot express null and reads it as empty, while an optional keeps null and empty
// apart. For arrays, null gives "null", an empty array gives "0", and an array with one null
// element gives "1".
TEST_F(ZnAndroidJavaCallbackTest, NullTextAndArraysReadAsEmptyOrAsNulloptByTheParameterType) {
  std::vector<std::string> seen;
  auto plain = ZnAndroidJavaCallback::ProxyCallback(
      [&](const std::string& text) { seen.push_back("[" + text + "]"); }, -1);
  auto optional = ZnAndroidJavaCallback::ProxyCallback(
      [&](const std::optional<std::string>& text) { seen.push_back(text ? *text : "null"); }, -1);
  auto array = ZnAndroidJavaCallback::ProxyCallback(
      [&](const std::optional<JavaStringArray>& items) {
        seen.push_back(items ? std::to_string(items->size()) : "null");
      },
      -1);
  CallBack(*plain, {JavaKind::String}, {nullptr});
  CallBack(*optional, {JavaKind::String}, {nullptr});
  CallBack(*optional, {JavaKind::String}, {""});
  CallBack(*array, {JavaKind::StringArray}, {nullptr});
  CallBack(*array, {JavaKind::StringArray}, {JavaStringArray{}});
  CallBack(*array, {JavaKind::StringArray}, {JavaStringArray{std::nullopt}});
  EXPECT_EQ(seen, (std::vector<std::string>{"[]", "null", "", "null", "0", "1"}));
}

// ---- Delivery: at once, or through the scheduler in real time ----

struct DeliveryCase {
  // In seconds. A negative value or NaN means inside the plug-in's call, and zero means the next
  // frame.
  float time;
  // Zero stops game time, so a delay that still ends in the same frame is shown to count real
  // time.
  float timeScale;
  std::optional<std::int64_t> frame;  // the frame it runs in; nullopt: within the plug-in's call
};

class DeliveryTest : public ZnAndroidJavaCallbackTest, public ::testing::WithParamInterface<DeliveryCase> {};

// The first step makes the current frame 1, which is what an immediate callback records and why a
// missing frame is compared as 1. A zero delay gives frame 2. A delay of 0.5 gives frame 31, 30
// frames later, so a step stands for 1/60 second.
TEST_P(DeliveryTest, RunsOnceAtOnceOrInTheFrameItsRealTimeDelayEnds) {
  const DeliveryCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  Step(1);
  std::vector<std::int64_t> frames;
  bool duringCall = false;
  bool inCall = false;
  auto proxy = ZnAndroidJavaCallback::ProxyCallback(
      [&](std::int32_t) {
        frames.push_back(engine::Time::FrameCount());
        duringCall = inCall;
      },
      c.time);
  // The flag is up only while the plug-in's call is running, so the callback can record whether it
  // ran inside it.
  inCall = true;
  CallBack(*proxy, {JavaKind::Int}, {std::int32_t{3}});
  inCall = false;
  // Goes far past frame 31, so a second delivery would be counted too.
  Step(120);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(duringCall, !c.frame);
  EXPECT_EQ(c.frame.value_or(1), frames[0]);
}

INSTANTIATE_TEST_SUITE_P(Delays, DeliveryTest,
                         ::testing::Values(DeliveryCase{-1.0f, 1.0f, std::nullopt},
                                           DeliveryCase{std::numeric_limits<float>::quiet_NaN(), 1.0f,
                                                        std::nullopt},
                                           DeliveryCase{0.0f, 1.0f, 2}, DeliveryCase{0.5f, 1.0f, 31},
                                           DeliveryCase{0.5f, 0.0f, 31}));

// Emptiness is checked before the parameter list, so even a call with the wrong arguments is
// ignored rather than refused. The scheduler is looked up without creating it, and having none at
// all also means that nothing is pending.
TEST_F(ZnAndroidJavaCallbackTest, AnEmptyCallbackIgnoresEveryCallAndSchedulesNothing) {
  for (float time : {-1.0f, 0.0f}) {
    auto proxy = ZnAndroidJavaCallback::ProxyCallback(engine::Delegate<void(bool)>(), time);
    EXPECT_NO_THROW(CallBack(*proxy, {JavaKind::Bool}, {true}));
    EXPECT_NO_THROW(CallBack(*proxy, {}, {}));  // not even a mismatch counts
  }
  auto* scheduler = tapfit::Scheduler::InstanceIfExist();
  EXPECT_TRUE(!scheduler || scheduler->PendingTaskCount() == 0);
}

// ---- The dummy object that owns deferred callbacks ----

engine::GameObject* FindDummy() {
  return engine::GameObject::Find("AndroidCallbacksDummy");
}

// The object is made even for a proxy that never defers. The static handle turns false once the
// object is destroyed, and that is the sign for the next proxy to make a new one.
TEST_F(ZnAndroidJavaCallbackTest, TheDummyObjectIsMadeOnceAndAgainAfterItWasDestroyed) {
  EXPECT_EQ(FindDummy(), nullptr);
  auto first = ZnAndroidJavaCallback::ProxyCallback([] {}, -1);
  engine::GameObject* dummy = FindDummy();
  ASSERT_NE(dummy, nullptr);
  // The returned proxy is dropped, as only the effect of creating it matters here.
  ZnAndroidJavaCallback::ProxyCallback([] {}, -1);
  EXPECT_EQ(FindDummy(), dummy);
  EXPECT_EQ(Proxy::dummyObject.Get(), dummy);

  engine::DestroyImmediate(dummy);
  EXPECT_FALSE(Proxy::dummyObject);
  ZnAndroidJavaCallback::ProxyCallback([] {}, -1);
  EXPECT_NE(FindDummy(), nullptr);
  EXPECT_TRUE(Proxy::dummyObject);
}

// The object is destroyed between creating the proxy and the call, and the delivery must still
// happen exactly once. Deferred work may therefore not depend on that object being alive.
TEST_F(ZnAndroidJavaCallbackTest, ADeferredCallbackRunsWhenItsProxysDummyObjectIsGone) {
  int calls = 0;
  auto proxy = ZnAndroidJavaCallback::ProxyCallback([&] { ++calls; }, 0.0f);
  engine::DestroyImmediate(FindDummy());
  CallBack(*proxy, {}, {});
  Step(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
