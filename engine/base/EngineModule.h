#pragma once
// A service of the running engine that the engine itself does not know by name (tweens, physics,
// animation). Made on first use through Engine::Module<T>(), destroyed with the engine after the scene
// objects are gone and before the frame loop goes, in the reverse order of creation. It lives below every
// module so a module's header can derive from it without reaching up to the engine.

namespace engine {

class Engine;

class EngineModule {
 public:
  virtual ~EngineModule() = default;
};

}  // namespace engine
