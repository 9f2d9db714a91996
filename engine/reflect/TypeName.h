#pragma once
// Type names as the compiler spells them ("tapfit::LevelsManagerData"), read at compile time, and the
// simple name without namespaces or enclosing classes ("LevelsManagerData").

#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view TypeName() {
  // GCC: "constexpr std::string_view engine::TypeName() [with T = ns::Foo; std::string_view = ...]"
  std::string_view pretty = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "[with T = ";
  const std::size_t start = pretty.find(marker) + marker.size();
  std::size_t end = pretty.find(';', start);
  if (end == std::string_view::npos) end = pretty.size() - 1;
  return pretty.substr(start, end - start);
}

// Drops every "a::" prefix outside template arguments: "ns::Pool<ns::Item>" -> "Pool<ns::Item>".
constexpr std::string_view SimpleTypeName(std::string_view fullName) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    const char c = fullName[i];
    if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
    if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
    if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') start = i + 2;
  }
  return fullName.substr(start);
}

}  // namespace engine
