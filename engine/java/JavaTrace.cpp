/*
 * Turns each observed call into a compact JSON line and appends it to a file. Open creates the
 * File that the trace and its observer share, and the constructor subscribes File::Write, which
 * has JavaTraceLines build the line. Proxy numbers live in that File, so they start again at 1 for
 * each opened trace, even when it appends to an existing file.
 */
#include "engine/java/JavaTrace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/java/JavaProxy.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Log.h"
#include "engine/reflect/Variant.h"

namespace engine {
namespace {

constexpr std::string_view kSecretText = "***";

// The class and method names must match exactly; index counts the arguments from 0.
struct ContractSecret {
  std::string_view className;
  std::string_view method;
  std::size_t index;
};

constexpr ContractSecret kContractSecrets[] = {
    {"com.orvane.ZnAppsflyerManager.ZnAppsflyerManager", "ZnAppsflyerInit", 0},  // the developer key
};

Variant StringArrayValue(const JavaStringArray& elements) {
  VariantList list;
  list.reserve(elements.size());
  for (const std::optional<std::string>& element : elements)
    list.push_back(element ? Variant(*element) : Variant());
  return list;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool JavaTraceLines::IsContractSecret(std::string_view className, std::string_view method,
                                      std::size_t index) {
  for (const ContractSecret& secret : kContractSecrets) {
    if (secret.className == className && secret.method == method && secret.index == index) return true;
  }
  return false;
}

std::int32_t JavaTraceLines::ProxyNumber(const JavaProxy& proxy) {
  // The candidate number is taken before the insert, and try_emplace drops it when the id is
  // already known: ids 7, 3, 7 give 1, 2, 1.
  const auto next = static_cast<std::int32_t>(proxyNumbers_.size() + 1);
  return proxyNumbers_.try_emplace(proxy.Id(), next).first->second;
}

std::string JavaTraceLines::Line(std::string_view className, std::string_view method,
                                 std::span<const JavaValue> args) {
  VariantList values;
  values.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const JavaValue& arg = args[i];
    const std::optional<JavaKind> kind = arg.Kind();
    // Nulls are settled before the switch, so a null in a secret position is written as null and
    // the As calls below do not meet one.
    if (!kind) {
      values.emplace_back();
      continue;
    }
    switch (*kind) {
      case JavaKind::Bool:
        values.emplace_back(arg.AsBool());
        break;
      case JavaKind::Int:
        values.emplace_back(arg.AsInt());
        break;
      case JavaKind::Long:
        values.emplace_back(arg.AsLong());
        break;
      case JavaKind::String:
        if (arg.IsSecret() || IsContractSecret(className, method, i)) {
          values.emplace_back(kSecretText);
        } else {
          values.emplace_back(arg.AsString());
        }
        break;
      case JavaKind::StringArray:
        values.push_back(StringArrayValue(arg.AsStringArray()));
        break;
      case JavaKind::Proxy:
        values.emplace_back(VariantDict{{"proxy", Variant(ProxyNumber(*arg.AsProxy()))}});
        break;
      case JavaKind::Void:
        values.emplace_back();
        break;
    }
  }
  VariantDict line;
  line.insert_or_assign("class", Variant(className));
  line.insert_or_assign("method", Variant(method));
  line.insert_or_assign("args", Variant(std::move(values)));
  return JsonWriter::Write(Variant(std::move(line)));
}

struct JavaTrace::File {
  std::string name;  // for log lines
  std::mutex mutex;
  std::unique_ptr<std::FILE, FileCloser> stream;  // null once the trace has closed
  JavaTraceLines lines;
  bool writeFailed = false;

  void Write(const JavaCallRecord& call) {
    // The lock covers forming the line as well as writing it: Line may add a proxy number, and
    // lines must not interleave.
    std::lock_guard lock(mutex);
    if (!stream) return;
    std::string line = lines.Line(call.className, call.method, call.args);
    line += '\n';
    // fwrite may only fill the stdio buffer, so a line counts as written once the flush has
    // succeeded too.
    const bool written = std::fwrite(line.data(), 1, line.size(), stream.get()) == line.size() &&
                         std::fflush(stream.get()) == 0;
    // Later calls still try to write after a failure; the flag only silences further log lines.
    if (written || writeFailed) return;
    writeFailed = true;
    Log::Error("bridge trace: writing to " + name + " failed: " + std::strerror(errno));
  }
};

std::unique_ptr<JavaTrace> JavaTrace::Open(const std::filesystem::path& path) {
  // "e": the descriptor is not inherited by the processes the engine starts (a browser).
  std::FILE* stream = std::fopen(path.c_str(), "ae");
  if (!stream) {
    Log::Error("bridge trace: cannot open " + path.string() + " for appending: " + std::strerror(errno));
    return nullptr;
  }
  auto file = std::make_shared<File>();
  file->name = path.string();
  file->stream.reset(stream);
  return std::make_unique<JavaTrace>(Key(), path, std::move(file));
}

JavaTrace::JavaTrace(Key, std::filesystem::path path, std::shared_ptr<File> file)
    : path_(std::move(path)), file_(std::move(file)) {
  // The observer captures the shared File and not this, so a call still running during destruction
  // has a live mutex and stream pointer to look at.
  observing_ = InProcessRuntime::Observe([file = file_](const JavaCallRecord& call) { file->Write(call); });
}

JavaTrace::~JavaTrace() {
  // Observation ends before the stream closes. Taking the mutex then waits for a Write in
  // progress, and one that gets the lock later finds a null stream and returns.
  observing_ = {};
  std::lock_guard lock(file_->mutex);
  file_->stream.reset();
}

void JavaTrace::Record(const JavaCallRecord& call) {
  file_->Write(call);
}

}  // namespace engine
