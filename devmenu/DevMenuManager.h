#pragma once
// The developer menu's entry point: builds the menu from a content's descriptions on the one dev canvas
// (made on first use), and closes it.

namespace tapfit {

class BaseDevContent;

class DevMenuManager {
 public:
  DevMenuManager() = delete;

  // Adds one view per description of `baseDevContent`, in order. A description of a kind the menu has no
  // view for stops the walk with NotImplementedError; the views made so far stay.
  static void Initialize(BaseDevContent& baseDevContent);
  static void HideDevMenu();
};

}  // namespace tapfit
