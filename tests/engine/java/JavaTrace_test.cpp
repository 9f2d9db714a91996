/*
 * Checks the trace of Java calls, first as text and then as a file. JavaTraceLines turns one call
 * into a JSON line and remembers the proxies it has met, so their numbers hold across lines.
 * JavaTrace writes such a line for each call made while it is open, which the file tests prove by
 * calling a registered class before and after the trace is closed.
 */
#include "engine/java/JavaTrace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/InProcessRuntime.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaProxy.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "support/TempFolder.h"

namespace {

using engine::JavaArgs;
using engine::JavaKind;
using engine::JavaStringArray;
using engine::JavaTraceLines;
using engine::JavaValue;

// Each call makes a new object, so the results count as different proxies even though their
// interface is the same.
std::shared_ptr<engine::JavaProxy> Proxy() {
  struct Callback : engine::JavaProxy {
    Callback() : JavaProxy("com.orvane.ZnActivity.IOrvaneCallback") {}
  };
  return std::make_shared<Callback>();
}

// Binary mode keeps line ends as written, and the stream-buffer iterators keep whitespace, so the
// text can be compared byte for byte.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(JavaTraceLinesTest, EachArgumentKindHasItsForm) {
  struct Case {
    const char* what;
    JavaValue arg;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"null", JavaValue(), "null"},
      {"booleans", true, "true"},
      {"an int", std::int32_t{-12}, "-12"},
      {"a long", std::int64_t{9007199254740993}, "9007199254740993"},
      {"a string", "Press Back to exit", "\"Press Back to exit\""},
      {"the empty string", "", "\"\""},
      {"escapes", "q\"b\\s/n\nt\tc\x01 \xc3\xa9", R"("q\"b\\s/n\nt\tc\u0001 \u00e9")"},
      {"a character beyond the basic plane", "\xf0\x9f\x99\x82", R"("\ud83d\ude42")"},
      {"a broken UTF-8 byte", "a\xff", R"("a\ufffd")"},
      {"a secret", JavaValue::Secret("dev-key"), "\"***\""},
      {"an empty array", JavaStringArray{}, "[]"},
      {"an array with a null element", JavaStringArray{"a", std::nullopt, ""}, R"(["a",null,""])"},
      {"an array of one null", JavaStringArray{std::nullopt}, "[null]"},
  };
  for (const Case& c : cases) {
    // A new object for each row, so no state carries over from the row before.
    JavaTraceLines lines;
    EXPECT_EQ(lines.Line("a.B", "M", JavaArgs{c.arg}),
              R"({"class":"a.B","method":"M","args":[)" + c.json + "]}")
        << c.what;
  }
  JavaTraceLines lines;
  EXPECT_EQ(lines.Line("android.os.Build$VERSION", "None", {}),
            R"({"class":"android.os.Build$VERSION","method":"None","args":[]})");
}

TEST(JavaTraceLinesTest, ProxiesAreNumberedInTheOrderTheTraceFirstMeetsThem) {
  const auto created1 = Proxy();
  const auto created2 = Proxy();
  JavaTraceLines lines;
  // Met in the other order than created: the trace's own count decides.
  EXPECT_EQ(lines.Line("a.B", "M", JavaArgs{created2, nullptr, created1}),
            R"({"class":"a.B","method":"M","args":[{"proxy":1},null,{"proxy":2}]})");
  // The numbers given in the first line still hold: created1 stays 2 and created2 stays 1, and the
  // new proxy gets the next free number, 3.
  EXPECT_EQ(lines.Line("a.B", "M", JavaArgs{created1, Proxy(), created2}),
            R"({"class":"a.B","method":"M","args":[{"proxy":2},{"proxy":3},{"proxy":1}]})");
}

TEST(JavaTraceLinesTest, TheDeveloperKeyIsSecretEvenUnmarked) {
  JavaTraceLines lines;
  const char* appsflyer = "com.orvane.ZnAppsflyerManager.ZnAppsflyerManager";
  EXPECT_EQ(
      lines.Line(appsflyer, "ZnAppsflyerInit", JavaArgs{"dev-key", true}),
      std::string(R"({"class":")") + appsflyer + R"(","method":"ZnAppsflyerInit","args":["***",true]})");
  // A null key is written as null and not masked, so the trace still shows that no key was passed.
  EXPECT_EQ(lines.Line(appsflyer, "ZnAppsflyerInit", JavaArgs{nullptr, true}).find("***"), std::string::npos);
  // The masking goes by the method and not by the text: the same string given to another method is
  // written out.
  EXPECT_NE(lines.Line(appsflyer, "ZnAppsflyerSetUserConsent", JavaArgs{"dev-key"}).find("dev-key"),
            std::string::npos);
}

// A class of the test's own, so the file holds only what the test called.
class JavaTraceFileTest : public ::testing::Test {
 protected:
  JavaTraceFileTest() {
    // The method has no body; the trace needs only a call that resolves, with a string and a proxy
    // to write.
    engine::InProcessRuntime::Register(
        {kClass, {{"Take", {JavaKind::String, JavaKind::Proxy}, JavaKind::Void, nullptr}}, {}});
  }
  ~JavaTraceFileTest() override { engine::InProcessRuntime::Unregister(kClass); }

  static constexpr const char* kClass = "com.example.Traced";
  testsupport::TempFolder folder;
};

TEST_F(JavaTraceFileTest, EveryCallIsAppendedAsOneFlushedLine) {
  const auto path = folder.Path() / "trace.jsonl";
  const auto proxy = Proxy();
  {
    // The trace records for as long as this object lives, so the end of the block stops it.
    auto trace = engine::JavaTrace::Open(path);
    ASSERT_NE(trace, nullptr);
    engine::JavaClass(kClass).CallStatic("Take", {"one", proxy});
    // On disk while the trace is still open.
    EXPECT_EQ(ReadAll(path), R"({"class":"com.example.Traced","method":"Take","args":["one",{"proxy":1}]})"
                             "\n");
  }
  // Made while no trace is open, so it must not appear in the file.
  engine::JavaClass(kClass).CallStatic("Take", {"unseen", nullptr});
  {
    // Opening the same path again adds to the file and does not empty it.
    auto trace = engine::JavaTrace::Open(path);
    ASSERT_NE(trace, nullptr);
    engine::JavaClass(kClass).CallStatic("Take", {"two", nullptr});
  }
  const std::string text = ReadAll(path);
  // What follows the first line break must be exactly the "two" line. Were the file emptied on
  // opening, nothing would follow; were the untraced call written, there would be a line too many.
  EXPECT_EQ(text.substr(text.find('\n') + 1),
            R"({"class":"com.example.Traced","method":"Take","args":["two",null]})"
            "\n");
}

TEST_F(JavaTraceFileTest, AFileThatCannotBeOpenedIsLoggedAndGivesNoTrace) {
  engine::MemoryLogSink log;
  engine::ScopedLogSink scope(log);
  // The folder "missing" was never made, so the file cannot be created; the caller gets a null
  // pointer and must check for it.
  EXPECT_EQ(engine::JavaTrace::Open(folder.Path() / "missing" / "trace.jsonl"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "trace.jsonl"));
}

}  // namespace
