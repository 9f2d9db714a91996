/*
 * Answers where a canvas stands in its chain of enabled canvases, which one it sorts by, and how
 * large a unit is. The chain is walked afresh on each call, so reparenting or disabling a canvas
 * takes effect at once. The sorting layer is stored by name and turned into an id on each read.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {
namespace {

// The nearest canvas above `canvas` that is on, or nullptr.
Canvas* CanvasAbove(const Canvas& canvas) {
  // The walk starts at the parent, so a canvas never finds itself, and a disabled canvas is passed
  // over rather than ending the search.
  for (const Transform* t = canvas.GetTransform()->Parent(); t; t = t->Parent()) {
    auto* above = UILayout::Find<Canvas>(*t->GetGameObject());
    if (above && above->IsActiveAndEnabled()) return above;
  }
  return nullptr;
}

}  // namespace

int Canvas::SortingLayerID() const {
  const int id = SortingLayer::NameToID(sortingLayerName);
  return id < 0 ? SortingLayer::kDefaultId : id;
}

void Canvas::SetSortingLayerID(int id) {
  std::string name = SortingLayer::IDToName(id);
  if (name.empty()) {
    Log::Warning("Canvas: there is no sorting layer with id " + std::to_string(id) + "; using Default.",
                 this);
    name = SortingLayer::kDefaultName;
  }
  sortingLayerName = std::move(name);
}

void Canvas::SetSortingLayerName(std::string_view name) {
  if (SortingLayer::NameToID(name) < 0) {
    Log::Warning("Canvas: there is no sorting layer \"" + std::string(name) + "\"; using Default.", this);
    sortingLayerName = SortingLayer::kDefaultName;
    return;
  }
  sortingLayerName = std::string(name);
}

bool Canvas::IsRootCanvas() const {
  return CanvasAbove(*this) == nullptr;
}

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  while (Canvas* above = CanvasAbove(*root))
    root = above;
  return root;
}

const Canvas& Canvas::SortingCanvas() const {
  const Canvas* canvas = this;
  // Stops at the first canvas that overrides sorting, or at the root, which sorts by its own
  // values even without the flag. With root A, B overriding and C inside B, C sorts by B.
  while (!canvas->overrideSorting) {
    const Canvas* above = CanvasAbove(*canvas);
    if (!above) break;
    canvas = above;
  }
  return *canvas;
}

float Canvas::ScaleFactor() const {
  return UILayout::RootScaleFactor(*RootCanvas());
}

Vector2 Canvas::CanvasSize() const {
  const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  return screen / ScaleFactor();
}

void Canvas::OnEnable() {
  // A template naming a layer the table does not have: said once here, read as Default after.
  if (SortingLayer::NameToID(sortingLayerName) < 0) {
    Log::Warning("Canvas: there is no sorting layer \"" + sortingLayerName + "\"; it sorts as Default.",
                 this);
  }
}

}  // namespace engine
