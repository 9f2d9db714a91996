#pragma once
// The bridge trace: every static call the in-process runtime's classes receive, appended to a file as
// one JSON line, in call order. Each line is flushed as soon as it is written, so a run that ends
// abruptly keeps every call it made.
//
// A line, with no spaces anywhere and a line feed at its end:
//
//   {"class":"com.orvane.ZnActivity.ZnActivity","method":"ZnActivityShowPopup","args":[...]}
//
// "args" holds the arguments in parameter order ([] for none), each as:
//   null                    a null string, string array or proxy
//   true / false            a boolean
//   -12                     an int or a long, as decimal digits (a long is not marked)
//   "text"                  a string (escapes below)
//   "***"                   a secret string: one marked with JavaValue::Secret, or one the contract
//                           makes secret (IsContractSecret); a null stays null
//   [] / ["a",null]         a string array: empty, or its elements with a null element as null
//   {"proxy":N}             a proxy; N counts 1, 2, 3, ... in the order the trace first meets each
//                           proxy (by JavaProxy::Id), so the same proxy always has the same number
//
// Strings are escaped by UTF-16 code unit: `"` as \", `\` as \\, backspace, form feed, line feed,
// carriage return and tab as \b \f \n \r \t, every other unit below 32 or above 126 as \u and four
// lowercase hexadecimal digits (a character beyond the basic plane as a surrogate pair), and `/` as it
// is; a byte that does not begin a well-formed UTF-8 sequence counts as U+FFFD. A line is therefore
// plain ASCII. This is the engine's JSON writer's compact form (engine/json/JsonWriter.h): another
// writer of the trace (the Java test plug-in) must produce the same bytes for the same calls.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/java/InProcessRuntime.h"
#include "engine/java/JavaValue.h"

namespace engine {

// Forms trace lines. One former numbers the proxies of one trace, so use one per trace.
class JavaTraceLines {
 public:
  // The line of one call, without its line feed.
  std::string Line(std::string_view className, std::string_view method, std::span<const JavaValue> args);

  // Whether the plug-in contract makes an argument secret whatever its mark, as a writer that cannot
  // see marks (across JNI) has to know: the developer key, the first argument of
  // "com.orvane.ZnAppsflyerManager.ZnAppsflyerManager"."ZnAppsflyerInit".
  static bool IsContractSecret(std::string_view className, std::string_view method, std::size_t index);

 private:
  std::int32_t ProxyNumber(const JavaProxy& proxy);

  std::unordered_map<std::uint64_t, std::int32_t> proxyNumbers_;  // by JavaProxy::Id
};

// A trace file that records the in-process runtime's calls for as long as it exists.
class JavaTrace {
 public:
  // Opens `path` for appending (creating it) and starts observing; nullptr, with the reason logged, when
  // the file cannot be opened.
  static std::unique_ptr<JavaTrace> Open(const std::filesystem::path& path);
  ~JavaTrace();
  JavaTrace(const JavaTrace&) = delete;
  JavaTrace& operator=(const JavaTrace&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes and flushes the line of one call; safe from any thread. A failed write is logged once.
  void Record(const JavaCallRecord& call);

 private:
  struct File;
  class Key {
    friend class JavaTrace;
    Key() = default;
  };

 public:
  JavaTrace(Key, std::filesystem::path path, std::shared_ptr<File> file);

 private:
  std::filesystem::path path_;
  std::shared_ptr<File> file_;  // shared with the observer, which may still be running one call
  InProcessRuntime::ObserverHandle observing_;
};

}  // namespace engine
