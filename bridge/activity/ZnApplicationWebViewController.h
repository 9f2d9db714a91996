#pragma once
// Web pages for the player, shown in the system's browser.

#include <string>

namespace tapfit {

class ZnApplicationWebViewController {
 public:
  // Asks the engine to open `url` in the system's browser; `title` is not used there.
  static void ShowUrlInApplication(const std::string& url, const std::string& title);
};

}  // namespace tapfit
