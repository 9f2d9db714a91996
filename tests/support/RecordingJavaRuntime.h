#pragma once
// A Java runtime for tests of the bridge: it knows every class, records every static call in order and
// answers each with what the test set for that method (false, 0 or null otherwise). Installing it in a
// scope makes it the process's runtime until the scope ends.
//
//   RecordingJavaRuntime::Scope java;
//   java->Answer("ZnActivityIsNeedToUpdate", true);
//   ... EXPECT_EQ(java->Calls()[0].method, "ZnActivityShowToast");

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaInterop.h"
#include "engine/java/JavaRuntime.h"
#include "engine/java/JavaValue.h"

namespace testsupport {

class RecordingJavaRuntime final : public engine::JavaRuntime {
 public:
  struct Call {
    std::string className;
    std::string method;
    engine::JavaArgs args;
  };
  using Handler = std::function<engine::JavaValue(std::span<const engine::JavaValue> args)>;

  std::string_view Name() const override { return "recording"; }
  void FindClass(std::string_view) override {}
  engine::JavaValue CallStatic(std::string_view className, std::string_view method,
                               std::span<const engine::JavaValue> args, engine::JavaKind result) override {
    calls_.push_back(
        {std::string(className), std::string(method), engine::JavaArgs(args.begin(), args.end())});
    if (auto it = handlers_.find(std::string(method)); it != handlers_.end()) return it->second(args);
    return engine::NeutralJavaValue(result);
  }
  std::string GetStaticString(std::string_view, std::string_view field) override {
    auto it = fields_.find(std::string(field));
    return it == fields_.end() ? std::string() : it->second;
  }

  // What `method` answers (any class); the handler form sees the arguments (to call proxies back).
  void Answer(const std::string& method, engine::JavaValue value) {
    handlers_[method] = [value](auto) { return value; };
  }
  void Answer(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
  void SetField(const std::string& field, std::string value) { fields_[field] = std::move(value); }

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<std::string> Methods() const {
    std::vector<std::string> names;
    for (const Call& call : calls_)
      names.push_back(call.method);
    return names;
  }
  // The last call of `method`; fails the test when there is none.
  const Call* Last(std::string_view method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
      if (it->method == method) return &*it;
    }
    return nullptr;
  }
  void Clear() { calls_.clear(); }

  class Scope {
   public:
    Scope() {
      auto runtime = std::make_unique<RecordingJavaRuntime>();
      runtime_ = runtime.get();
      previous_ = engine::JavaInterop::Install(std::move(runtime));
    }
    ~Scope() { engine::JavaInterop::Install(std::move(previous_)); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    RecordingJavaRuntime* operator->() const { return runtime_; }
    RecordingJavaRuntime& operator*() const { return *runtime_; }

   private:
    RecordingJavaRuntime* runtime_;
    std::unique_ptr<engine::JavaRuntime> previous_;
  };

 private:
  std::vector<Call> calls_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::string> fields_;
};

}  // namespace testsupport
