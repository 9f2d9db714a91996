#include "devmenu/colors/ColorSchemeTargetMarker.h"

// Nothing more: a reflected type registers itself from a file that includes its header, and this is the
// one for ColorSchemeTargetMarker, so templates can name it before any game code does.
