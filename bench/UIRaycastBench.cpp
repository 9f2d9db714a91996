// A frame in which a finger drags over a screen of 60 graphics in nested rectangles (three canvases,
// buttons, labels), so every frame raycasts through the layout: its cost and what it allocates.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/CountingLoop.h"

namespace {

// Creates a child stretched between two anchors given as fractions of the parent. The negative
// size delta makes it 8 units smaller than that area in each direction, so neighbours don't touch.
engine::GameObject* Element(engine::GameObject* parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax) {
  engine::GameObject* object = engine::GameObject::Create("Element");
  object->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta({-8, -8});
  return object;
}

void BM_FrameDraggingOverAScreen(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  for (int c = 0; c < 3; ++c) {
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    // Sorting orders 0, 100 and 200 give the three overlapping canvases a definite order.
    canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(c * 100);
    canvasObject->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Each canvas gets 5 panels with 3 cells each. Over three canvases that makes 60 images (15
    // panels, 45 cells) and 45 texts.
    for (int row = 0; row < 5; ++row) {
      const float y = static_cast<float>(row) / 5;
      engine::GameObject* panel = Element(canvasObject, {0, y}, {1, y + 0.2f});
      panel->AddComponent<engine::Image>();
      for (int column = 0; column < 3; ++column) {
        const float x = static_cast<float>(column) / 3;
        // A cell is 0.33 wide in a column of one third, which leaves a thin gap: the last one runs
        // from about 0.667 to 0.997.
        engine::GameObject* cell = Element(panel, {x, 0}, {x + 0.33f, 1});
        cell->AddComponent<engine::Image>();
        // Only the middle column is clickable, so the drag crosses cells with and without a
        // button.
        if (column == 1) cell->AddComponent<engine::Button>();
        Element(cell, {0, 0}, {1, 0.5f})->AddComponent<engine::Text>();
      }
    }
  }
  engine::InputState& input = engine.GetInput();
  // The press and its frame come before the loop, and the finger is never lifted, so each measured
  // frame continues one drag instead of starting a new touch.
  input.TouchDown(0, {100, 100});
  engine.Step(1.0f / 60);
  float x = 100;
  bench::CountingLoop(state, "allocs/frame", [&] {
    // The finger moves 7 units a frame, so no two successive frames share a position. From 100 it
    // reaches 1003, the first value above 1000, and then jumps back to 100: a cycle of 130
    // positions.
    x = x > 1000 ? 100 : x + 7;
    input.TouchMove(0, {x, 900});
    engine.Step(1.0f / 60);
  });
}

BENCHMARK(BM_FrameDraggingOverAScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
