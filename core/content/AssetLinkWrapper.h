#pragma once
// One entry of a content sub-storage: the link to an object template and how it is prepared.

#include "core/assets/AssetLink.h"
#include "engine/base/Object.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class AssetLinkWrapper {
 public:
  AssetLinkWrapper() = default;
  explicit AssetLinkWrapper(const engine::Object* asset);
  AssetLinkWrapper(const engine::Object* asset, bool usePool, int preInstantiateCount);

  AssetLink link;
  // Copies to prepare in advance for the template's pool; nothing reads it at run time. A negative
  // count (bad editor data) is logged and taken as 0, by the constructor and when the content storage
  // hands the entry out.
  int preInstantiateCount = 1;
  // Fetching the template also makes sure its pool exists.
  bool shouldUsePool = true;

  REFLECT(AssetLinkWrapper, "Serializable", FIELD(link), FIELD(preInstantiateCount), FIELD(shouldUsePool))
};

}  // namespace tapfit
