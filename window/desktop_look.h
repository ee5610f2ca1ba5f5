#pragma once

class QApplication;

namespace brevando {

// The window was laid out in pixels for one widget style: the Fusion style, with the layout's own
// fonts. Whatever style or theme the desktop asks for, the program keeps that one, so that no
// caption or value is clipped by another style's wider frames and margins.
void UseOwnLook(QApplication& application);

}  // namespace brevando
