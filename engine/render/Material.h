#pragma once
// How the renderer colours a surface: named colour properties, "_Color" being the main one. A material
// is an asset of its own, shared by every renderer that names it:
//   Resources/Materials/Pig.asset: {"$type": "Material", "colors": {"_Color": [1, 0.62, 0.68, 1]}}
// An alpha below one asks for a see-through surface. The shader is "Standard" unless set; a texture,
// when set, multiplies the colour.

#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material : public Object {
 public:
  static constexpr std::string_view kMainColor = "_Color";

  Material() = default;
  explicit Material(std::string name) : Object(std::move(name)) {}

  bool HasColor(std::string_view property) const { return colors.contains(property); }
  // The colour of `property`; white when the material has none, so an unset surface still shows.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);

  // "_Color".
  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(Color value) { SetColor(kMainColor, value); }
  bool IsTransparent() const { return MainColor().a < 1.0f; }

  // None means the built-in "Standard".
  Shader* GetShader() const { return shader.Get(); }
  void SetShader(Shader* value) { shader = value; }
  Texture2D* MainTexture() const { return mainTexture.Get(); }
  void SetMainTexture(Texture2D* value) { mainTexture = value; }

  // Makes this material's pass `pass` the one the next immediate draw (Graphics::DrawMeshNow) uses.
  // Only pass 0 exists; false when there is no such pass or no drawing pass is running.
  bool SetPass(int pass) const;

 private:
  OrderedMap<std::string, Color> colors;
  Ref<Shader> shader;
  Ref<Texture2D> mainTexture;

  REFLECT_DERIVED(Material, Object, FIELD(colors, attr::SerializeField))
};

}  // namespace engine
