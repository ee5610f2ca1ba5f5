#pragma once

#include <QPalette>

#include "layout.h"

namespace brevando {

// The palette of a control of the colour role, made from the window's palette. Qt hands a frame's
// WindowText, its caption colour, down to everything inside the frame, so every control states
// its own.
QPalette PaletteFor(ColourRole role, const QPalette& window);

}  // namespace brevando
