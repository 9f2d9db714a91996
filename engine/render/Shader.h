#pragma once
// How a material's surface is lit: a named program the graphics device knows. The built-in ones are
// "Standard" (sun, sky and shadows) and "Unlit/Color" (the colour as it is); Find hands out the running
// engine's copies, which live as long as it does.

#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace engine {

class Shader : public Object {
 public:
  static constexpr std::string_view kStandard = "Standard";
  static constexpr std::string_view kUnlit = "Unlit/Color";

  explicit Shader(std::string name) : Object(std::move(name)) {}

  // The built-in shader of that name, or nullptr (logged) for a name the engine does not have.
  static Shader* Find(std::string_view name);

  bool IsLit() const { return Name() != kUnlit; }
};

}  // namespace engine
