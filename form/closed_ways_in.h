#pragma once

class QWidget;

namespace brevando {

// Closes every way into widget's text but typing: the paste keys, the context menu and its Paste,
// drops, the middle click that pastes the X selection, and input methods.
void CloseWaysIn(QWidget& widget);

}  // namespace brevando
