#pragma once
// The root of a piece of UI: what lies under it is laid out in its rectangle and drawn, and hit by
// pointers, in its sorting layer and order. A root canvas (one with no enabled canvas above it) covers
// the whole screen, in canvas units of its scaler (CanvasScaler on the same object; one pixel per unit
// without). A nested canvas is laid out like any element and, unless it overrides sorting, sorts with
// the canvas above it.
//
// Sorting: graphics of a canvas in a later sorting layer lie above those of an earlier one; within a
// layer, a higher sorting order lies above; within both, hierarchy order decides (a later sibling and a
// deeper child lie above). Render mode and world camera are for the renderer: both screen-space modes
// cover the screen, the camera mode draws through `WorldCamera`.

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ISortable.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
REFLECT_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

class Canvas : public Behaviour, public ISortable {
 public:
  RenderMode GetRenderMode() const { return renderMode; }
  void SetRenderMode(RenderMode mode) { renderMode = mode; }
  Camera* WorldCamera() const { return worldCamera.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera = camera; }

  // The sorting layer by id or by name (SortingLayer). An unknown id or name is logged and the canvas
  // goes to Default; a layer removed from the table later reads as Default too.
  int SortingLayerID() const override;
  void SetSortingLayerID(int id) override;
  const std::string& SortingLayerName() const { return sortingLayerName; }
  void SetSortingLayerName(std::string_view name);
  int SortingOrder() const override { return sortingOrder; }
  void SetSortingOrder(int order) override { sortingOrder = order; }
  // A nested canvas sorts by its own layer and order only when this is set; a root canvas always does.
  bool OverrideSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value) { overrideSorting = value; }

  // No enabled canvas above this one.
  bool IsRootCanvas() const;
  // The topmost enabled canvas of this one's chain (this one when it is a root).
  Canvas* RootCanvas() const;
  // The canvas whose layer and order the graphics under this one sort by.
  const Canvas& SortingCanvas() const;
  // Screen pixels per canvas unit, from the root canvas's scaler.
  float ScaleFactor() const;
  // A root canvas's size in canvas units: the screen divided by the scale factor.
  Vector2 CanvasSize() const;

 protected:
  void OnEnable() override;

 private:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  std::string sortingLayerName{"Default"};
  int sortingOrder = 0;
  bool overrideSorting = false;

  REFLECT_DERIVED(Canvas, Behaviour, FIELD(renderMode, attr::SerializeField),
                  FIELD(worldCamera, attr::SerializeField), FIELD(sortingLayerName, attr::SerializeField),
                  FIELD(sortingOrder, attr::SerializeField), FIELD(overrideSorting, attr::SerializeField))
};

}  // namespace engine
