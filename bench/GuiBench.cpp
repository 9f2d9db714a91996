// One frame whose GUI pass draws a panel of 20 buttons while the pointer clicks one of them.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/imgui/GUI.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/CountingLoop.h"

namespace {

// Draws its buttons anew on each GUI pass and counts the presses.
class ButtonPanel : public engine::Behaviour {
 public:
  int presses = 0;

 protected:
  void OnGUI() override {
    engine::GUI::Skin().button.fontSize = 40;
    for (int i = 0; i < 20; ++i) {
      // Row i covers 80i to 80i + 60, which leaves gaps of 20; the last row ends at 1580.
      const engine::Rect row{100, 80.0f * static_cast<float>(i), 800, 60};
      // The label is too long for a string's inline buffer, so copying it into a std::string would
      // allocate and show in the count.
      if (engine::GUI::Button(row, "A button with a label past the short-string size")) ++presses;
    }
  }

  REFLECT_DERIVED(ButtonPanel, engine::Behaviour, FIELD(presses))
};

void BM_FrameWithA20ButtonPanel(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine engine;
  engine::GameObject::Create("Panel")->AddComponent<ButtonPanel>();
  engine::InputState& input = engine.GetInput();
  input.SetMousePosition({500, 1890});
  bool down = false;
  // Press and release alternate, so one click spans two frames.
  auto frame = [&] {
    down ? input.ReleaseMouseButton(0) : input.PressMouseButton(0);
    down = !down;
    engine.Step(1.0f / 60);
  };
  // Four frames make two whole clicks and leave down false, so the measured loop starts with a
  // press.
  for (int i = 0; i < 4; ++i)
    frame();  // starts the panel and grows the pass's storage
  bench::CountingLoop(state, "allocs/frame", frame);
}
BENCHMARK(BM_FrameWithA20ButtonPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
