/*
 * Builds storage entries in code, correcting a negative copy count on the way in.
 */
#include "core/content/AssetLinkWrapper.h"

#include <string>

#include "core/pools/ObjectPool.h"

namespace tapfit {

AssetLinkWrapper::AssetLinkWrapper(const engine::Object* asset) : link(asset) {}

AssetLinkWrapper::AssetLinkWrapper(const engine::Object* asset, bool usePool, int preInstantiateCount)
    : link(asset), preInstantiateCount(preInstantiateCount), shouldUsePool(usePool) {
  if (preInstantiateCount < 0) {
    // The parameter hides the member of the same name, so only this-> reaches the stored count.
    this->preInstantiateCount = ObjectPool::ValidPreInstantiateCount(
        preInstantiateCount, "AssetLinkWrapper of " + (asset ? asset->Name() : std::string("none")));
  }
}

}  // namespace tapfit
