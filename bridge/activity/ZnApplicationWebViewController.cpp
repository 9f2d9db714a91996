#include "bridge/activity/ZnApplicationWebViewController.h"

#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

// The engine's URL opener goes here once it exists; until then the request is only logged.
void OpenInSystemBrowser(const std::string& url) {
  CustomDebug::LogWarning("ZnApplicationWebViewController: no URL opener in this engine; not opening " + url);
}

}  // namespace

void ZnApplicationWebViewController::ShowUrlInApplication(const std::string& url, const std::string&) {
  OpenInSystemBrowser(url);
}

}  // namespace tapfit
