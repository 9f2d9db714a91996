/*
 * Checks which addresses UrlOpener hands to the desktop's opener program and how refusals and
 * failed starts are reported. The fixture replaces the launcher with one that records each command
 * line, so no browser starts, and collects log lines in memory. The launcher is shared state, so
 * the fixture puts the previous one back when it is destroyed. The last test calls Spawn directly,
 * without the fixture.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"

namespace {

using engine::UrlOpener;

// Stands in for the browser: records each command line and answers with `error`.
class UrlOpenerTest : public ::testing::Test {
 protected:
  // The launcher captures `this`, so it must not outlive the fixture. `previous_` is declared
  // last, so `launched` and `error` already exist when the launcher is installed.
  UrlOpenerTest()
      : previous_(UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
          launched.push_back(argv);
          return error;
        })) {}
  ~UrlOpenerTest() override { UrlOpener::SetLauncher(std::move(previous_)); }

  std::vector<std::vector<std::string>> launched;
  // What the launcher returns: 0 means the program started, anything else is an errno value.
  int error = 0;
  engine::MemoryLogSink log;
  engine::ScopedLogSink logScope{log};

 private:
  UrlOpener::Launcher previous_;
};

TEST_F(UrlOpenerTest, HttpAndHttpsAddressesGoToTheOpenerAsOneArgument) {
  // Shell syntax stays inside the one argument: no shell ever reads it.
  const std::vector<std::string> urls = {
      "https://example.com",
      "http://example.com:8080/path?q=1#top",
      "HTTPS://user@example.com/",
      "https://example.com/a;b&c|d$(x)`y`'z'\"w\"",
  };
  for (const std::string& url : urls) {
    EXPECT_TRUE(UrlOpener::Open(url)) << url;
  }
  // Stops the test here on a mismatch, because the loop below indexes `launched` by address.
  ASSERT_EQ(launched.size(), urls.size());
  for (std::size_t i = 0; i < urls.size(); ++i)
    EXPECT_EQ(launched[i], (std::vector<std::string>{"xdg-open", urls[i]}));
}

TEST_F(UrlOpenerTest, OtherSchemesAndMalformedAddressesAreRefusedWithALogLine) {
  const std::vector<std::string> urls = {
      "",
      "example.com",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "mailto:someone@example.com",
      "ftp://example.com",
      "https:example.com",
      "https://",
      "https:///path",
      "https://user@/path",
      "https://:443/",
      "https://example.com/a b",
      "https://example.com/\nsecond line",
      "https://example.com/\x7f",
      "https://ex\xc3\xa4mple.com/",
      "-https://example.com",
  };
  for (const std::string& url : urls) {
    EXPECT_TRUE(UrlOpener::Refusal(url)) << url;
    EXPECT_FALSE(UrlOpener::Open(url)) << url;
  }
  EXPECT_TRUE(launched.empty());
  // Exactly one error per address: Refusal logs nothing and Open logs once.
  EXPECT_EQ(log.Count(engine::LogType::Error), urls.size());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "only http and https"));
}

TEST_F(UrlOpenerTest, AnOpenerThatDoesNotStartIsALoggedFailure) {
  error = ENOENT;
  EXPECT_FALSE(UrlOpener::Open("https://example.com"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "xdg-open"));
}

// The real launcher, with a program that is not there: nothing starts and nothing crashes.
TEST(UrlOpenerSpawnTest, AMissingProgramIsReportedNotStarted) {
  EXPECT_EQ(UrlOpener::Spawn({"tapfit-no-such-opener-program"}), ENOENT);
  EXPECT_EQ(UrlOpener::Spawn({}), EINVAL);
}

}  // namespace
