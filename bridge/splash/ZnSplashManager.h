#pragma once
// Picks, from the prepared loading-screen images of ZnSplashSettings, the one that best fits the screen,
// loads it from the data folder (Textures/Loader/loader_<width>x<height>.png) and gives it back with the
// scale at which it covers the screen.
//
//   ZnSplashManager::SplashData splash = ZnSplashManager::GetSplashData(false);
//   // splash.newResolution: the image's size on screen, one side the screen's, the other at least as long

#include <memory>
#include <string_view>
#include <vector>

#include "bridge/splash/SplashInfo.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace tapfit {

class ZnSplashManager {
 public:
  ZnSplashManager() = delete;

  // The image name: width, then height.
  static constexpr std::string_view formatNameLoader = "loader_{0}x{1}";

  struct SplashData {
    std::unique_ptr<engine::Texture2D> texture;  // the caller's from here on
    bool needRotate = false;                     // always false: the image is never turned
    float pixelsPerMeter = 0.0f;                 // image pixels per screen pixel
    engine::Vector2 newResolution;               // the image's size on screen: width, height
  };

  // The best entry for the current screen, its image and its scale. The orientation does not change
  // the choice. Throws std::out_of_range when the settings list no entry. A missing or broken image is
  // logged and leaves the texture manager's placeholder, and the scale is the placeholder's.
  static SplashData GetSplashData(bool isUseLandscapeOrientation);

  // The entry whose aspect ratio equals the screen's (long side over short side, so either orientation
  // of `screenSize` gives the same answer) with the nearest size; when none has the screen's ratio,
  // the one of the nearest ratio. Sorts `infosArray` by ratio difference on the way. Throws
  // std::out_of_range for an empty list.
  static SplashInfo GetBestFitSplashScreen(engine::Vector2 screenSize, std::vector<SplashInfo>& infosArray);
};

}  // namespace tapfit
