/*
 * Reads a whole file into memory on a worker thread and publishes the outcome through one flag.
 * Get starts the request; Start either fails it at once or launches Read, and both report through
 * Finish. Finish writes the strings before it sets done_, and Error and Text test done_ first, so
 * a polling thread does not touch them while they are written. The worker uses `this`, so the
 * destructor must join it.
 */
#include "engine/resources/FileRequest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

// Lets Error and Text return a reference while the worker may still be writing the real strings.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::shared_ptr<FileRequest> FileRequest::Get(std::string url) {
  auto request = std::make_shared<FileRequest>(ConstructKey{}, std::move(url));
  request->Start();
  return request;
}

std::string_view FileRequest::LocalPath(std::string_view url) {
  return StartsWith(url, kFilePrefix) ? url.substr(kFilePrefix.size()) : url;
}

FileRequest::FileRequest(ConstructKey, std::string url) : url_(std::move(url)) {}

FileRequest::~FileRequest() {
  if (worker_.joinable()) worker_.join();
}

void FileRequest::Start() {
  if (StartsWith(url_, kJarPrefix)) {
    Finish({}, "jar: addresses are not supported on this platform: " + url_);
    return;
  }
  if (!StartsWith(url_, kFilePrefix) && url_.find("://") != std::string::npos) {
    Finish({}, "only file addresses can be requested: " + url_);
    return;
  }
  try {
    worker_ = std::thread([this] { Read(); });
  } catch (const std::system_error& error) {
    Finish({}, std::string("could not start the file read: ") + error.what());
  }
}

void FileRequest::Read() {
  const std::string path(LocalPath(url_));
  std::error_code code;
  // With an error code the check returns false instead of throwing, which matters outside the try
  // block. A directory also counts as not found.
  if (path.empty() || !std::filesystem::is_regular_file(path, code)) {
    Finish({}, "file not found: " + path);
    return;
  }
  try {
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      Finish({}, "could not read file: " + path);
      return;
    }
    Finish(std::move(content), {});
  } catch (const std::exception& error) {
    Finish({}, "could not read file: " + path + " (" + error.what() + ")");
  }
}

void FileRequest::Finish(std::string content, std::string error) {
  content_ = std::move(content);
  error_ = std::move(error);
  {
    // Setting the flag under the mutex keeps WaitFor from testing it, missing the notification and
    // then sleeping through its timeout.
    std::lock_guard lock(mutex_);
    done_.store(true, std::memory_order_release);
  }
  doneSignal_.notify_all();
}

bool FileRequest::WaitFor(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return doneSignal_.wait_for(lock, timeout, [this] { return IsDone(); });
}

const std::string& FileRequest::Error() const {
  return IsDone() ? error_ : Empty();
}

const std::string& FileRequest::Text() const {
  return IsDone() ? content_ : Empty();
}

std::span<const std::uint8_t> FileRequest::Bytes() const {
  const std::string& text = Text();
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void FileRequest::Dispose() {
  // The worker writes content_, so it has to finish before the content is cleared. Spans from
  // Bytes() end here.
  if (worker_.joinable()) worker_.join();
  content_.clear();
  content_.shrink_to_fit();
  disposed_ = true;
}

}  // namespace engine
