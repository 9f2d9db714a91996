/*
 * Walks a Variant tree depth first and appends its JSON text to a single string. Write starts an
 * empty one; AppendTo chooses the form by kind and calls itself for list elements and dictionary
 * members, so nested values land in the same buffer.
 */
#include "engine/json/JsonWriter.h"

#include <cmath>

#include "engine/json/JsonText.h"

namespace engine {
namespace {

// AppendNumber would spell these values NaN or Infinity, which JSON does not allow. F keeps a
// float a float: 0.1f gives 0.1, where widening it to double first would give 0.10000000149011612.
template <class F>
void AppendFloating(std::string& out, F value) {
  if (std::isfinite(value)) {
    AppendNumber(out, value);
  } else {
    out += "null";
  }
}

}  // namespace

std::string JsonWriter::Write(const Variant& value) {
  std::string out;
  AppendTo(out, value);
  return out;
}

void JsonWriter::AppendTo(std::string& out, const Variant& value) {
  switch (value.Kind()) {
    case VariantKind::Bool:
      out += value.Get<bool>() ? "true" : "false";
      return;
    case VariantKind::Int8:
    case VariantKind::Int16:
    case VariantKind::Int32:
    case VariantKind::Int64:
    case VariantKind::Enum:
      AppendNumber(out, value.ToInt64());
      return;
    case VariantKind::UInt8:
    case VariantKind::UInt16:
    case VariantKind::UInt32:
    case VariantKind::UInt64:
      AppendNumber(out, value.ToUInt64());
      return;
    case VariantKind::Float:
      AppendFloating(out, value.Get<float>());
      return;
    case VariantKind::Double:
      AppendFloating(out, value.Get<double>());
      return;
    case VariantKind::Char:
      AppendQuoted(out, value.Get<char16_t>());
      return;
    case VariantKind::String:
      AppendQuoted(out, value.Get<std::string>());
      return;
    case VariantKind::List: {
      out += '[';
      bool first = true;
      // The comma precedes each element but the first, so an empty list gives [] without a special
      // case.
      for (const Variant& element : value.Get<VariantList>()) {
        if (!first) out += ',';
        first = false;
        AppendTo(out, element);
      }
      out += ']';
      return;
    }
    case VariantKind::Dictionary: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.Get<VariantDict>()) {
        if (!first) out += ',';
        first = false;
        AppendQuoted(out, key);
        out += ':';
        AppendTo(out, member);
      }
      out += '}';
      return;
    }
    case VariantKind::None:
    case VariantKind::Object:
    case VariantKind::Boxed:
      break;
  }
  // Writing null rather than nothing keeps the enclosing list or object valid and later elements
  // at their index.
  out += "null";
}

}  // namespace engine
