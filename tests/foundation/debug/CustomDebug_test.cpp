/*
 * Checks the logging front end in a debug build, in a release build and with no engine running.
 * Enable reports whether logging is on: in the debug build messages reach the log sink with their
 * type and context, while in a release build the sink stays empty.
 */
#include "foundation/debug/CustomDebug.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::LogType;
using tapfit::CustomDebug;

using CustomDebugTest = testsupport::EngineTest;

TEST_F(CustomDebugTest, DebugBuildForwardsEverySeverityWithItsContext) {
  engine::GameObject* object = engine::GameObject::Create("Player");
  CustomDebug::Log("hello", object);
  CustomDebug::LogWarning(std::string("careful"));
  CustomDebug::LogError(1.5f);
  CustomDebug::LogFormat("{0} of {1}", 3, "five");
  // An object used as an argument prints as its name.
  CustomDebug::LogWarningFormat("{0}!", object);
  // Doubled braces stand for literal ones, so only the inner {0} is replaced.
  CustomDebug::LogErrorFormat("{{{0}}}", true);

  const auto entries = LogSink().Entries();
  // The loop below indexes expected by the number of entries, so a wrong count has to end the test
  // here.
  ASSERT_EQ(entries.size(), 6u);
  const std::pair<LogType, std::string> expected[] = {
      {LogType::Info, "hello"},     {LogType::Warning, "careful"}, {LogType::Error, "1.5"},
      {LogType::Info, "3 of five"}, {LogType::Warning, "Player!"}, {LogType::Error, "{True}"},
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].type, expected[i].first) << i;
    EXPECT_EQ(entries[i].message, expected[i].second) << i;
  }
  EXPECT_EQ(entries[0].context.Get(), object);
  EXPECT_TRUE(CustomDebug::Enable());
}

TEST_F(CustomDebugTest, BadFormatIsReportedInsteadOfThrown) {
  // Index 1 is out of range with a single argument.
  EXPECT_NO_THROW(CustomDebug::LogFormat("{1}", 0));
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "Bad log format \"{1}\""));
}

class ReleaseCustomDebugTest : public testsupport::EngineTest {
 protected:
  ReleaseCustomDebugTest() : EngineTest(ReleaseBuild()) {}
};

TEST_F(ReleaseCustomDebugTest, ReleaseBuildLogsAndFormatsNothing) {
  EXPECT_FALSE(CustomDebug::Enable());
  CustomDebug::Log("a");
  CustomDebug::LogWarning("b");
  CustomDebug::LogError("c");
  CustomDebug::LogFormat("{0}", 1);
  CustomDebug::LogWarningFormat("{0}", 2);
  // A broken format would be reported if it were formatted at all.
  CustomDebug::LogErrorFormat("{9", 3);
  EXPECT_EQ(LogSink().Count(), 0u);
}

// A plain TEST has no fixture, so no engine is created for it.
TEST(CustomDebugWithoutEngine, IsShut) {
  EXPECT_FALSE(CustomDebug::Enable());
}

}  // namespace
