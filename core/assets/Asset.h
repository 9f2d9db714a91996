#pragma once
// Base of loadable assets: loaded on demand, synchronously or asynchronously, kept until unloaded.
// Disposing an asset unloads it.

#include <functional>

namespace tapfit {

class Asset {
 public:
  virtual ~Asset() = default;

  virtual bool IsLoaded() const = 0;
  virtual void Load() = 0;
  // `callback` runs on the main thread once the load completes.
  virtual void LoadAsync(std::function<void()> callback) = 0;
  virtual void Unload() = 0;
  // The same object: an asset is shared, not duplicated.
  virtual Asset& Copy() { return *this; }
  void Dispose() { Unload(); }
};

}  // namespace tapfit
