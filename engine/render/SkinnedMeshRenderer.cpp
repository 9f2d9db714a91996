#include "engine/render/SkinnedMeshRenderer.h"

// Nothing more: a reflected type registers itself from a file that includes its header, and this is the
// one for SkinnedMeshRenderer, so templates can name it before any game code does.
