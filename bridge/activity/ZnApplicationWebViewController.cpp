#include "bridge/activity/ZnApplicationWebViewController.h"

#include "engine/platform/UrlOpener.h"

namespace tapfit {

void ZnApplicationWebViewController::ShowUrlInApplication(const std::string& url, const std::string&) {
  // Refusals and failures are the opener's to log.
  engine::UrlOpener::Open(url);
}

}  // namespace tapfit
