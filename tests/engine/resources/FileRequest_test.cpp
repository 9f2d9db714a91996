/*
 * Checks requests that read a file on a worker thread and report failure through their own state.
 * Most tests go through a helper that starts a request and blocks until it is done, so content and
 * error are read only after the worker has finished. The last test skips that wait on purpose.
 */
#include "engine/resources/FileRequest.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testsupport::TempFolder;

// Long enough for any file read on a loaded machine; a request that takes it has hung.
constexpr auto kPatience = 10s;

// Hands the request back even after a timeout: the expectation records the failure without ending
// the test.
std::shared_ptr<FileRequest> Finished(std::string url) {
  auto request = FileRequest::Get(std::move(url));
  EXPECT_TRUE(request->WaitFor(kPatience)) << request->Url();
  return request;
}

TEST(FileRequestTest, ReadsAFileByPlainPathOrFileAddress) {
  TempFolder folder;
  // The length is given because a plain literal would end at the zero byte; all four bytes must
  // survive the read.
  const std::string path = folder.Write("Sounds/a.caf", std::string("ab\0c", 4)).generic_string();

  for (const std::string& url : {path, "file://" + path}) {
    auto request = Finished(url);
    EXPECT_EQ(request->Error(), "") << url;
    EXPECT_EQ(request->Text(), std::string("ab\0c", 4)) << url;
    ASSERT_EQ(request->Bytes().size(), 4u) << url;
    EXPECT_EQ(request->Bytes()[3], 'c') << url;
  }
}

TEST(FileRequestTest, FailuresAreReportedNotThrown) {
  TempFolder folder;
  struct Case {
    std::string url;
    std::string errorPart;
  };
  // Each of these still finishes, with an error and empty text.
  const Case cases[] = {
      {"file://" + folder.PathText() + "/missing.txt", "file not found"},
      {folder.PathText(), "file not found"},  // a folder is not a file
      {"", "file not found"},
      {"jar:file://" + folder.PathText() + "/base.apk!/assets/guids", "jar: addresses are not supported"},
      {"http://example.invalid/guids", "only file addresses"},
  };
  for (const Case& c : cases) {
    auto request = Finished(c.url);
    EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << c.url << ": " << request->Error();
    EXPECT_EQ(request->Text(), "") << c.url;
  }
}

TEST(FileRequestTest, DisposeFreesTheContentAndCanRepeat) {
  TempFolder folder;
  auto request = Finished(folder.Write("x.txt", "hello").generic_string());
  ASSERT_EQ(request->Text(), "hello");

  request->Dispose();
  request->Dispose();
  EXPECT_TRUE(request->IsDisposed());
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Text(), "");
}

TEST(FileRequestTest, DroppingARunningRequestWaitsForItsWorker) {
  TempFolder folder;
  const std::string path = folder.Write("x.txt", "hello").generic_string();
  // Repeated so that the drop can meet the worker at different moments.
  for (int i = 0; i < 20; ++i)
    FileRequest::Get(path);  // destroyed at once, maybe mid-read: must neither crash nor leak the thread
  SUCCEED();
}

}  // namespace
}  // namespace engine
