#include "bridge/splash/ZnTextureManager.h"

#include <utility>

#include "bridge/core/detail/EngineRunReset.h"

namespace tapfit {

using Loader = ZnTextureManager::ZnTextureLoader;

void Loader::Init(TextureCallback callbackLoad, TextureCallback callbackFail) {
  callbackTextureLoad = std::move(callbackLoad);
  callbackTextureFail = std::move(callbackFail);
  detail::ResetWhenEngineStops(staticsResetHooked, [] {
    callbackTextureLoad = nullptr;
    callbackTextureFail = nullptr;
  });
}

TextureInfo Loader::GetInfo(const std::string& /*imagePath*/) {
  return {};
}

std::intptr_t Loader::LoadTexture(const std::string& /*imagePath*/, bool /*doMipMaps*/) {
  return 0;
}

std::intptr_t Loader::LoadTextureAsync(const std::string& /*imagePath*/, bool /*doMipMaps*/) {
  return 0;
}

void Loader::ReleaseTexture(std::intptr_t /*texturePointer*/) {}

void Loader::Deinit() {
  callbackTextureLoad = nullptr;
  callbackTextureFail = nullptr;
}

void Loader::OnTextureLoad(std::intptr_t textureID, std::intptr_t newTexturePointer) {
  // A copy, so a callback that calls Deinit does not free itself while it runs.
  const TextureCallback callback = callbackTextureLoad;
  if (callback) callback(textureID, newTexturePointer);
}

void Loader::OnTextureFail(std::intptr_t textureID, std::intptr_t newTexturePointer) {
  // A copy, so a callback that calls Deinit does not free itself while it runs.
  const TextureCallback callback = callbackTextureFail;
  if (callback) callback(textureID, newTexturePointer);
}

void ZnTextureManager::RuntimeInitialize() {}

}  // namespace tapfit
