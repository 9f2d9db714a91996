#include "core/content/AssetLinkWrapper.h"

namespace tapfit {

AssetLinkWrapper::AssetLinkWrapper(const engine::Object* asset) : link(asset) {}

AssetLinkWrapper::AssetLinkWrapper(const engine::Object* asset, bool usePool, int preInstantiateCount)
    : link(asset), preInstantiateCount(preInstantiateCount), shouldUsePool(usePool) {}

}  // namespace tapfit
