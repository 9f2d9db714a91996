// A screen change as the game makes it: the screen on screen hides itself and the next one is shown in
// the same step, each with six animated cells (slides, fades and growths, some delayed), stepped at
// 60 frames a second until the old screen has hidden and gone and the new one has shown.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/content/ScreensStorage.h"
#include "core/managers/GameManager.h"
#include "core/scheduler/Scheduler.h"
#include "engine/Engine.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/AssetReader.h"
#include "engine/resources/ResourceSource.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gui/GuiBaseScreen.h"
#include "gui/GuiVisualController.h"
#include "gui/OffsetCell.h"
#include "gui/OpacityCell.h"
#include "gui/ScaleCell.h"
#include "gui/ScreenController.h"
#include "support/CountingLoop.h"

namespace {

using engine::GameObject;
using tapfit::GuiScreenType;

// Has no behaviour of its own, so the timing covers the base screen, its controller and the cells.
class BenchScreen final : public tapfit::GuiBaseScreen {
  REFLECT_DERIVED(BenchScreen, tapfit::GuiBaseScreen)
};

GameObject* ChildOf(GameObject& parent, std::string name) {
  GameObject* child = GameObject::Create(std::move(name));
  child->GetTransform()->SetParent(parent.GetTransform(), false);
  return child;
}

// A full-screen canvas with a background and six cells of two graphics each.
std::unique_ptr<GameObject> MakeScreen(const std::string& name) {
  // The root is made detached and returned by unique_ptr, so whoever asked for the screen owns it.
  std::unique_ptr<GameObject> root = GameObject::CreateDetached(name);
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::Image>();
  auto* controller = root->AddComponent<tapfit::GuiVisualController>();
  for (int i = 0; i < 6; ++i) {
    GameObject* object = ChildOf(*root, "Cell" + std::to_string(i));
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Image>();
    ChildOf(*object, "Label")->AddComponent<engine::Image>();
    tapfit::AnimatedCell* cell = nullptr;
    // The remainder gives two cells of each kind: 0 and 3 slide, 1 and 4 fade, 2 and 5 grow.
    if (i % 3 == 0) {
      auto* offset = object->AddComponent<tapfit::OffsetCell>();
      offset->offset = {0, -400};
      cell = offset;
    } else if (i % 3 == 1) {
      auto* opacity = object->AddComponent<tapfit::OpacityCell>();
      // Child 0 is the Label, so the label must be added before this branch runs; the fade then
      // covers both graphics of the cell.
      opacity->affectedGraphics = {
          object->GetComponent<engine::Image>(),
          object->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>()};
      cell = opacity;
    } else {
      cell = object->AddComponent<tapfit::ScaleCell>();
    }
    // Staggers the cells: cell 0 has no delay, while cell 5 gets 0.25 and so the item {0.125, 0.2,
    // cell, 0.25, 0.3}.
    const float delay = 0.05f * static_cast<float>(i);
    controller->items.push_back({delay * 0.5f, 0.2f, cell, delay, 0.3f});
  }
  auto* screen = root->AddComponent<BenchScreen>();
  screen->visualController = controller;
  // Comes last, when the canvas and all the graphics are in place under the root.
  screen->FillCanvases();
  return root;
}

// Serves the content from memory, so no file reading enters the timing. One iteration is a whole
// screen change, which takes many engine steps, so the time and the allocations are per change and
// not per frame.
void BM_ScreenChangeWithAnimatedCells(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  auto source = std::make_shared<engine::MemoryResourceSource>();
  // The content storage names its screens storage by an asset link, which links.load resolves
  // through Resources::Load. That path therefore has to match the name under which the screens
  // storage is added below.
  source->Add("ContentStorage", [] {
    const engine::Variant document = engine::JsonReader::Parse(
        R"({"$type": "ContentStorage", "screensStorage": {"$asset": "Bench/Screens"}})");
    engine::AssetLinks links;
    links.load = [](std::string_view path, std::string&) { return engine::Resources::Load(path).Get(); };
    return engine::AssetReader::Read(document, "bench", "ContentStorage", links);
  });
  source->Add("Bench/Screens", [] {
    auto storage = std::make_unique<tapfit::ScreensStorage>();
    tapfit::ScreensStorage::Map entries;
    for (const char* name : {"Start", "Game"}) {
      tapfit::AssetLinkWrapper entry;
      // The link spells out the project path, such as Assets/Resources/Bench/Start.prefab, while
      // the source lists the same prefab as Bench/Start.
      entry.link = tapfit::AssetLink(std::string("Assets/Resources/Bench/") + name + ".prefab");
      // Without the pool a hidden screen is destroyed and the next one built anew, so each change
      // bears both costs.
      entry.shouldUsePool = false;
      entries[name[0] == 'S' ? GuiScreenType::Start : GuiScreenType::Game] = entry;
    }
    storage->SetPrefabs(std::move(entries));
    return storage;
  });
  source->Add("Bench/Start", [] { return MakeScreen("Start"); });
  source->Add("Bench/Game", [] { return MakeScreen("Game"); });
  engine.GetResources().AddSource(source);
  // The measured loop asks GameManager's instance for the touch lock, so this object must exist
  // before it.
  GameObject::Create("Game")->AddComponent<tapfit::GameManager>();
  GameObject::Create("Scheduler")->AddComponent<tapfit::Scheduler>();
  auto* screens = GameObject::Create("Screens")->AddComponent<tapfit::ScreenController>();
  screens->root = screens->GetTransform();

  // Shows the first screen and gives it 60 steps, one second, untimed, so that its animations have
  // ended before the first change.
  screens->Show(GuiScreenType::Start, false, nullptr);
  for (int i = 0; i < 60; ++i)
    engine.Step(1.0f / 60);

  GuiScreenType next = GuiScreenType::Game;
  int frames = 0;
  bench::CountingLoop(state, "allocs/change", [&] {
    // The front screen is the one to leave: the loop below ran until no more than one was listed.
    screens->ActualScreens().front()->Hide(false);
    screens->Show(next, false, nullptr);
    // Flips the target, so that the next iteration goes back to the other screen.
    next = next == GuiScreenType::Game ? GuiScreenType::Start : GuiScreenType::Game;
    // Steps at least once, then goes on while the old screen is still listed or touches are still
    // locked. Both are tested because either may be the last to end.
    do {
      engine.Step(1.0f / 60);
      ++frames;
    } while (screens->ActualScreens().size() > 1 || tapfit::GameManager::Instance()->IsTouchLocked());
    engine.Step(1.0f / 60);  // the hidden screen's destruction
    ++frames;
  });
  // The frames add up over all iterations, so 360 frames in 10 changes would report 36.
  state.counters["frames/change"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_ScreenChangeWithAnimatedCells)->Unit(benchmark::kMicrosecond);

}  // namespace
