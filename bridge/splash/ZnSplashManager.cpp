/*
 * Chooses a loading image by aspect ratio and then by size, loads it and works out the scale at
 * which it covers the screen. GetSplashData passes the settings' own list by reference to
 * GetBestFitSplashScreen, which sorts it in place, so the entries' order in the settings does not
 * survive a call. The listed size only picks the entry and names its file; the scale comes from
 * the loaded texture's real size.
 */
#include "bridge/splash/ZnSplashManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "bridge/splash/ZnSplashSettings.h"
#include "engine/app/Screen.h"
#include "engine/format/Format.h"
#include "engine/math/Mathf.h"
#include "engine/render/TextureManager.h"
#include "engine/text/Culture.h"
#include "foundation/debug/CustomDebug.h"
#include "util/PathUtils.h"

namespace tapfit {
namespace {

// Entries whose size gives no ratio (a side of 0) sort after every real one instead of breaking the
// sort's ordering, which not-a-number keys would.
bool CloserRatio(float a, float b) {
  // Testing a first makes two not-a-number keys equivalent, as std::sort's strict weak ordering
  // demands. A single side of 0 gives an infinite key, which the plain comparison already puts
  // after the finite ones.
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}

void WarnAboutBrokenEntries(const std::vector<SplashInfo>& infos) {
  for (const SplashInfo& info : infos) {
    if (info.width > 0 && info.height > 0) continue;
    CustomDebug::LogWarningFormat(
        "ZnSplashSettings: splash \"{0}\" has no size ({1} x {2}); it fits no screen", info.splashName,
        info.width, info.height);
  }
}

// An entry of 1080 x 1920 gives loader_1080x1920.png, so swapping the two sides in the settings
// names a different file even though the ratio stays the same.
std::string LoaderImagePath(const SplashInfo& info) {
  // Decimal integers whatever the culture: the names of the shipped files.
  const std::string name = engine::Format(engine::Culture::Invariant(), ZnSplashManager::formatNameLoader,
                                          info.width, info.height);
  std::string path = PathUtils::AppendPathComponent(PathUtils::GetDataRoot(), "Textures");
  path = PathUtils::AppendPathComponent(path, "Loader");
  path = PathUtils::AppendWwwFilePrefix(path);
  path = PathUtils::AppendPathComponent(path, name);
  return PathUtils::AppendPathExtension(path, PathUtils::PNG_EXTENSION);
}

}  // namespace

SplashInfo ZnSplashManager::GetBestFitSplashScreen(engine::Vector2 screenSize,
                                                   std::vector<SplashInfo>& infosArray) {
  if (infosArray.empty()) throw std::out_of_range("ZnSplashSettings lists no splash entries");
  WarnAboutBrokenEntries(infosArray);
  const float longSide = std::max(screenSize.x, screenSize.y);
  const float shortSide = std::min(screenSize.x, screenSize.y);
  const float screenAspectRatio = longSide / shortSide;

  auto ratioDifference = [screenAspectRatio](const SplashInfo& info) {
    return std::abs(screenAspectRatio - info.AspectRatio());
  };
  std::sort(infosArray.begin(), infosArray.end(), [&](const SplashInfo& a, const SplashInfo& b) {
    return CloserRatio(ratioDifference(a), ratioDifference(b));
  });

  const SplashInfo* chosen = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  // Among entries of the screen's ratio the smallest summed side difference wins. For a 1920 x
  // 1080 screen, 2208 x 1242 scores 288 + 162 = 450 and beats 1280 x 720 with 640 + 360 = 1000.
  for (const SplashInfo& info : infosArray) {
    if (!engine::Mathf::Approximately(info.AspectRatio(), screenAspectRatio)) continue;
    const float distance = std::abs(longSide - static_cast<float>(std::max(info.width, info.height))) +
                           std::abs(shortSide - static_cast<float>(std::min(info.width, info.height)));
    if (distance < bestDistance) {
      bestDistance = distance;
      chosen = &info;
    }
  }
  // The sort above put the nearest ratio first, so the front entry is the fallback when no ratio
  // matches.
  if (!chosen) chosen = &infosArray.front();
  CustomDebug::LogFormat("Loaded splash: {0} : ({1:F1}, {2:F1})", chosen->splashName, screenSize.x,
                         screenSize.y);
  return *chosen;
}

ZnSplashManager::SplashData ZnSplashManager::GetSplashData(bool /*isUseLandscapeOrientation*/) {
  const float screenWidth = static_cast<float>(engine::Screen::Width());
  const float screenHeight = static_cast<float>(engine::Screen::Height());
  const SplashInfo chosen =
      GetBestFitSplashScreen({screenHeight, screenWidth}, ZnSplashSettings::Instance().SplashInfos());

  SplashData data;
  data.texture = engine::TextureManager::LoadTexture(LoaderImagePath(chosen), false);
  const float textureWidth = static_cast<float>(data.texture->Width());
  const float textureHeight = static_cast<float>(data.texture->Height());
  // Fit the width first; when the image then falls short of the screen's height, fit the height.
  float d = textureWidth / screenWidth;
  // A 1080 x 1920 image on a 1080 x 2400 screen starts with d = 1 and is 480 short in height; d
  // becomes 1920 / 2400 = 0.8 and the image 1350 x 2400.
  if (textureHeight / d < screenHeight) d *= (textureHeight / d) / screenHeight;
  data.needRotate = false;
  data.pixelsPerMeter = d;
  data.newResolution = {textureWidth / d, textureHeight / d};
  return data;
}

}  // namespace tapfit
