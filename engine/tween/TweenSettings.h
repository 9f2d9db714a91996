#pragma once
// Defaults a new tween takes when the caller sets none. One set per engine (Tweens::Settings()), so a
// fresh engine starts from these values.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

struct TweenSettings {
  Ease defaultEase = Ease::OutQuad;              // every tween but sequences and delayed calls
  Ease defaultSequenceEase = Ease::Linear;       // a sequence's own time runs straight unless asked
  LoopType defaultLoopType = LoopType::Restart;  // SetLoops(count) without a type
};

}  // namespace engine
