#pragma once
// The running engine's playing particle bursts, advanced once a frame in the effects phase (after the
// animators pose the objects that emit them, before the late-frame calls and rendering), in creation order.
// The renderer walks the same list to draw them.

#include <cstddef>

#include "engine/base/EngineModule.h"
#include "engine/object/HookList.h"

namespace engine {

class ParticleBurst;

class ParticleBursts : public EngineModule {
 public:
  // The module of the running engine, made on first use; throws InvalidOperationError without one.
  static ParticleBursts& Instance();
  // The module if it was made, else nullptr; never makes one.
  static ParticleBursts* Existing();

  explicit ParticleBursts(Engine& engine);
  ~ParticleBursts() override;
  ParticleBursts(const ParticleBursts&) = delete;
  ParticleBursts& operator=(const ParticleBursts&) = delete;

  void Add(ParticleBurst* burst) { bursts_.Add(burst); }
  void Remove(ParticleBurst* burst) { bursts_.Remove(burst); }
  // Playing bursts.
  std::size_t Count() const { return bursts_.Count(); }

  // Calls `visit(const ParticleBurst&)` for every playing burst, in creation order.
  template <class F>
  void ForEach(F&& visit) {
    bursts_.ForEach([&visit](ParticleBurst* burst) { visit(static_cast<const ParticleBurst&>(*burst)); });
  }

 private:
  void OnEffectsPhase();

  Engine* engine_;
  HookList<ParticleBurst> bursts_;
};

}  // namespace engine
