/*
 * Tests the template that sends static calls to a Java class chosen by a C++ type. The class name
 * comes from the type or from a registered name, and it is fixed by the first call, because the
 * handle made then is kept for the whole process. Arguments and results pass through a recording
 * runtime that each test installs first.
 */
#include "bridge/core/ZnAndroidJavaSingletone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/RecordingJavaRuntime.h"

namespace {

using tapfit::ZnAndroidJavaSingletone;
using testsupport::RecordingJavaRuntime;

// Each test names its own service types: a class handle, once made, stays for the process.
struct Unnamed {};
struct EmptyNamed {};
struct Renamed {};
struct RenamedLate {};
struct Answering {};

// The call itself creates the handle for the type, so a name registered afterwards comes too late.
template <class T>
std::string ClassOfLastCall(RecordingJavaRuntime& java) {
  ZnAndroidJavaSingletone<T>::CallStatic("Ping", {});
  return java.Calls().back().className;
}

TEST(ZnAndroidJavaSingletoneTest, ClassNameIsTheTypesSimpleNameUnlessRegisteredBeforeTheFirstCall) {
  RecordingJavaRuntime::Scope java;
  EXPECT_EQ(ClassOfLastCall<Unnamed>(*java), "com.orvane.Unnamed.Unnamed");

  // An empty registered name counts as none, so the type's own name is used.
  ZnAndroidJavaSingletone<EmptyNamed>::RegisterClassName("");
  EXPECT_EQ(ClassOfLastCall<EmptyNamed>(*java), "com.orvane.EmptyNamed.EmptyNamed");

  ZnAndroidJavaSingletone<Renamed>::RegisterClassName("ZnNetworkReachability");
  EXPECT_EQ(ClassOfLastCall<Renamed>(*java), "com.orvane.ZnNetworkReachability.ZnNetworkReachability");

  EXPECT_EQ(ClassOfLastCall<RenamedLate>(*java), "com.orvane.RenamedLate.RenamedLate");
  // The handle already exists from the call above, so this registration changes nothing.
  ZnAndroidJavaSingletone<RenamedLate>::RegisterClassName("Other");
  EXPECT_EQ(ClassOfLastCall<RenamedLate>(*java), "com.orvane.RenamedLate.RenamedLate");
}

TEST(ZnAndroidJavaSingletoneTest, CallsPassTheArgumentsInOrderAndReadTheResults) {
  RecordingJavaRuntime::Scope java;
  // Answers must be stored before the calls that read them.
  java->Answer("Flag", true);
  java->Answer("Count", std::int32_t{42});
  java->Answer("Text", "answer");
  using Java = ZnAndroidJavaSingletone<Answering>;

  // Mixes 32-bit and 64-bit integers and a null, since each has to arrive with its own type.
  Java::CallStatic("Send", {"text", true, std::int32_t{7}, std::int64_t{8}, nullptr});
  EXPECT_EQ(java->Last("Send")->args,
            (engine::JavaArgs{"text", true, std::int32_t{7}, std::int64_t{8}, nullptr}));
  EXPECT_TRUE(Java::CallStatic<bool>("Flag", {}));
  EXPECT_EQ(Java::CallStatic<std::int32_t>("Count", {}), 42);
  EXPECT_EQ(Java::CallStatic<std::string>("Text", {}), "answer");
  EXPECT_EQ(Java::CallStatic<std::string>("Unanswered", {}), "");  // a null string reads as empty
}

}  // namespace
