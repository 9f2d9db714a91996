#pragma once
// Lightmap lookups on a material: the lightmap texture sits under "_Lightmap", or under "_AO" on
// materials that bake ambient occlusion into that slot.
//
// Written against the face these lookups need of a material (HasProperty, GetTexture and SetTexture by
// property name) rather than one material class, so they serve whichever material type the renderer
// offers; GetTexture's result type (a reference or pointer that can be empty) is what comes back.

#include <concepts>
#include <string_view>

namespace tapfit {

template <class M>
concept TexturedMaterial = requires(M& material, const M& constMaterial, std::string_view name) {
  { constMaterial.HasProperty(name) } -> std::convertible_to<bool>;
  constMaterial.GetTexture(name);
  material.SetTexture(name, constMaterial.GetTexture(name));
};

class MaterialExtension {
 public:
  MaterialExtension() = delete;

  static constexpr std::string_view LIGHTMAP_KEY = "_Lightmap";
  static constexpr std::string_view AO_KEY = "_AO";

  template <TexturedMaterial M>
  static bool IsAOMaterial(const M& mat) {
    return mat.HasProperty(AO_KEY);
  }

  // The texture of "_Lightmap", else of "_AO", else none.
  template <TexturedMaterial M>
  static auto GetLightmapTexture(const M& mat) -> decltype(mat.GetTexture(LIGHTMAP_KEY)) {
    if (mat.HasProperty(LIGHTMAP_KEY)) return mat.GetTexture(LIGHTMAP_KEY);
    if (mat.HasProperty(AO_KEY)) return mat.GetTexture(AO_KEY);
    return {};
  }

  // Into "_Lightmap", else "_AO"; a material with neither is left alone.
  template <TexturedMaterial M, class Texture>
  static void SetLightmapTexture(M& mat, const Texture& texture) {
    if (mat.HasProperty(LIGHTMAP_KEY)) {
      mat.SetTexture(LIGHTMAP_KEY, texture);
    } else if (mat.HasProperty(AO_KEY)) {
      mat.SetTexture(AO_KEY, texture);
    }
  }
};

}  // namespace tapfit
