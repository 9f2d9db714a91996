#pragma once
// A value that crosses to Java and back: an argument of a static call or a proxy call, or a result.
// A Java reference (string, string array, proxy) may be null; a null string array, an empty one and an
// array holding a null element are three different values.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class JavaProxy;

// The Java types the interop speaks. Void is a result kind only.
enum class JavaKind { Void, Bool, Int, Long, String, StringArray, Proxy };

// "boolean", "int", "long", "String", "String[]", the proxy's interface name is not known here: "proxy".
std::string_view JavaKindName(JavaKind kind);

// Elements of a string array; nullopt is a null element.
using JavaStringArray = std::vector<std::optional<std::string>>;

class JavaValue {
 public:
  JavaValue() = default;  // null
  JavaValue(std::nullptr_t) {}
  JavaValue(bool value) : value_(value) {}
  JavaValue(std::int32_t value) : value_(value) {}
  JavaValue(std::int64_t value) : value_(value) {}
  JavaValue(std::string value) : value_(std::move(value)) {}
  JavaValue(std::string_view value) : value_(std::string(value)) {}
  JavaValue(const char* value) : value_(std::string(value)) {}  // not null: a null string is JavaValue()
  JavaValue(JavaStringArray value) : value_(std::move(value)) {}
  JavaValue(std::shared_ptr<JavaProxy> proxy);  // null stays null
  template <class P>
  requires(std::is_base_of_v<JavaProxy, P> && !std::is_same_v<P, JavaProxy>)
      JavaValue(std::shared_ptr<P> proxy)
      : JavaValue(std::shared_ptr<JavaProxy>(std::move(proxy))) {}

  // A string the Java side receives as it is, but that no trace or log may show ("***" in a trace): a
  // developer key, a password.
  static JavaValue Secret(std::string value) {
    JavaValue secret(std::move(value));
    secret.secret_ = true;
    return secret;
  }
  bool IsSecret() const { return secret_; }

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  // The kind of a non-null value; a null value has none (it fits any reference parameter).
  std::optional<JavaKind> Kind() const;
  // Whether this value can be passed for a parameter of `kind`: same kind, or null for a reference.
  bool Fits(JavaKind kind) const;

  // The held value; throw std::bad_variant_access for another kind (the runtimes check Fits first).
  bool AsBool() const { return std::get<bool>(value_); }
  std::int32_t AsInt() const { return std::get<std::int32_t>(value_); }
  std::int64_t AsLong() const { return std::get<std::int64_t>(value_); }
  const std::string& AsString() const { return std::get<std::string>(value_); }
  const JavaStringArray& AsStringArray() const { return std::get<JavaStringArray>(value_); }
  const std::shared_ptr<JavaProxy>& AsProxy() const { return std::get<std::shared_ptr<JavaProxy>>(value_); }

  bool operator==(const JavaValue& other) const = default;

 private:
  std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaStringArray,
               std::shared_ptr<JavaProxy>>
      value_;
  bool secret_ = false;
};

using JavaArgs = std::vector<JavaValue>;

// A Java method's parameter list, as the interop matches it.
using JavaSignature = std::vector<JavaKind>;

// "(String, boolean)" for messages.
std::string JavaSignatureText(std::span<const JavaKind> parameters);

// The kinds of actual arguments, "(String, null, int)", for messages.
std::string JavaArgsText(std::span<const JavaValue> args);

// Whether `args` can be passed to a method with `parameters`.
bool JavaArgsFit(std::span<const JavaValue> args, std::span<const JavaKind> parameters);

// The answer of a method that has nothing to say: false, 0, empty text, or null for an array, a proxy
// or no result.
JavaValue NeutralJavaValue(JavaKind result);

}  // namespace engine
