/*
 * Checks how calls by class and method name reach C++ functions that stand in for Java classes.
 * The fixture registers a sample class with the in-process runtime, and the tests call it through
 * JavaClass or the runtime itself. A call picks an overload by the kinds of its arguments, runs
 * its body or gives a neutral answer, and turns failures into JavaError. Further tests cover
 * callbacks through proxies, how null compares with empty arrays, and swapping the runtime for the
 * length of a scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/java/InProcessRuntime.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaError.h"
#include "engine/java/JavaInterop.h"
#include "engine/java/JavaProxy.h"
#include "support/RecordingJavaRuntime.h"

namespace {

using engine::InProcessClass;
using engine::InProcessRuntime;
using engine::JavaArgs;
using engine::JavaClass;
using engine::JavaError;
using engine::JavaKind;
using engine::JavaProxy;
using engine::JavaStringArray;
using engine::JavaValue;

constexpr const char* kClass = "com.example.Sample";

// Offers two methods of the same name that differ only in their parameter list, and writes down
// which one was reached and with what.
class Listener : public JavaProxy {
 public:
  Listener() : JavaProxy("com.example.IListener") {
    // The kinds listed here are what Invoke matches, so the body can read args[0] as a string and
    // args[1] as an int without checking.
    ImplementVoid("OnCallback", {JavaKind::String, JavaKind::Int}, [this](engine::JavaArgsView args) {
      heard.push_back(args[0].AsString() + ":" + std::to_string(args[1].AsInt()));
    });
    ImplementVoid("OnCallback", {}, [this](engine::JavaArgsView) { heard.push_back("none"); });
  }
  std::vector<std::string> heard;
};

// A plug-in class that records its calls and calls proxies back.
class InProcessRuntimeTest : public ::testing::Test {
 protected:
  InProcessRuntimeTest() {
    // The sample starts with no methods and one static field, RELEASE; the methods are added
    // below.
    InProcessClass sample{kClass, {}, {{"RELEASE", "14"}}};
    sample.methods.push_back(
        {"Echo", {JavaKind::String}, JavaKind::String, [](auto args) { return args[0]; }});
    sample.methods.push_back(
        {"Twice", {JavaKind::Int}, JavaKind::Int, [](auto args) { return JavaValue(args[0].AsInt() * 2); }});
    sample.methods.push_back({"Flag", {}, JavaKind::Bool, [](auto) { return JavaValue(true); }});
    // A null body means the method exists and checks its arguments, but only answers the neutral
    // value of its result kind.
    sample.methods.push_back({"Quiet", {}, JavaKind::Bool, nullptr});
    sample.methods.push_back({"Count", {}, JavaKind::Int, nullptr});
    sample.methods.push_back({"Name", {}, JavaKind::String, nullptr});
    // Two overloads with one parameter each: a string or a string array selects one, but a null
    // would fit both.
    sample.methods.push_back({"Take", {JavaKind::String}, JavaKind::Void, nullptr});
    sample.methods.push_back({"Take", {JavaKind::StringArray}, JavaKind::Void, nullptr});
    // The lambda's return type is spelled out because its body only throws, which would otherwise
    // be deduced as void.
    sample.methods.push_back(
        {"Fail", {}, JavaKind::Void, [](auto) -> JavaValue { throw std::runtime_error("boom"); }});
    sample.methods.push_back({"Call", {JavaKind::Proxy}, JavaKind::Void, [](auto args) {
                                // The parameter kinds are passed beside the values, so the proxy's
                                // overload is chosen by the declared list and not guessed from the
                                // arguments.
                                args[0].AsProxy()->Invoke("OnCallback",
                                                          std::vector{JavaKind::String, JavaKind::Int},
                                                          JavaArgs{"a", 7});
                                return JavaValue();
                              }});
    InProcessRuntime::Register(std::move(sample));
  }
  // The registry outlives the fixture, so the class is taken out again before the next test
  // registers it anew.
  ~InProcessRuntimeTest() override { InProcessRuntime::Unregister(kClass); }
};

TEST_F(InProcessRuntimeTest, StaticCallsAnswerWithTheirKinds) {
  JavaClass sample(kClass);
  EXPECT_EQ(sample.CallStatic<std::string>("Echo", {"hi"}), "hi");
  // A null string reads as an empty one through the typed call.
  EXPECT_EQ(sample.CallStatic<std::string>("Echo", {nullptr}), "");
  EXPECT_EQ(sample.CallStatic<std::int32_t>("Twice", {21}), 42);
  EXPECT_TRUE(sample.CallStatic<bool>("Flag", {}));
  EXPECT_EQ(sample.GetStaticString("RELEASE"), "14");
}

TEST_F(InProcessRuntimeTest, AMethodWithoutBodyAnswersTheNeutralValueOfItsResult) {
  // Calls the runtime directly so that the untyped JavaValue can be compared, before any
  // conversion to a C++ type.
  auto& runtime = engine::JavaInterop::Runtime();
  EXPECT_EQ(runtime.CallStatic(kClass, "Quiet", {}, JavaKind::Bool), JavaValue(false));
  EXPECT_EQ(runtime.CallStatic(kClass, "Count", {}, JavaKind::Int), JavaValue(std::int32_t{0}));
  EXPECT_EQ(runtime.CallStatic(kClass, "Name", {}, JavaKind::String), JavaValue(""));
  EXPECT_EQ(runtime.CallStatic(kClass, "Take", JavaArgs{"x"}, JavaKind::Void), JavaValue());
}

TEST_F(InProcessRuntimeTest, OverloadsResolveByArgumentKindAndNullIsAmbiguous) {
  JavaClass sample(kClass);
  std::vector<std::string> seen;
  // Notes each observed call as method name and argument count, for example "Take/1".
  auto observing = InProcessRuntime::Observe([&](const engine::JavaCallRecord& call) {
    seen.push_back(std::string(call.method) + "/" + std::to_string(call.args.size()));
  });
  sample.CallStatic("Take", {"text"});
  sample.CallStatic("Take", {JavaStringArray{"a", std::nullopt}});
  // Null fits both the string and the array overload, so the call is refused and not settled by
  // order. It also leaves no record: three calls, two entries.
  EXPECT_THROW(sample.CallStatic("Take", {nullptr}), JavaError);
  EXPECT_EQ(seen, (std::vector<std::string>{"Take/1", "Take/1"}));
}

TEST_F(InProcessRuntimeTest, FailuresAreOneErrorNamingClassMemberAndCause) {
  struct Case {
    std::function<void()> call;
    std::string member;
    std::string cause;
  };
  // The causes tell near misses apart. Twice with "x" finds the name but no fitting parameter
  // list; Twice with 1 asked for as a bool fits the list but returns an int. A missing class fails
  // in the JavaClass constructor, before any method is named, so its member is empty.
  const std::vector<Case> cases = {
      {[] { JavaClass("com.example.Missing"); }, "", "class not found"},
      {[] { JavaClass(kClass).CallStatic("Nope", {}); }, "Nope", "no such static method"},
      {[] { JavaClass(kClass).CallStatic("Twice", {"x"}); }, "Twice", "no overload takes (String)"},
      {[] { JavaClass(kClass).CallStatic<bool>("Twice", {1}); }, "Twice", "returns int, not boolean"},
      {[] { JavaClass(kClass).CallStatic("Fail", {}); }, "Fail", "exception: boom"},
      {[] { JavaClass(kClass).GetStaticString("NONE"); }, "NONE", "no such static field"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Reached only when the call did not throw, which would otherwise let the case pass without
      // a check.
      ADD_FAILURE() << "no error for " << c.member;
    } catch (const JavaError& error) {
      EXPECT_EQ(error.Member(), c.member);
      EXPECT_EQ(error.Cause(), c.cause);
      EXPECT_NE(std::string(error.what()).find(error.ClassName()), std::string::npos);
    }
  }
}

TEST_F(InProcessRuntimeTest, ProxiesAreCalledBackByMethodNameAndParameterList) {
  auto listener = std::make_shared<Listener>();
  JavaClass(kClass).CallStatic("Call", {listener});
  // The empty list selects the overload without parameters.
  listener->Invoke("OnCallback", {}, {});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"a:7", "none"}));
  // The first call names a list that neither overload declares. The second names a declared list
  // but passes a boolean where it says int, so the values are checked against the list too.
  EXPECT_THROW(listener->Invoke("OnCallback", std::vector{JavaKind::Bool}, JavaArgs{true}), JavaError);
  EXPECT_THROW(
      listener->Invoke("OnCallback", std::vector{JavaKind::String, JavaKind::Int}, JavaArgs{"a", true}),
      JavaError);
}

TEST(JavaValueTest, NullEmptyAndNullElementArraysDiffer) {
  const JavaValue null;
  const JavaValue empty{JavaStringArray{}};
  const JavaValue holdingNull{JavaStringArray{std::nullopt}};
  EXPECT_NE(null, empty);
  EXPECT_NE(empty, holdingNull);
  // Null fits a reference kind such as an array but not a primitive such as int, as in Java.
  EXPECT_TRUE(null.Fits(JavaKind::StringArray));
  EXPECT_FALSE(null.Fits(JavaKind::Int));
  // An empty proxy pointer becomes the plain null value, so callers may pass one in place of
  // nullptr.
  EXPECT_EQ(JavaValue(std::shared_ptr<JavaProxy>()), null);
}

TEST(JavaInteropTest, AnInstalledRuntimeServesUntilItsScopeEnds) {
  {
    // While this scope lives, calls go to the recording runtime, which accepts a class that was
    // never registered. The braces matter: the check after them needs the scope to have ended.
    testsupport::RecordingJavaRuntime::Scope java;
    java->Answer("Flag", JavaValue(true));
    EXPECT_TRUE(JavaClass("com.example.Anything").CallStatic<bool>("Flag", {}));
    // No answer was set for this method, so it reads as false, but the call is still recorded.
    EXPECT_FALSE(JavaClass("com.example.Anything").CallStatic<bool>("Other", {}));
    EXPECT_EQ(java->Methods(), (std::vector<std::string>{"Flag", "Other"}));
  }
  EXPECT_EQ(engine::JavaInterop::Runtime().Name(), "in-process");
}

}  // namespace
