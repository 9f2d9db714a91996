#pragma once
// An external texture loader: native platform code that decodes images itself and hands back native
// texture handles. The engine's texture manager reads files on its own, so nothing needs one here;
// ZnTextureManager::ZnTextureLoader is the inert Android implementation.

#include <cstdint>
#include <string>

#include "engine/event/Delegate.h"

namespace tapfit {

// What an external loader knows of an image file before loading it.
struct TextureInfo {
  bool exist = false;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class ITextureLoader {
 public:
  // Texture id and native texture handle, as native code reports a load or a failure.
  using TextureCallback = engine::Delegate<void(std::intptr_t, std::intptr_t)>;

  virtual ~ITextureLoader() = default;

  virtual void Init(TextureCallback callbackLoad, TextureCallback callbackFail) = 0;
  virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
  // A native texture handle, 0 for none.
  virtual std::intptr_t LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
  virtual std::intptr_t LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
  virtual void ReleaseTexture(std::intptr_t texturePointer) = 0;
  // Drops the callbacks.
  virtual void Deinit() = 0;
};

}  // namespace tapfit
