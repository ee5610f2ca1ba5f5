#pragma once

class QApplication;
class QCoreApplication;

namespace brevando {

// The window was laid out in pixels for one widget style: the Fusion style, with the layout's own
// fonts. Whatever style or theme the desktop asks for, the program keeps that one, so that no
// caption or value is clipped by another style's wider frames and margins.
void UseOwnLook(QApplication& application);

// The program's name and version, and Qt's own texts in Bulgarian: all a start without a window
// needs.
void NameApplication(QCoreApplication& application);

// The program's start-up settings: NameApplication, its desktop entry as the desktop knows it,
// and its own look.
void SetUpApplication(QApplication& application);

}  // namespace brevando
