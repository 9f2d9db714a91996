#pragma once
// The passes of a frame, drawn in this order whatever order their drawers joined in: the 3D scene, the
// UI canvases, the debug overlay, then the toasts on top.

#include <array>
#include <string_view>

namespace engine {

enum class RenderPass { Scene, Canvases, Overlay, Toasts, Count };

inline constexpr std::array<std::string_view, static_cast<int>(RenderPass::Count)> kRenderPassNames = {
    "Scene", "Canvases", "Overlay", "Toasts"};

}  // namespace engine
