#pragma once
// The TrueType reader, with its functions private to this engine so they never meet another copy of the
// same library in the process.

#define STBTT_STATIC
#include <stb/stb_truetype.h>
