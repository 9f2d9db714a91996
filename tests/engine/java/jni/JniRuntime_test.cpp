/*
 * Runs the engine's JNI runtime against a real Java VM, in both directions. Static calls go out
 * through JavaClass to a small Java test plug-in, and Java calls back into JavaProxy objects, at
 * once on the main thread or through JavaCallbackQueue from another one. Failures on either side
 * have to arrive as errors on the other and leave the VM usable. JniTest installs the runtime for
 * each test and fails it when the VM's checker complained, so even tests without a word about
 * references check them. The VM outlives the single test, which is why some tests clean up on the
 * Java side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "JniTestSupport.h"
#include "engine/Engine.h"
#include "engine/java/JavaCallbackQueue.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaError.h"
#include "engine/java/JavaProxy.h"

namespace {

using engine::JavaArgs;
using engine::JavaArgsView;
using engine::JavaClass;
using engine::JavaError;
using engine::JavaKind;
using engine::JavaProxy;
using engine::JavaStringArray;
using engine::JavaValue;
using jnitest::JniTest;

constexpr const char* kSample = "tapfit.testplugin.Sample";
constexpr const char* kPlatform = "tapfit.testplugin.Platform";
constexpr const char* kCallback = "com.orvane.ZnActivity.IOrvaneCallback";

// Writes each call it receives as "(kinds) values" and answers "Answer" with the question's length.
class Recorder : public JavaProxy {
 public:
  // The name is not looked up here: a proxy for an interface that does not exist can be built, and
  // fails when it is first passed to Java.
  explicit Recorder(std::string interfaceName = kCallback) : JavaProxy(std::move(interfaceName)) {}

  // Adds a handler for one parameter list. A Recorder that accepted nothing refuses its calls,
  // which the exception test uses on purpose.
  void Accept(engine::JavaSignature parameters) {
    // Made once per list and copied into the handler, so that each recorded line names the
    // overload that ran and not merely the values it got.
    const std::string kinds = engine::JavaSignatureText(parameters);
    ImplementVoid("OnCallback", parameters, [this, kinds](JavaArgsView args) {
      std::string line = kinds;
      for (const JavaValue& arg : args)
        line += " " + Text(arg);
      // heard and threads grow together, so the same index in both describes the same call.
      heard.push_back(line);
      threads.push_back(std::this_thread::get_id());
    });
  }

  static std::string Text(const JavaValue& value) {
    // Has to come before the switch, which dereferences Kind(): a null is no value of a particular
    // kind.
    if (value.IsNull()) return "null";
    switch (*value.Kind()) {
      case JavaKind::Bool:
        return value.AsBool() ? "true" : "false";
      case JavaKind::Int:
        return std::to_string(value.AsInt());
      case JavaKind::Long:
        return std::to_string(value.AsLong());
      // The quotes keep an empty text ('') and the text 'null' apart from a real null.
      case JavaKind::String:
        return "'" + value.AsString() + "'";
      case JavaKind::StringArray: {
        std::string text = "[";
        // Each item is followed by a comma, the last one too: "a" and a null give ['a',null,].
        for (const auto& item : value.AsStringArray())
          text += (item ? "'" + *item + "'" : "null") + ",";
        return text + "]";
      }
      default:
        return "proxy";
    }
  }

  std::vector<std::string> heard;
  std::vector<std::thread::id> threads;
};

// The 19 parameter lists of the plug-in's callback interface, in its order.
const std::vector<engine::JavaSignature>& CallbackLists() {
  using K = JavaKind;
  static const std::vector<engine::JavaSignature> lists = {
      {},
      {K::String},
      {K::String, K::Bool},
      {K::String, K::Int},
      {K::String, K::String},
      {K::String, K::String, K::Bool, K::Bool},
      {K::Bool},
      {K::Int},
      {K::String, K::String, K::String, K::Int},
      {K::String, K::String, K::Int},
      {K::String, K::String, K::Int, K::Int},
      {K::Int, K::Bool},
      {K::StringArray},
      {K::Int, K::String, K::String},
      {K::Int, K::String},
      {K::Int, K::Int, K::String},
      {K::Int, K::Int, K::String, K::String},
      {K::Int, K::Int, K::Int, K::String},
      {K::Int, K::Int, K::Int, K::String, K::String},
  };
  return lists;
}

// The order of registration does not matter, since a call finds its handler by method name and
// parameter list.
std::shared_ptr<Recorder> RecorderOfEveryList() {
  auto recorder = std::make_shared<Recorder>();
  for (const auto& list : CallbackLists())
    recorder->Accept(list);
  return recorder;
}

// Answers "Answer(String)" with the question's length, or with what `answer` makes of it.
class Answerer : public JavaProxy {
 public:
  explicit Answerer(std::function<JavaValue(const std::string&)> answer = nullptr)
      : JavaProxy("tapfit.testplugin.IAnswer") {
    // The result kind is declared apart from the handler, so a handler can break the promise;
    // ProxyResultsCrossBack does that with a text.
    Implement(
        "Answer", {JavaKind::String},
        [answer](JavaArgsView args) {
          const std::string& question = args[0].AsString();
          // An empty std::function counts as false and selects the length. The cast is there
          // because size() is a std::size_t while the declared result is a 32-bit int: "four"
          // gives 4.
          return answer ? answer(question) : JavaValue(static_cast<std::int32_t>(question.size()));
        },
        JavaKind::Int);
  }
};

class JniRuntimeTest : public JniTest {
 protected:
  static std::string Platform(const char* method, const JavaArgs& args) {
    return JavaClass(kPlatform).CallStatic<std::string>(method, args);
  }
};

TEST_F(JniRuntimeTest, StaticCallsAnswerWithTheirKinds) {
  JavaClass sample(kSample);
  EXPECT_EQ(sample.CallStatic<std::string>("Echo", {"hi"}), "hi");
  // A null String result is read as empty text, so this form of the call cannot tell the two
  // apart. The null argument is no problem here, unlike for Take, which has two overloads that fit
  // it.
  EXPECT_EQ(sample.CallStatic<std::string>("Echo", {nullptr}), "");
  EXPECT_EQ(sample.CallStatic<std::int32_t>("Twice", {21}), 42);
  EXPECT_TRUE(sample.CallStatic<bool>("Not", {false}));
  // Goes to the runtime directly and names the result kind itself. The value 2^40 needs more than
  // 32 bits, so a long cut down to an int on either way would not come back as 1099511627777.
  EXPECT_EQ(runtime_->CallStatic(kSample, "Wide", JavaArgs{std::int64_t{1} << 40}, JavaKind::Long),
            JavaValue(std::int64_t{(std::int64_t{1} << 40) + 1}));
  EXPECT_EQ(sample.GetStaticString("RELEASE"), "sample");
  // A field that exists but holds no text gives "", while a missing one is an error, as the
  // failure table shows for NONE.
  EXPECT_EQ(sample.GetStaticString("NOTHING"), "");
  EXPECT_FALSE(JavaClass("android.os.Build$VERSION").GetStaticString("RELEASE").empty());  // nested
}

TEST_F(JniRuntimeTest, TextCrossesAsUtf16AndBack) {
  struct Case {
    std::string sent;
    std::string back;
  };
  // Several rows would go wrong through JNI's own modified UTF-8, which writes a NUL as C0 80 and
  // a character beyond the basic plane as two three-byte halves. The row with the inner NUL gives
  // its length, because a plain literal would end at "a".
  const std::vector<Case> cases = {
      {"", ""},
      {"plain", "plain"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // beyond the basic plane: a surrogate pair in Java
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\xff!", "\xef\xbf\xbd!"},                // a stray byte: one replacement character
      {"\xc0\x80", "\xef\xbf\xbd\xef\xbf\xbd"},  // an overlong NUL: one per byte
  };
  JavaClass sample(kSample);
  for (const Case& c : cases)
    EXPECT_EQ(sample.CallStatic<std::string>("Echo", {c.sent}), c.back) << c.sent;
}

TEST_F(JniRuntimeTest, StringArraysKeepNullEmptyAndNullElementApart) {
  JavaClass sample(kSample);
  EXPECT_EQ(sample.CallStatic<std::string>("Describe", {nullptr}), "null");
  // Describe answers with the count, a colon, and each element followed by a semicolon. The next
  // case therefore ends in two: one closes <null>, the other the empty string.
  EXPECT_EQ(sample.CallStatic<std::string>("Describe", {JavaStringArray{}}), "0:");
  EXPECT_EQ(sample.CallStatic<std::string>("Describe", {JavaStringArray{"a", std::nullopt, ""}}),
            "3:a;<null>;;");
}

TEST_F(JniRuntimeTest, OverloadsResolveByArgumentKindAndNullIsAmbiguous) {
  JavaClass sample(kSample);
  sample.CallStatic("Take", {"text"});
  sample.CallStatic("Take", {JavaStringArray{"a"}});
  try {
    // A null has no type to choose by, and both String and String[] accept it. The runtime reports
    // that instead of picking one, so the call must not return.
    sample.CallStatic("Take", {nullptr});
    ADD_FAILURE() << "a null fits both overloads";
  } catch (const JavaError& error) {
    EXPECT_EQ(error.Cause(), "ambiguous call (null)");
  }
}

TEST_F(JniRuntimeTest, FailuresAreOneErrorNamingClassMemberAndCause) {
  struct Case {
    std::function<void()> call;
    std::string className;
    std::string member;
    std::string cause;
  };
  auto missingInterface = std::make_shared<Recorder>("com.example.IMissing");
  // An empty member means the class itself was not found. Kinds are matched exactly: a long is not
  // narrowed to fit Twice(int), and an int result is not read as a bool. In the last row the error
  // names the proxy's interface, not the class being called, because the interface is what could
  // not be found.
  const std::vector<Case> cases = {
      {[] { JavaClass("com.example.Missing"); }, "com.example.Missing", "", "class not found"},
      {[] { JavaClass("tapfit/testplugin/Sample"); }, "tapfit/testplugin/Sample", "", "class not found"},
      {[] { JavaClass(kSample).CallStatic("Nope", {}); }, kSample, "Nope", "no such static method"},
      {[] { JavaClass(kSample).CallStatic("Twice", {"x"}); }, kSample, "Twice", "no overload takes (String)"},
      {[] { JavaClass(kSample).CallStatic("Twice", {std::int64_t{1}}); }, kSample, "Twice",
       "no overload takes (long)"},
      {[] { JavaClass(kSample).CallStatic<bool>("Twice", {1}); }, kSample, "Twice",
       "returns int, not boolean"},
      {[] { JavaClass(kSample).CallStatic("Unsupported", {1}); }, kSample, "Unsupported",
       "no overload takes (int)"},
      {[] { JavaClass(kSample).CallStatic("Fail", {"boom"}); }, kSample, "Fail",
       "exception: java.lang.IllegalStateException: boom"},
      {[] { JavaClass(kSample).GetStaticString("NONE"); }, kSample, "NONE", "no such static field"},
      {[] { JavaClass(kSample).GetStaticString("NUMBER"); }, kSample, "NUMBER", "no such static field"},
      {[&] {
         JavaClass(kSample).CallStatic<bool>("Same", {missingInterface, nullptr});
       },
       "com.example.IMissing", "", "class not found"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for " << c.className << "." << c.member;
    } catch (const JavaError& error) {
      EXPECT_EQ(error.ClassName(), c.className);
      EXPECT_EQ(error.Member(), c.member);
      EXPECT_EQ(error.Cause(), c.cause);
    }
  }
  // While a Java exception is pending, JNI allows hardly any further calls. This one works only if
  // the exception thrown by Fail was cleared when it was turned into a JavaError.
  EXPECT_EQ(JavaClass(kSample).CallStatic<std::string>("Echo", {"still fine"}), "still fine");
}

TEST_F(JniRuntimeTest, ProxiesAreCalledBackByMethodNameAndParameterList) {
  auto recorder = RecorderOfEveryList();
  JavaClass(kPlatform).CallStatic("CallEveryOverload", {recorder});
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{
                                 "()",
                                 "(String) 's'",
                                 "(String, boolean) 's' true",
                                 "(String, int) 's' -1",
                                 "(String, String) 's' 't'",
                                 "(String, String, boolean, boolean) 's' 't' true false",
                                 "(boolean) false",
                                 "(int) -2147483648",
                                 "(String, String, String, int) 's' 't' 'u' 3",
                                 "(String, String, int) 's' 't' 4",
                                 "(String, String, int, int) 's' 't' 5 6",
                                 "(int, boolean) 7 true",
                                 "(String[]) ['a',null,'\xc3\xa9\xf0\x9f\x98\x80',]",
                                 "(int, String, String) 8 's' 't'",
                                 "(int, String) 9 's'",
                                 "(int, int, String) 10 11 's'",
                                 "(int, int, String, String) 12 13 's' 't'",
                                 "(int, int, int, String) 14 15 16 's'",
                                 "(int, int, int, String, String) 17 18 19 's' null",
                             }));
  // The callbacks ran inside CallStatic on the calling thread, which is why heard could be read
  // above without running a frame first.
  for (std::thread::id thread : recorder->threads)
    EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(JniRuntimeTest, TheSameProxyIsTheSameJavaObject) {
  auto a = std::make_shared<Recorder>();
  auto b = std::make_shared<Recorder>();
  JavaClass sample(kSample);
  // Passing one proxy twice must give Java one object. A fresh wrapper for each argument would
  // break Java code that compares or removes listeners by identity.
  EXPECT_TRUE(sample.CallStatic<bool>("Same", {a, a}));
  EXPECT_FALSE(sample.CallStatic<bool>("Same", {a, b}));
  EXPECT_FALSE(sample.CallStatic<bool>("Same", {a, nullptr}));
}

TEST_F(JniRuntimeTest, ProxyResultsCrossBack) {
  JavaClass platform(kPlatform);
  EXPECT_EQ(platform.CallStatic<std::int32_t>("Ask", {std::make_shared<Answerer>(), "four"}), 4);
  // Declared to answer an int but returns text. The runtime checks the value itself on the way
  // back, and the call fails instead of converting it.
  auto wrongKind = std::make_shared<Answerer>([](const std::string&) { return JavaValue("text"); });
  try {
    platform.CallStatic<std::int32_t>("Ask", {wrongKind, "q"});
    ADD_FAILURE() << "an int method answered with text";
  } catch (const JavaError& error) {
    EXPECT_NE(error.Cause().find("the receiver answered with another kind"), std::string::npos)
        << error.what();
  }
}

TEST_F(JniRuntimeTest, ReceiverExceptionsBecomeJavaExceptionsWhereJavaCalledIn) {
  auto thrower = std::make_shared<Recorder>();
  thrower->Accept({JavaKind::String});
  // Covers both sorts of throw: a std::exception brings its own message, while a thrown 42 has
  // none and gets a general text. Neither may unwind through Java's frames, so both have to be
  // caught at the border.
  struct Throwing : JavaProxy {
    Throwing() : JavaProxy(kCallback) {
      ImplementVoid("OnCallback", {JavaKind::String}, [](JavaArgsView args) {
        throw std::runtime_error("receiver failed on " + args[0].AsString());
      });
      ImplementVoid("OnCallback", {JavaKind::Int}, [](JavaArgsView) { throw 42; });
    }
  };
  auto throwing = std::make_shared<Throwing>();
  // Java catches what the receiver threw, and goes on.
  EXPECT_EQ(Platform("CallAndCatch", {throwing, "x"}),
            "tapfit.jni.NativeCallbackException: receiver failed on x");
  // A method the proxy does not implement fails the same way.
  auto silent = std::make_shared<Recorder>();
  EXPECT_NE(Platform("CallAndCatch", {silent, "x"}).find("the proxy implements no such method"),
            std::string::npos);
  // Uncaught, it reaches the static call as its Java exception; anything else thrown is named too.
  try {
    JavaClass(kSample).CallStatic<std::int32_t>("Calls", {throwing, 1});
    ADD_FAILURE() << "the receiver's failure was lost";
  } catch (const JavaError& error) {
    EXPECT_EQ(
        error.Cause(),
        "exception: tapfit.jni.NativeCallbackException: a native callback failed with an unknown exception");
  }
  EXPECT_EQ(JavaClass(kSample).CallStatic<std::string>("Echo", {"still fine"}), "still fine");
}

TEST_F(JniRuntimeTest, CallbacksFromAJavaThreadWaitForTheFramesInputStage) {
  auto visibility = std::make_shared<Recorder>();
  visibility->Accept({JavaKind::Bool});
  JavaClass("com.orvane.ZnActivity.ZnActivity")
      .CallStatic("ZnActivitySetCallbackChangeVisibleState", {visibility});

  // On the main thread: at once, inside the call.
  EXPECT_TRUE(JavaClass(kPlatform).CallStatic<bool>("ReportBool", {"visibility", false}));
  EXPECT_EQ(visibility->heard, (std::vector<std::string>{"(boolean) false"}));

  // From a Java thread: queued, and run by the next frame on the main thread.
  EXPECT_EQ(Platform("ReportBoolFromThread", {"visibility", true}), "");
  // The Java thread's call has returned without an error, yet the handler has not run; the one
  // pending entry is that call.
  EXPECT_EQ(visibility->heard.size(), 1u);
  EXPECT_EQ(engine::JavaCallbackQueue::PendingCount(), 1u);
  {
    // A single Step is enough to run the queue.
    engine::Engine engine;
    engine.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(visibility->heard, (std::vector<std::string>{"(boolean) false", "(boolean) true"}));
  // The call came from a Java thread, but its handler ran on this one, so receivers need no
  // locking of their own against the frame.
  EXPECT_EQ(visibility->threads.back(), std::this_thread::get_id());

  // A callback with a result cannot wait for the frame: Java learns so at once.
  EXPECT_NE(Platform("AskFromThread", {std::make_shared<Answerer>(), "q"})
                .find("a callback with a result must come on the main thread"),
            std::string::npos);
  // The refused question was not queued either, so no late answer is computed for a caller that
  // has already been told no.
  EXPECT_EQ(engine::JavaCallbackQueue::PendingCount(), 0u);
  // Java would otherwise keep the proxy beyond this test, since the VM lives on.
  JavaClass(kPlatform).CallStatic("Forget", {});
}

TEST_F(JniRuntimeTest, AProxyLivesAsLongAsJavaHoldsIt) {
  // Watches the proxy without keeping it alive; once the block below ends, Java's hold is the one
  // that counts.
  std::weak_ptr<Recorder> watched;
  {
    auto visibility = std::make_shared<Recorder>();
    visibility->Accept({JavaKind::Bool});
    watched = visibility;
    JavaClass("com.orvane.ZnActivity.ZnActivity")
        .CallStatic("ZnActivitySetCallbackChangeVisibleState", {visibility});
  }
  ASSERT_FALSE(watched.expired());
  EXPECT_TRUE(JavaClass(kPlatform).CallStatic<bool>("ReportBool", {"visibility", true}));
  EXPECT_EQ(watched.lock()->heard, (std::vector<std::string>{"(boolean) true"}));

  // Once Java lets go, its collector's report releases the proxy on the main thread.
  JavaClass(kPlatform).CallStatic("Forget", {});
  auto awaitReleased = [this](std::int64_t count, std::int32_t rounds) {
    return runtime_
        ->CallStatic("tapfit.jni.NativeProxy", "awaitReleased", JavaArgs{count, rounds}, JavaKind::Long)
        .AsLong();
  };
  // Collection has no fixed moment, and the proxy released first may be one left by an earlier
  // test. Each round therefore reads the current count, waits for one more release and runs the
  // queue, where the release is carried out, until this proxy is gone or ten rounds have passed.
  for (int round = 0; round < 10 && !watched.expired(); ++round) {
    awaitReleased(awaitReleased(0, 0) + 1, 5);
    engine::JavaCallbackQueue::RunPending();
  }
  EXPECT_TRUE(watched.expired());
}

TEST_F(JniRuntimeTest, TheCheckerSeesAReferenceLeftInAFrame) {
  {
    // Forty strings in a frame made for four are well beyond what the checker accepts. This is the
    // counter-check for the next test: silence there proves something because a leak is reported
    // here.
    jnitest::SmallLocalFrame frame(4);
    JNIEnv* env = jnitest::TestEnv();
    for (int i = 0; i < 40; ++i)
      env->NewStringUTF("left behind");
  }
  EXPECT_NE(VmWarnings().find("JNI local refs"), std::string::npos);
  // The warning was wanted, but TearDown expects none, so it has to be removed before the test
  // ends.
  log_.Clear();
}

TEST_F(JniRuntimeTest, ManyCallsLeaveNoLocalReferenceBehind) {
  auto recorder = std::make_shared<Recorder>();
  recorder->Accept({JavaKind::Int});
  JavaClass sample(kSample);
  // Taken as a starting point because proxies of earlier tests may not have been collected yet.
  const std::size_t proxies = engine::JniRuntime::LiveProxyCount();
  {
    // The whole loop shares one frame of four, so even one reference left per call would soon
    // exceed it and draw a warning.
    jnitest::SmallLocalFrame frame(4);
    for (int i = 0; i < 100000; ++i) {
      switch (i % 4) {
        case 0:
          sample.CallStatic<std::string>("Echo", {"text"});
          break;
        case 1:
          sample.CallStatic<std::string>("Describe", {JavaStringArray{"a", std::nullopt}});
          break;
        case 2:
          sample.CallStatic<bool>("Same", {recorder, recorder});
          break;
        default:
          sample.CallStatic<std::int32_t>("Calls", {recorder, 1});
      }
    }
  }
  // A quarter of the 100000 rounds reach the last branch, and each asks for one callback, hence
  // 25000.
  EXPECT_EQ(recorder->heard.size(), 25000u);
  // The recorder was passed to Java again and again but may count once. The check is an upper
  // bound, since older proxies can be collected during the loop.
  EXPECT_LE(engine::JniRuntime::LiveProxyCount(), proxies + 1);
}

TEST_F(JniRuntimeTest, TheProcessHasOneVmWithOneClassPath) {
  // The fixture has already started the VM, and a second runtime with equal options joins it. The
  // class path is fixed when a VM starts, so the different one below cannot be met and has to be
  // an error.
  EXPECT_NO_THROW(engine::JniRuntime{jnitest::TestOptions()});
  EXPECT_THROW(engine::JniRuntime({{"/elsewhere"}, {}}), JavaError);
}

}  // namespace
