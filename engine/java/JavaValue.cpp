/*
 * Classifies, matches and prints the values that cross to Java. Kind maps the variant's active
 * alternative to a JavaKind, Fits adds the rule for nulls, and JavaArgsFit applies Fits position
 * by position; the text functions put the same kinds into messages.
 */
#include "engine/java/JavaValue.h"

#include "engine/java/JavaProxy.h"

namespace engine {

// A null pointer leaves the value in its monostate; stored as a proxy it would have the kind
// Proxy, and IsNull would be false.
JavaValue::JavaValue(std::shared_ptr<JavaProxy> proxy) {
  if (proxy) value_ = std::move(proxy);
}

std::string_view JavaKindName(JavaKind kind) {
  switch (kind) {
    case JavaKind::Void:
      return "void";
    case JavaKind::Bool:
      return "boolean";
    case JavaKind::Int:
      return "int";
    case JavaKind::Long:
      return "long";
    case JavaKind::String:
      return "String";
    case JavaKind::StringArray:
      return "String[]";
    case JavaKind::Proxy:
      return "proxy";
  }
  return "?";
}

std::optional<JavaKind> JavaValue::Kind() const {
  // The numbers are positions in the declaration of value_, so reordering or inserting an
  // alternative there means renumbering here; 0 is null.
  switch (value_.index()) {
    case 1:
      return JavaKind::Bool;
    case 2:
      return JavaKind::Int;
    case 3:
      return JavaKind::Long;
    case 4:
      return JavaKind::String;
    case 5:
      return JavaKind::StringArray;
    case 6:
      return JavaKind::Proxy;
    default:
      return std::nullopt;
  }
}

bool JavaValue::Fits(JavaKind kind) const {
  if (IsNull()) return kind == JavaKind::String || kind == JavaKind::StringArray || kind == JavaKind::Proxy;
  // Kinds must be equal, with no widening: an Int does not fit a Long parameter.
  return Kind() == kind;
}

std::string JavaSignatureText(std::span<const JavaKind> parameters) {
  std::string text = "(";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) text += ", ";
    text += JavaKindName(parameters[i]);
  }
  return text + ")";
}

std::string JavaArgsText(std::span<const JavaValue> args) {
  std::string text = "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    auto kind = args[i].Kind();
    text += kind ? JavaKindName(*kind) : "null";
  }
  return text + ")";
}

bool JavaArgsFit(std::span<const JavaValue> args, std::span<const JavaKind> parameters) {
  // Equal sizes also keep parameters[i] in range in the loop.
  if (args.size() != parameters.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].Fits(parameters[i])) return false;
  }
  return true;
}

JavaValue NeutralJavaValue(JavaKind result) {
  switch (result) {
    case JavaKind::Bool:
      return JavaValue(false);
    case JavaKind::Int:
      return JavaValue(std::int32_t{0});
    case JavaKind::Long:
      return JavaValue(std::int64_t{0});
    case JavaKind::String:
      // Empty text and not null, so that AsString works on the answer instead of throwing.
      return JavaValue(std::string());
    case JavaKind::Void:
    case JavaKind::StringArray:
    case JavaKind::Proxy:
      break;
  }
  return JavaValue();
}

}  // namespace engine
