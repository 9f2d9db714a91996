#pragma once
// What draws in a sorting layer at a sorting order: canvases now, renderers when the renderer has them.
// Code that moves a whole hierarchy to another layer (a popup over the screens) goes through this, so
// it reaches every kind of drawn thing without knowing them.

namespace engine {

class ISortable {
 public:
  virtual ~ISortable() = default;
  virtual int SortingLayerID() const = 0;
  // An id that is not in the sorting layer table is logged and read as Default.
  virtual void SetSortingLayerID(int id) = 0;
  virtual int SortingOrder() const = 0;
  virtual void SetSortingOrder(int order) = 0;
};

}  // namespace engine
