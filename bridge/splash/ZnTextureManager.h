#pragma once
// The Android side of external texture loading. It is inert: RuntimeInitialize registers no loader, so
// textures load through the engine's texture manager, and the loader answers "no image" to everything.
// Native code may still report loads through OnTextureLoad / OnTextureFail, which reach the callbacks
// given to Init.

#include <cstdint>
#include <string>

#include "bridge/splash/ITextureLoader.h"

namespace tapfit {

class ZnTextureManager {
 public:
  ZnTextureManager() = delete;

  class ZnTextureLoader final : public ITextureLoader {
   public:
    void Init(TextureCallback callbackLoad, TextureCallback callbackFail) override;
    // exist false, 0 x 0.
    TextureInfo GetInfo(const std::string& imagePath) override;
    // 0: this loader makes no textures.
    std::intptr_t LoadTexture(const std::string& imagePath, bool doMipMaps) override;
    std::intptr_t LoadTextureAsync(const std::string& imagePath, bool doMipMaps) override;
    void ReleaseTexture(std::intptr_t texturePointer) override;
    void Deinit() override;

    // Entries for native platform code: pass the arguments to the stored callback, if any.
    static void OnTextureLoad(std::intptr_t textureID, std::intptr_t newTexturePointer);
    static void OnTextureFail(std::intptr_t textureID, std::intptr_t newTexturePointer);

   private:
    // Static because native code reaches them without an instance; cleared when the engine stops,
    // since the callbacks are bound to objects of that run.
    static inline TextureCallback callbackTextureLoad;
    static inline TextureCallback callbackTextureFail;
    static inline bool staticsResetHooked = false;
  };

  // The load-time hook: registers no external loader, so the engine reads image files itself.
  static void RuntimeInitialize();
};

}  // namespace tapfit
