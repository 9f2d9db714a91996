#pragma once
// The UI's layout phase, once a frame after late update (FramePhase::Layout): layout groups place their
// children, then rectangle-size watchers (UIBehaviour) hear of sizes that changed. One per engine, made
// on first use. Groups are laid out parents first, so a nested group sees its final width.

#include <vector>

#include "engine/base/EngineModule.h"
#include "engine/base/Ref.h"

namespace engine {

class Engine;
class UIBehaviour;
class VerticalLayoutGroup;

class UILayoutPass : public EngineModule {
 public:
  // The pass of the running engine, made on first use; nullptr without an engine.
  static UILayoutPass* Instance();
  static UILayoutPass* Existing();

  explicit UILayoutPass(Engine& engine);
  ~UILayoutPass() override;
  UILayoutPass(const UILayoutPass&) = delete;
  UILayoutPass& operator=(const UILayoutPass&) = delete;

  void Add(VerticalLayoutGroup* group);
  void Remove(VerticalLayoutGroup* group);
  void Add(UIBehaviour* behaviour);
  void Remove(UIBehaviour* behaviour);

  // The whole pass now (the frame runs it too).
  void Run();

 private:
  void LayOutGroups();
  void ReportSizes();

  Engine* engine_;
  std::vector<Ref<VerticalLayoutGroup>> groups_;
  std::vector<Ref<UIBehaviour>> watchers_;
  std::vector<Ref<VerticalLayoutGroup>> groupScratch_;
  std::vector<Ref<UIBehaviour>> watcherScratch_;
};

}  // namespace engine
