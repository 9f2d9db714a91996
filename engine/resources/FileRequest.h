#pragma once
// A request for a file shipped with the application, read on a worker thread so the main thread can go
// on. Addresses are "file://" followed by a path, or a plain path (no percent-decoding: the prefixes are
// put in front of paths as they are). "jar:" addresses name files inside an Android package, which this
// platform cannot open; they fail at once. A failure is reported through Error(), never thrown.
//
// Completion is an atomic flag: IsDone() may be polled from any thread, and once it reads true the
// results are fixed. The request owns its worker and waits for it when disposed or destroyed.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace engine {

class FileRequest {
 private:
  struct ConstructKey {
    explicit ConstructKey() = default;
  };

 public:
  static constexpr std::string_view kFilePrefix = "file://";
  static constexpr std::string_view kJarPrefix = "jar:";

  // Starts reading the file at `url`.
  static std::shared_ptr<FileRequest> Get(std::string url);
  // The file path an address reads: what follows "file://", or a plain path as it is.
  static std::string_view LocalPath(std::string_view url);

  FileRequest(ConstructKey, std::string url);
  ~FileRequest();
  FileRequest(const FileRequest&) = delete;
  FileRequest& operator=(const FileRequest&) = delete;

  const std::string& Url() const { return url_; }

  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Waits at most `timeout` for completion; returns IsDone().
  bool WaitFor(std::chrono::milliseconds timeout) const;

  // Empty while running and when the file was read; a readable reason otherwise.
  const std::string& Error() const;
  // The file's content once done (empty before, on error and after Dispose).
  const std::string& Text() const;
  std::span<const std::uint8_t> Bytes() const;

  // Waits for the worker and frees the content. Safe to call more than once.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  void Start();
  void Read();
  void Finish(std::string content, std::string error);

  const std::string url_;
  std::string content_;
  std::string error_;
  std::atomic<bool> done_{false};
  bool disposed_ = false;
  mutable std::mutex mutex_;  // pairs with doneSignal_ for WaitFor
  mutable std::condition_variable doneSignal_;
  std::thread worker_;
};

}  // namespace engine
