#pragma once

#include <QIcon>

namespace brevando {

// The window icon of the layout (icon.png, 57 pixels), and the same disc drawn at the theme's sizes
// for title bars and task switchers on dense screens. No image is read until a size is asked for:
// then the icon reads all of them, as an icon of these files would, and answers as that icon does.
// A window system that shows no icon never asks, and the start reads no image for it.
QIcon WindowIcon();

}  // namespace brevando
